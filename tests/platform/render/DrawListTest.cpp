/*
 * Checks what the draw list collects from the nodes of a world: batches of meshes, translucent
 * quads and quads on a canvas. Each test puts components at known places, changes them and calls
 * Collect, whose picture must follow their present state.
 */
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/render/WorldLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"

namespace {

const Mesh kTriangle{{{{-1, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2}};

// The camera is at the origin and looks along z.
class Drawing : public WorldTest {
protected:
    Drawing() { Node::Create("Camera").Add<Camera>(); }

    template <class T, class... Args>
    T& Put(Vec3 position, Args&&... args) {
        Node& node = Node::Create("Thing");
        node.SetPosition(position);
        return node.Add<T>(args...);
    }

    DrawList list;
};

TEST_F(Drawing, AFlashingCrowdIsOneBatchAndWhatFadesAnother) {
    // Emission differs from one thing to the next but is kept per instance as glow, so it does not
    // split the batch. A fade of 0.5 moves a thing to the fading batches.
    for (int i = 0; i < 5; ++i) Put<MeshRenderer>({0, 0, 10}, &kTriangle).SetMaterial({.emissionIntensity = float(i)});
    Put<MeshRenderer>({0, 0, 10}, &kTriangle).SetMaterial({.fade = 0.5f});
    Put<MeshRenderer>({0, 0, 10}, &kTriangle).SetActive(false);
    Put<MeshRenderer>({0, 0, 10}, &kTriangle).GetNode().Destroy();
    game.Step();

    const Picture& picture = list.Collect();
    ASSERT_EQ(picture.opaque.size(), 1u);
    ASSERT_EQ(picture.opaque[0].instances.size(), 5u);
    EXPECT_EQ(picture.opaque[0].instances[0].glow, 0);
    EXPECT_GT(picture.opaque[0].instances[4].glow, 0.9f);
    ASSERT_EQ(picture.fading.size(), 1u);
    EXPECT_EQ(picture.fading[0].instances[0].tint.a, 0.5f);
}

TEST_F(Drawing, LeavesOutOnlyWhatCannotBeSeen) {
    const struct {
        const char* what;
        Vec3 position;
        float scale, fogStrength;
        bool drawn;
    } cases[] = {
        {"behind the camera", {0, 0, -5}, 1, 1, false},        {"off to the side", {6, 0, 10}, 1, 1, false},
        {"reaching in from the side", {6, 0, 10}, 4, 1, true}, {"in the fog", {0, 0, 46}, 1, 1, true},
        {"beyond the fog", {0, 0, 48}, 1, 1, false},           {"showing through the fog", {0, 0, 200}, 1, 0.5f, true},
    };
    // One thing is reused for all cases. Its triangle reaches 1 to either side, so at x 6 it
    // covers 5 to 7 and lies outside the view, while at scale 4 it covers 2 to 10 and reaches in.
    MeshRenderer& thing = Put<MeshRenderer>(kZero, &kTriangle);
    for (const auto& [what, position, scale, fogStrength, drawn] : cases) {
        thing.GetNode().SetLocal({.position = position, .scale = Vec3(scale)});
        thing.SetMaterial({.fogStrength = fogStrength});
        const Picture& picture = list.Collect();
        EXPECT_EQ(picture.opaque.size() + picture.fading.size(), drawn) << what;
    }
}

TEST_F(Drawing, SortsTranslucentThingsBackToFrontWithALabelOverItsPanel) {
    Put<SpriteRenderer>({0, 0, 5});
    // The label is made before its panel and, being higher, is a little farther from the camera,
    // about 10.05 against 10. It must still follow the panel, so neither creation order nor
    // straight distance may decide.
    Put<WorldLabel>({0, 1, 10}).SetText("7");
    Put<SpriteRenderer>({0, 0, 10});

    const std::vector<WorldQuad>& quads = list.Collect().quads;
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].corners[0].z, 10);
    EXPECT_EQ(quads[1].kind, CanvasQuad::Kind::Glyph);
    EXPECT_EQ(quads[2].corners[0].z, 5);
}

TEST_F(Drawing, ATrailNeverReachesBehindWhereItWasCleared) {
    Trail& trail = Put<Trail>({0, -1, 10});
    trail.Clear();
    EXPECT_TRUE(list.Collect().quads.empty());
    // At 10.5 the tail is still held at 10, where the trail was cleared. At 20 the trail has its
    // full length and the tail follows that far behind.
    for (const auto& [head, tail] : {std::pair(10.5f, 10.0f), std::pair(20.0f, 20 - trail.length)}) {
        trail.GetNode().SetPosition({0, -1, head});
        EXPECT_FLOAT_EQ(list.Collect().quads.at(0).corners[0].z, tail);
    }
}

TEST_F(Drawing, ParticlesShowWhereTheirNodeIsUntilTheyEndOrAreSwitchedOff) {
    static const ParticleEffect effect{.count = 6};
    Node& canvas = Node::Create("Canvas");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    ParticleSystem& onCanvas = canvas.AddChild("Sparkle", {0, 0, 10}).Add<ParticleSystem>(effect);
    ParticleSystem& inWorld = Put<ParticleSystem>({0, 0, 10}, effect);
    // Collects anew and counts world quads first, canvas quads second.
    const auto shown = [&] {
        const Picture& picture = list.Collect();
        return std::pair<int, int>(picture.quads.size(), picture.canvas.quads.size());
    };

    inWorld.Play();
    onCanvas.Play();
    game.Wait(0.2);
    EXPECT_EQ(shown(), std::pair(6, 6));
    // Switching off drops the running particles, and switching on does not start them again.
    inWorld.SetActive(false);
    inWorld.SetActive(true);
    EXPECT_EQ(shown(), std::pair(0, 6));
    game.Wait(0.5);
    EXPECT_EQ(shown(), std::pair(0, 0));
    EXPECT_FALSE(onCanvas.IsPlaying());
}

TEST_F(Drawing, AMaterialInstanceEmptiesWhenItsRendererIsGivenAnother) {
    MeshRenderer& renderer = Put<MeshRenderer>(kZero);
    const MaterialInstance flash = renderer.SetMaterial({});
    flash->SetFloat("_Fade", 0.25f);
    EXPECT_EQ(renderer.GetMaterial().fade, 0.25f);
    renderer.SetMaterial({});
    // The handle turns false instead of reaching into the material that replaced its own.
    EXPECT_FALSE(flash);
}

}  // namespace
