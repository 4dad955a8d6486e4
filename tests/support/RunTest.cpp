/*
 * Sets up levels for tests of the run itself and gives them simple controls over it. The
 * constructor fixes the weapons, the gate layouts and part of the tuning, so expected numbers do
 * not follow the shipped data. Open writes one level and launches straight into the game scene,
 * and Play also fills the squad and starts the run. From there a test can silence the guns, steer,
 * or measure how long something takes.
 */
#include "support/RunTest.h"

#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "game/squad/Bullet.h"
#include "game/squad/Solider.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace {

using nlohmann::json;

constexpr const char* kGateLayouts = R"({"gatePositioningData": [
    {"type": "Full", "width": 4, "maxScale": 2}, {"type": "Gate_2", "width": 4, "maxScale": 2},
    {"type": "Gate_3", "width": 4, "maxScale": 2}, {"type": "Lane2", "width": 2.5, "maxScale": 1.25},
    {"type": "lane2_Gate2", "width": 2.5, "maxScale": 1.25}, {"type": "Lane1", "width": 1.5, "maxScale": 0.75},
    {"type": "Lane1_NotInteract", "width": 1.5, "maxScale": 0.75}]})";

// What the tests count on. Steering, the camera and the bullets stay as shipped, since their feel is under test too.
constexpr const char* kTuning = R"({
    "PlayerController": {"crowdLimit": 150}, "Monster": {"attackDelay": 2},
    "GateSystem_Single": {"coolTimer": 0.1}, "GateSystem_Double": {"coolTimer": 0.1, "scaleStep": 0.05},
    "GateSystem_Tripple": {"coolTimer": 0.1, "scaleStep": 0.05},
    "AiSolider": {"followAfterDistance": 15, "lowStrength": 0.6, "highStrength": 3.5},
    "BulletPooler": {"vfxLimit": 3, "coinLimit": 3}})";

json Tier(int level, float damage, const char* mesh, const char* color) {
    // json::array matters most for the pair of gradients below: a braced list of two-element
    // arrays that begin with a string would be taken for an object.
    const json gradient = json::array({color, color});
    return {
        {"level", level},
        {"weaponMesh", mesh},
        {"stats", {{"DefFireRate", 1}, {"defDamage", damage}}},
        {"TrailColor", gradient},
        {"vfxColorData",
         {{"explosionColor1", color}, {"explisionColor2", color}, {"gradients", json::array({gradient, gradient})}}}};
}

}  // namespace

RunTest::RunTest() {
    const json tiers{Tier(1, 1, "Pistol", "#FF0000"), Tier(5, 3, "Rifle", "#00FF00"), Tier(10, 8, "Plasma", "#0000FF")};
    // Weapons and gates are replaced whole, while the tuning is merged, so values not named in it
    // stay as shipped.
    WriteData("weapons.json", json{{"WeaponsData", tiers}}.dump());
    WriteData("gates.json", kGateLayouts);
    PatchData("tuning.json", kTuning);
}

void RunTest::LaunchGameScene() {
    game.options.app = DefineGame(game.options.dataFolder);
    // The first scene holds the loading screen. Without it the launch begins in the next one, with
    // no consent to give and no bar to wait for; later scenes move down by one index.
    game.options.app->scenes.erase(game.options.app->scenes.begin());
    game.Relaunch();
    game.Step();
}

void RunTest::Open(const std::string& level) {
    // Has to come first, since the launch reads the data folder that this edits.
    UseLevels({level});
    LaunchGameScene();
}

void RunTest::Play(const std::string& level, int soldiers) {
    Open(level);
    // The squad already has one soldier, so asking for 10 adds 9.
    Squad().AdSoliders(soldiers - 1);
    game.Wait(0.6);
    game.Tap("LevelStart");
}

void RunTest::HoldFire() {
    Squad().fireRate = 0;
    for (const Ref<Solider>& solider : Squad().soliders) solider->Disarm();
    // Bullets already in flight would still hit something, so they go back to the pool as well.
    for (Bullet* bullet : OnTrack<Bullet>()) bullet->ReassignToPool();
}

void RunTest::SteerTo(float x) {
    Vec2 pointer = Input::ScreenSize() / 2.0f;
    game.Press(pointer);
    for (int frame = 0; frame < 45; ++frame) {
        game.Step();
        // The drag is corrected by 8 pixels for each unit still missing: 2 units away moves the
        // pointer 16 pixels in that frame, half a unit moves it 4. Nothing checks the arrival, and
        // the run goes on for these 45 frames.
        pointer.x += (x - PositionOf(Squad()).x) * 8;
        game.MoveTo(pointer);
    }
    game.Release();
    game.Step();
}

double RunTest::SecondsUntil(const std::function<bool()>& condition) {
    const double begun = Time::RealNow();
    // Throwing ends the test here, so a time returned to the caller means that the condition was
    // met.
    if (!game.WaitFor(condition)) throw PlaytestFailure("waited in vain");
    return Time::RealNow() - begun;
}

double RunTest::SecondsUntil(RunState state) {
    // The state is read anew at each check, as the wait lets the game run on.
    return SecondsUntil([state] { return Manager().State() == state; });
}

// Matches the whole name, and counts from the last time the events were cleared.
int RunTest::TimesHeard(std::string_view sound) const { return int(std::ranges::count(Heard(), sound)); }
