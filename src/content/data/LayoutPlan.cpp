/*
 * Reads one layout of a level: its speed, its end, its spawners and its wave markers.
 * ReadLayoutPlan goes from the mode of movement to the speed limit and the spawner lists, and
 * checks the end last, since that needs the rest. Each spawner is read by the kind of its object,
 * against the gate groups and weapons in the context, which must be filled beforehand. RunLength
 * and FinalBoss derive the end of the run from the finished lists.
 */
#include "content/data/LayoutPlan.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/data/GateTable.h"
#include "content/models/EnemyModel.h"
#include "content/models/monsters/MonsterModel.h"
#include "game/enemies/Monster.h"
#include "game/level/Level.h"
#include "platform/core/Time.h"
#include "platform/storage/JsonReader.h"

namespace {

// Anything nearer would touch the squad, or attack it, in the menu.
constexpr double kNearestZ = 8;
constexpr double kFarthestZ = 5000;
constexpr double kSlowestSpeed = 0.5;
constexpr double kLeastStoppingDistance = 1;
constexpr double kMostStoppingDistance = 40;
constexpr float kLongestRunSeconds = 300;
constexpr int kMostObjects = 1500;
constexpr int kMostWaves = 50;
constexpr int kMostHits = 10'000'000;
// The last valid index of the skin table, so the limit follows when skins are added.
constexpr int kLastEnemySkin = std::tuple_size_v<decltype(EnemyModel::skins)> - 1;
constexpr int kLastMonsterSkin = std::tuple_size_v<decltype(MonsterModel::skins)> - 1;

// With movers, only a monster on its own mover stands still for the fight.
enum class Monsters { Allowed, Refused, Only };

void ReadGate(JsonReader& json, SpawnerPlan& spawner, const LayoutContext& context) {
    if (!json.Required("gate_Id", spawner.gate_Id)) return;
    const auto group = std::ranges::find(context.gateDatas, spawner.gate_Id, &GateHandlerData::gate_Id);
    if (group == context.gateDatas.end()) return json.Refuse("gate_Id", "is not in this level's gateDatas");
    // For a gate, Hits carries the id of the template that builds its group, not a strength.
    spawner.object.Hits = TemplateOf(group->type).id;
}

// WeaponLevel picks the monster's skin here, whereas in a crate it names a weapon tier. Hits is
// read only for an in-level monster, where it is required.
void ReadMonster(JsonReader& json, ObstacleData& monster) {
    json.Optional("WeaponLevel", monster.WeaponLevel, 0, kLastMonsterSkin);
    json.Optional("isInLevelMonster", monster.isInLevelMonster);
    if (monster.isInLevelMonster) json.Required("Hits", monster.Hits, 1, kMostHits);
}

void ReadPrize(JsonReader& json, ObstacleData& crate, const LayoutContext& context) {
    json.Required("prize", crate.prize);
    // WeaponLevel is read only when the prize is a weapon, so beside any other prize it counts as
    // an unknown field.
    if (crate.prize != CratePrize::Weapon || !json.Required("WeaponLevel", crate.WeaponLevel)) return;
    if (std::ranges::count(context.weapons, crate.WeaponLevel, &WeaponData::level) == 0) {
        json.Refuse("WeaponLevel", "is not the level of a tier in weapons.json");
    }
}

// Reads only the fields that mean something for the kind, so any other is refused as unknown.
void ReadObject(JsonReader& json, SpawnerPlan& spawner, const LayoutContext& context) {
    ObstacleData& object = spawner.object;
    // What Hits means depends on the kind: a soldier's is an optional skin index, while crates and
    // the default kinds need a strength of at least 1. A crate falls through to have its Hits read
    // after its prize.
    switch (object.obstacle) {
        case HurdleType::None: break;
        case HurdleType::Gate: ReadGate(json, spawner, context); break;
        case HurdleType::AiMonster: ReadMonster(json, object); break;
        case HurdleType::AiSolider: json.Optional("Hits", object.Hits, 0, kLastEnemySkin); break;
        case HurdleType::PrizeCrate: ReadPrize(json, object, context); [[fallthrough]];
        default: json.Required("Hits", object.Hits, 1, kMostHits);
    }
}

SpawnerPlan ReadSpawner(JsonReader& json, float zBefore, Monsters monsters, const LayoutContext& context) {
    SpawnerPlan spawner;
    // Spawners must be sorted by z, though equal values are allowed. BossComesTooLate relies on
    // this order.
    if (json.Required("z", spawner.z, kNearestZ, kFarthestZ) && spawner.z < zBefore) {
        json.Refuse("z", "must not be below that of the spawner before it");
    }
    Read(json, spawner.formation);
    if (!json.Required("obstacle", spawner.object.obstacle)) return spawner;
    ReadObject(json, spawner, context);

    const bool isMonster = spawner.object.obstacle == HurdleType::AiMonster;
    if (isMonster && monsters == Monsters::Refused) json.Refuse("obstacle", "belongs in BossSpawner");
    if (!isMonster && monsters == Monsters::Only) json.Refuse("obstacle", "must be AiMonster");
    if (isMonster && spawner.formation.Count() > 1) json.Refuse("obstacle", "a monster cannot stand in a formation");
    return spawner;
}

std::vector<SpawnerPlan> ReadSpawners(JsonReader& json, std::string_view key, Monsters monsters,
                                      const LayoutContext& context) {
    std::vector<SpawnerPlan> spawners;
    json.VisitOptional(key, [&](JsonReader& list) {
        int objects = 0;
        list.ForEachElement([&](JsonReader& spawner) {
            spawners.push_back(ReadSpawner(spawner, spawners.empty() ? 0 : spawners.back().z, monsters, context));
            objects += spawners.back().formation.Count();
        });
        // The limit is for one list, not the whole layout. A full formation has 12 x 30 = 360
        // places, so four fit with 1440 and a fifth is too many.
        if (objects > kMostObjects) list.Refuse(fmt::format("must place at most {} objects", kMostObjects));
    });
    return spawners;
}

void ReadSpawnerLists(JsonReader& json, LayoutPlan& layout, const LayoutContext& context) {
    // A moving layout keeps its monsters among the obstacles. Otherwise they belong in
    // BossSpawner, and the two other lists refuse them.
    if (layout.IsAllowToMove) {
        layout.obstacles = ReadSpawners(json, "obstacles", Monsters::Allowed, context);
    } else {
        layout.obstacles = ReadSpawners(json, "obstacles", Monsters::Refused, context);
        layout.GatesAndHurdle = ReadSpawners(json, "GatesAndHurdle", Monsters::Refused, context);
        layout.BossSpawner = ReadSpawners(json, "BossSpawner", Monsters::Only, context);
    }
}

// A list fires one spawner a physics step, so a throng of them falls behind the line. A boss that appeared behind the
// squad would never stop the track.
bool BossComesTooLate(const LayoutPlan& layout) {
    float firedAt = 0;
    for (const SpawnerPlan& spawner : layout.WithMonsters()) {
        if (spawner.z > TrackRules::kSpawnLineZ) {
            // Measured in z along the track: a spawner fires when it reaches the line, or one step
            // after the one before it if that is later. If a step moves the track 0.2, a boss
            // behind 100 others at z = 200 fires at 220, so it appears 20 nearer than the line.
            firedAt = std::max(spawner.z, firedAt + layout.moveSpeed * Time::kFixedStep);
        }
        if (spawner.IsFinalBoss()) return TrackRules::kSpawnLineZ - (firedAt - spawner.z) < kNearestZ;
    }
    return false;
}

void CheckEnd(JsonReader& json, const LayoutPlan& layout) {
    const std::optional<float> length = layout.RunLength();
    // Without an end there is no length to measure, so the other checks are skipped.
    if (!length) return json.Refuse("needs a landMark or a final boss");
    // Otherwise the run would have no length, or a negative one.
    if (layout.landMark && *layout.landMark <= layout.stoppingDistance) {
        json.Refuse("landMark", "must lie beyond the stoppingDistance");
    }
    if (BossComesTooLate(layout)) json.Refuse("has too many spawners close before its final boss");
    // At a speed of 10 the run may be 3000 long.
    if (*length > layout.moveSpeed * kLongestRunSeconds) {
        json.Refuse("moveSpeed", fmt::format("must bring the squad to the end within {} s", kLongestRunSeconds));
    }
}

}  // namespace

static void Read(JsonReader& json, WavePlan& wave) {
    json.Required("z", wave.z, kNearestZ, kFarthestZ);
    json.Required("obstacleDetail", wave.obstacleDetail);
}

const SpawnerPlan* LayoutPlan::FinalBoss() const {
    const auto boss = std::ranges::find_if(WithMonsters(), &SpawnerPlan::IsFinalBoss);
    // The pointer leads into the plan's own list, so it is good only while the plan lives and that
    // list is unchanged.
    return boss == WithMonsters().end() ? nullptr : &*boss;
}

std::optional<float> LayoutPlan::RunLength() const {
    std::optional<float> length;
    if (landMark) length = *landMark - stoppingDistance;
    if (const SpawnerPlan* boss = FinalBoss()) {
        // Whichever comes first ends the run. With a landMark at 400 and a stoppingDistance of 10
        // that is 390, unless the boss's z less kFightDistance is smaller. Without a landMark, the
        // boss alone decides.
        length = std::min(length.value_or(boss->z), boss->z - Monster::kFightDistance);
    }
    return length;
}

LayoutPlan ReadLayoutPlan(JsonReader& json, const LayoutContext& context) {
    LayoutPlan layout;
    // Read first, because both the speed limit and the choice of lists depend on it.
    json.Optional("IsAllowToMove", layout.IsAllowToMove);
    // In a layout that does not move as a whole, the division keeps moveSpeed times
    // kGateMoverFactor within kTopSpeed.
    const double topSpeed = TrackRules::kTopSpeed / (layout.IsAllowToMove ? 1 : Level::kGateMoverFactor);
    const bool hasSpeed = json.Required("moveSpeed", layout.moveSpeed, kSlowestSpeed, topSpeed);
    json.Optional("stoppingDistance", layout.stoppingDistance, kLeastStoppingDistance, kMostStoppingDistance);
    // Read through a local so that an absent landMark stays empty, which RunLength tells apart
    // from a number.
    if (float z = 0; json.Optional("landMark", z, kNearestZ, kFarthestZ)) layout.landMark = z;

    ReadSpawnerLists(json, layout, context);
    if (json.Optional("waves", layout.waves) && std::ssize(layout.waves) > kMostWaves) {
        json.Refuse("waves", fmt::format("must hold at most {} markers", kMostWaves));
    }
    // The end checks calculate with the speed, so a refused one would only set off misleading
    // complaints.
    if (hasSpeed) CheckEnd(json, layout);
    return layout;
}
