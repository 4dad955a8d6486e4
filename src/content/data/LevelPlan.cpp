/*
 * Reads one level's JSON into a LevelPlan, refusing numbers out of range, gate ids used twice and
 * gate groups with the wrong number of panels. ReadLevelPlan sets the order, and the static Read
 * overloads serve the nested values that json.Required meets on the way. The gate groups must come
 * before the layout, because ReadLayoutPlan is handed them, with the weapons, as what the spawners
 * may name.
 */
#include "content/data/LevelPlan.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/art/LevelIcons.h"
#include "content/data/GateTable.h"
#include "platform/storage/JsonReader.h"

namespace {

constexpr std::size_t kLongestName = 24;
constexpr int kHighestPrice = 1'000'000'000;
constexpr int kLargestGateCount = 9999;
constexpr double kMostMonsterHealth = 10'000'000;
constexpr int kHighestKillLimit = 1000;

// `earlier` holds the groups read before this one and not the group itself, so one match is
// already a duplicate: with ids 1, 2, 1 the third group is refused.
void ReadGateGroup(JsonReader& json, GateHandlerData& group, std::span<const GateHandlerData> earlier) {
    if (json.Required("gate_Id", group.gate_Id) &&
        std::ranges::count(earlier, group.gate_Id, &GateHandlerData::gate_Id) > 0) {
        json.Refuse("gate_Id", "is used twice");
    }
    // Kept so that the panel count is checked only against a type that was really read, not
    // against the default one.
    const bool hasType = json.Required("type", group.type);
    const int panels = TemplateOf(group.type).panels;
    if (json.Required("gates", group.gates) && hasType && std::ssize(group.gates) != panels) {
        json.Refuse("gates", fmt::format("must hold {} for a group of type {}", panels, EnumName(group.type)));
    }
}

void ReadGateGroups(JsonReader& list, std::vector<GateHandlerData>& groups) {
    list.ForEachElement([&](JsonReader& json) {
        GateHandlerData group;
        ReadGateGroup(json, group, groups);
        // A group is kept even if something in it was refused, so later ids are compared with its
        // id too.
        groups.push_back(std::move(group));
    });
}

}  // namespace

// A panel is written as its number alone, whose sign is the panel's.
static void Read(JsonReader& json, GateData& gate) {
    Read(json, gate.hits);
    // Zero counts as positive.
    gate.isPositive = gate.hits >= 0;
    if (gate.hits < -kLargestGateCount || gate.hits > kLargestGateCount) {
        json.Refuse(fmt::format("must be from {} to {}", -kLargestGateCount, kLargestGateCount));
    }
}

static void Read(JsonReader& json, LevelDetail& detail) {
    if (json.Required("name", detail.name) && detail.name.size() > kLongestName) {
        json.Refuse("name", fmt::format("must be at most {} letters long", kLongestName));
    }
    json.Required("level", detail.level, 0, kLevelIconCount - 1);
}

// A monster that takes no soldiers could hold up a squad that misses it for ever.
static void Read(JsonReader& json, MonsterData& monster) {
    json.Required("MonsterHP", monster.MonsterHP, 1, kMostMonsterHealth);
    json.Required("monsterKillLimit", monster.monsterKillLimit, 1, kHighestKillLimit);
}

LevelPlan ReadLevelPlan(JsonReader& json, std::span<const WeaponData> weapons) {
    LevelPlan level;
    LevelData& data = level.data;
    json.Required("levelDetail", data.levelDetail);
    json.Required("envType", data.envType);
    json.Required("defFireRateAmount", data.defFireRateAmount, 1, kHighestPrice);
    json.Required("defDamageAmount", data.defDamageAmount, 1, kHighestPrice);
    json.Required("MonsterData", data.MonsterData);
    // A level may leave out its gates; the layout then gets an empty list to choose from.
    json.VisitOptional("gateDatas", [&](JsonReader& list) { ReadGateGroups(list, data.gateDatas); });
    json.VisitRequired("layout", [&](JsonReader& layout) {
        level.layout = ReadLayoutPlan(layout, {data.gateDatas, weapons});
    });
    return level;
}
