/*
 * Puts together the testers' tools and the object that manages the A/B tests. The advertising card
 * is a child of the developer panel and so is shown and hidden with it, while the A/B panel stands
 * on the canvas by itself.
 */
#include "content/devtools/DevTools.h"

#include "ab_testing/AbTestManager.h"
#include "content/devtools/AbTestPanel.h"
#include "content/devtools/AdvertisingPanel.h"
#include "content/devtools/DeveloperPanel.h"
#include "content/devtools/FormWidgets.h"
#include "content/scenes/ExecutionOrder.h"
#include "content/scenes/SortOrder.h"
#include "platform/core/Scenes.h"

namespace {

void AddAdvertisingCard(Node& developerPanel) {
    // An empty group that only moves the card's centre down. The card, 540 high, covers -780 to
    // -240, below the developer dialog, which ends at -130.
    Node& lowerPart = Widgets::AddGroup(developerPanel, "Advertising", Place::Middle({0, -510}, {0, 0}));
    Node& card = Widgets::AddDialog(lowerPart, "Advertising", {980, 540}, Hue::Orange);
    Node& body = Widgets::AddGroup(card, "Body", Place::Bottom(236, kAdvertisingPanelSize));
    // The advertising panel has a fixed layout, so it is scaled as a whole to the width of the
    // form.
    body.SetLocalScale(Vec3(Widgets::kFormWidth / kAdvertisingPanelSize.x));
    AddAdvertisingPanel(body);
}
}  // namespace

void BuildAbTestManager(const KV::AbTesting::AbTestData& tests) {
    Node& node = Node::Create("AbTestManager");
    auto& manager = node.Add<KV::AbTesting::AbTestManager>();
    manager.testData = tests;
    manager.executionOrder = ExecutionOrder::kAbTests;
    Scenes::KeepAcrossLoads(node);
}

void BuildTestingObjects() {
    Node& canvas = Widgets::CreateCanvas("TestingObjects", SortOrder::kTestingObjects);
    AddAdvertisingCard(AddDeveloperPanel(canvas));
    AddAbTestPanel(canvas);
}
