/*
 * Checks that pooled objects are lent out, given back and counted correctly. The smaller tests
 * cover the order within a PoolList and the limits on popups and hit effects. The larger ones
 * interrupt levels at many moments, restart, and then compare each pool with the components in the
 * scene through ExpectAccountedFor. The last test warms the pools with repeated runs and then
 * expects a run without allocations.
 */
#include <set>

#include "game/data/Prefs_Manager.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/gates/GateSystem.h"
#include "game/obstacles/Hurdle.h"
#include "game/pooling/AiSoliderPooler.h"
#include "game/pooling/BulletPooler.h"
#include "game/pooling/HurdlePooler.h"
#include "game/pooling/SoliderPooler.h"
#include "game/squad/Bullet.h"
#include "game/squad/CoinEffect.h"
#include "game/squad/HitVfx.h"
#include "game/squad/Solider.h"
#include "playtest/Allocations.h"
#include "support/RunTest.h"

namespace {

using Pooling = RunTest;
using PoolLists = WorldTest;

// Bullet kills, contacts, breaks, gains and losses; nothing that is made afresh, as monsters and prizes are.
constexpr const char* kBusyLevel = R"({
    "gateDatas": [{"gate_Id": 1, "type": "Full", "gates": [140]}, {"gate_Id": 2, "type": "Gate_2", "gates": [30, -3]},
                  {"gate_Id": 3, "type": "Gate_3", "gates": [4, -2, 4]}],
    "layout": {"moveSpeed": 8, "obstacles": [
        {"z": 10, "obstacle": "Gate", "gate_Id": 1}, {"z": 20, "obstacle": "AiSolider", "Hits": 2, "columns": 5, "rows": 4},
        {"z": 40, "obstacle": "Barrel_1", "Hits": 30}, {"z": 45, "obstacle": "Wooden_Barrel", "Hits": 900, "x": 2},
        {"z": 50, "obstacle": "Gate", "gate_Id": 2}, {"z": 60, "obstacle": "TowerCrate", "Hits": 20, "x": -3},
        {"z": 70, "obstacle": "Gate", "gate_Id": 3}, {"z": 80, "obstacle": "AiSolider", "Hits": 1, "columns": 7, "rows": 6}]}})";

// Fills all three layout lists, and adds the monsters and a prize crate that the busy level leaves
// out. Alternating the two levels makes each restart clear away a different mix from the one it
// sets up.
constexpr const char* kLevelWithMovers = R"({
    "gateDatas": [{"gate_Id": 1, "type": "Lane2", "gates": [30]}],
    "layout": {"IsAllowToMove": false, "moveSpeed": 3,
        "obstacles": [{"z": 12, "obstacle": "AiSolider", "columns": 4, "rows": 3}, {"z": 40, "obstacle": "AiSolider"}],
        "GatesAndHurdle": [{"z": 10, "obstacle": "Gate", "gate_Id": 1}, {"z": 45, "obstacle": "Barrel_2", "Hits": 4},
                           {"z": 60, "obstacle": "PrizeCrate", "Hits": 5, "prize": "Coin"}],
        "BossSpawner": [{"z": 16, "obstacle": "AiMonster", "isInLevelMonster": true, "Hits": 9},
                        {"z": 39, "obstacle": "AiMonster"}]}})";

template <class T>
int CountInScene() {
    // The count has to take in pooled components that are not running, or the sum in
    // ExpectAccountedFor could not balance. The cast also accepts classes derived from T, so a
    // PrizeCrate counts as a Hurdle.
    return int(
        std::ranges::count_if(Scenes::Components(true), [](const auto& c) { return dynamic_cast<T*>(c.Get()); }));
}

// Every T of the scene is either one of the `inUse` or inactive and in its pool, once.
template <class T>
void ExpectAccountedFor(const PoolList<T>& pool, int inUse) {
    // Insertion fails for an object that the pool holds twice. Without this check a duplicate
    // could hide a lost object, because one extra entry and one missing entry leave the size
    // unchanged.
    std::set<T*> pooled;
    for (std::size_t i = 0; i < pool.Size(); ++i) {
        EXPECT_FALSE(pool[i]->IsRunning());
        EXPECT_TRUE(pooled.insert(pool[i].Get()).second);
    }
    // With 10 in the pool and 1 in use the scene must hold 11. A higher count means that an object
    // was left outside its pool.
    EXPECT_EQ(CountInScene<T>(), int(pool.Size()) + inUse) << typeid(T).name();
}

TEST_F(PoolLists, KeepTheirOrderWhileTheyWrapAroundAndGrow) {
    PoolList<Node> pool;
    int stored = 0, taken = 0;
    const auto any = [](const Node&) { return true; };
    // Each round leaves one more behind, so after 40 rounds 120 are stored, 80 are taken, and "80"
    // to "119" remain in order.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 3; ++i) pool.Store(Node::Create(std::to_string(stored++)));
        for (int i = 0; i < 2; ++i) EXPECT_EQ(pool.TakeFirst(any)->Name(), std::to_string(taken++));
    }
    // Taking one from the middle must not disturb its neighbours: 80, 81 and 83 still come out in
    // turn.
    EXPECT_EQ(pool.TakeFirst([](const Node& node) { return node.Name() == "82"; })->Name(), "82");
    for (const char* name : {"80", "81", "83"}) EXPECT_EQ(pool.TakeFirst(any)->Name(), name);
}

TEST_F(Pooling, LimitsKillPopupsToThoseItHasMade) {
    Open();
    CoinEffect* first = Pools().GetKillCoin();
    EXPECT_TRUE(first && Pools().GetKillCoin() && Pools().GetKillCoin());
    EXPECT_EQ(Pools().GetKillCoin(), nullptr);
    first->EnableCoin(1);
    // The popup is back in the pool after 1.05 s, and as the other two are still out, the next
    // request must return this one.
    game.Wait(1.05);
    EXPECT_EQ(Pools().GetKillCoin(), first);
}

TEST_F(Pooling, ThinsOutHitEffectsAndPrefersOneOfTheRightColours) {
    Open();
    HitVfx* weak = Pools().GetVfx(1, kZero);
    // A second effect 0.05 away from the one just given is refused, while the next request, 0.12
    // away, is granted.
    EXPECT_EQ(Pools().GetVfx(1, kRight * 0.05f), nullptr);
    HitVfx* strong = Pools().GetVfx(5, kRight * 0.12f);
    ASSERT_TRUE(weak && strong);

    Pools().AssignHitVfxBackToPool(*weak);
    Pools().AssignHitVfxBackToPool(*strong);
    // Both are free now, so the choice goes by level: the level 5 request gets the effect last
    // used for 5. Level 10 then has to make do with the other, which takes on the new level.
    EXPECT_EQ(Pools().GetVfx(5, kRight), strong);
    EXPECT_EQ(Pools().GetVfx(10, kUp), weak);
    EXPECT_EQ(weak->level, 10);
    // This is the third request served since the two were given back; the fourth gets nothing.
    EXPECT_NE(Pools().GetVfx(1, kRight), nullptr);
    EXPECT_EQ(Pools().GetVfx(1, kUp), nullptr);
}

TEST_F(Pooling, HasNothingForAKeyWithoutATemplate) {
    Open();
    // An unknown key gives a null pointer and not an exception, so callers have to test the
    // result.
    EXPECT_EQ(Pools().GetHurdle(HurdleType::None), nullptr);
    EXPECT_EQ(Pools().GetGate(99), nullptr);
}

TEST_F(Pooling, LeavesNothingOverAndHoldsNothingTwiceAfterManyLevelChanges) {
    UseLevels({"{}", kBusyLevel, kLevelWithMovers});
    LaunchGameScene();
    for (int change = 0; change < 30; ++change) {
        Prefs_Manager::SetUserLevel(1 + change % 2);
        Manager().RestartScene();
        Manager().OnLevelStart();
        // The waits grow from 0 to 10.73 s, so the restarts cut the levels off at thirty different
        // ages, the first of them straight after its start.
        game.Wait(0.37 * change);
    }
    // Level 0 is empty, so after this restart whatever is still out of a pool is left over from
    // earlier levels. The two seconds let delayed returns finish before the count.
    Prefs_Manager::SetUserLevel(0);
    Manager().RestartScene();
    game.Wait(2);

    // The one in use is the soldier with whom the new squad starts.
    ExpectAccountedFor(Pools().Solider->list, 1);
    ExpectAccountedFor(Pools().aiSolider->list, 0);
    ExpectAccountedFor(Pools().hurdle->gateList, 0);
    ExpectAccountedFor(Pools().bullet->list, 0);
    ExpectAccountedFor(Pools().bullet->vfxList, 0);
    ExpectAccountedFor(Pools().bullet->coinList, 0);
    // Gate panels are Hurdle components too, but they are not in the hurdle list. They are counted
    // here as in use, or the sum would come out too high by their number.
    const int gatePanels = int(std::ranges::count_if(Scenes::Components(true), [](const Ref<Component>& component) {
        const auto* hurdle = dynamic_cast<Hurdle*>(component.Get());
        return hurdle && hurdle->type == HurdleType::Gate;
    }));
    ExpectAccountedFor(Pools().hurdle->list, gatePanels);
    EXPECT_EQ(CountInScene<Monster>(), 0);
    EXPECT_EQ(CountInScene<Level>(), 1);
}

TEST_F(Pooling, LetsNothingInFlightCarryOnIntoTheNextMenu) {
    UseLevels(
        {R"({"layout": {"obstacles": [{"z": 8, "obstacle": "AiSolider", "columns": 2, "rows": 2, "spacing": [7, 9]},
        {"z": 30, "obstacle": "PrizeCrate", "Hits": 1, "prize": "Weapon", "WeaponLevel": 10, "x": 3},
        {"z": 30, "obstacle": "PrizeCrate", "Hits": 1, "prize": "Coin", "x": -3}]}})",
         "{}"});
    LaunchGameScene();
    game.Tap("LevelStart");
    Squad().AdSoliders(20);
    SecondsUntil([] { return PositionOf(Track()).z < -8; });
    // From here to the restart the test puts an enemy's death, two prizes, a hit effect, a bullet
    // and falling soldiers in progress together.
    OnTrack<AiSolider>().back()->OnHit(1);
    for (Hurdle* crate : OnTrack<Hurdle>()) crate->OnHit(1);
    Pools().GetVfx(1, kUp)->Explode();
    Squad().soliders.front()->Shoot();
    // Losses are taken from the front, so this removes the soldier who has just fired while his
    // bullet is still flying. The second loss, 0.25 s later, leaves two falls at different stages.
    Squad().AdSoliders(-1);
    game.Wait(0.25);
    Squad().AdSoliders(-1);

    // The squad had 1 + 20 soldiers. Taking the difference also counts those lost to contacts on
    // the way, and there must be one stored smoke for each.
    const std::size_t fallen = 21 - SquadSize();
    const double coins = Prefs_Manager::Coins();
    Prefs_Manager::SetUserLevel(1);
    Manager().RestartScene();
    // The first look comes straight after the restart, the second once delayed effects have had
    // time to act on the new level.
    for (double seconds : {0.02, 2.0}) {
        game.Wait(seconds);
        ExpectAccountedFor(Pools().aiSolider->list, 0);
        ExpectAccountedFor(Pools().bullet->list, 0);
        ExpectAccountedFor(Pools().bullet->vfxList, 0);
        ExpectAccountedFor(Pools().bullet->coinList, 0);
        EXPECT_EQ(Pools().bullet->DeadSmokeList.Size(), fallen);
    }
    // The coin prize was still on its way at the restart and must not be paid in the menu. The
    // weapon prize likewise must leave the damage at 1.
    EXPECT_EQ(Prefs_Manager::Coins(), coins);
    EXPECT_EQ(Squad().weaponStats.defDamage, 1);
}

TEST_F(Pooling, OnceWarmLetsAWholeRunGoByWithoutAnAllocation) {
    game.options.reportsEvents = false;
    WriteSave(R"({"Tarvo_Brin_Level": 1, "FireRate": 20, "Revenue": 9})");
    UseLevels({"{}", kBusyLevel});
    LaunchGameScene();

    std::size_t allocations = 0;
    for (int run = 0; run < 6; ++run) {
        Manager().RestartScene();
        game.Wait(2);
        game.Tap("LevelStart");
        // Overwritten on each pass, so the check below sees the sixth run alone, and the five
        // before it serve to fill the pools. The restart and the menu stay outside the count.
        allocations = CountAllocations([this] { game.Wait(12.5); });
        // A run that ended early would have measured an idle scene and not the busy level.
        ASSERT_EQ(Manager().State(), RunState::Running);
    }
    EXPECT_GT(Prefs_Manager::Coins(), 0);
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
