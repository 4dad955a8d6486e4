#include "content/devtools/DevTools.h"

#include "ab_testing/AbTestManager.h"
#include "content/ads/AdTestPanel.h"
#include "content/devtools/AbTestPanel.h"
#include "content/devtools/DeveloperPanel.h"
#include "content/devtools/FormWidgets.h"
#include "platform/core/Scenes.h"

namespace {
// Before anything that could fetch the remote values or pull a test.
constexpr int kManagerOrder = -1000;
// Over the game's screens, and under the transition.
constexpr int kSortOrder = 40;

void AddAdvertisingCard(Node& developerPanel) {
    Node& lowerPart = Widgets::AddGroup(developerPanel, "Advertising", Place::Middle({0, -510}, {0, 0}));
    Node& card = Widgets::AddDialog(lowerPart, "Advertising", {980, 540}, Hue::Orange);
    Node& body = Widgets::AddGroup(card, "Body", Place::Bottom(236, {940, 400}));
    body.SetLocalScale(Vec3(Widgets::kFormWidth / Widgets::RectOf(body).Size().x));
    BuildAdTestPanel(body);
}
}  // namespace

void BuildAbTestManager(const KV::AbTesting::AbTestData& tests) {
    Node& node = Node::Create("AbTestManager");
    auto& manager = node.Add<KV::AbTesting::AbTestManager>();
    manager.testData = tests;
    manager.executionOrder = kManagerOrder;
    Scenes::KeepAcrossLoads(node);
}

void BuildTestingObjects() {
    Node& canvas = Widgets::CreateCanvas("TestingObjects", kSortOrder);
    AddAdvertisingCard(AddDeveloperPanel(canvas));
    AddAbTestPanel(canvas);
}
