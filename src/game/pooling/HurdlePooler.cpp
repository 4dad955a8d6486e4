/*
 * Finds an idle obstacle by type, or a gate group by id, and clones the matching template if there
 * is none. A returned object is listed once, however many callers give it back: the break timer,
 * the trigger behind the squad and the spawner may all do so.
 */
#include "game/pooling/HurdlePooler.h"

#include "game/gates/GateSystem.h"
#include "game/obstacles/Hurdle.h"

namespace {

// The new object is not listed as idle; it enters the list when it is first returned.
template <class T, class Predicate>
T* CreateFirst(PoolList<T>& pool, const std::vector<Ref<T>>& templates, Predicate matches) {
    for (const Ref<T>& each : templates) {
        if (matches(*each)) return &pool.Create(*each);
    }
    return nullptr;
}

}  // namespace

Hurdle* HurdlePooler::GetHurdle(HurdleType type) {
    const auto matches = [type](const Hurdle& hurdle) { return hurdle.type == type; };
    if (Hurdle* pooled = list.TakeFirst(matches)) {
        pooled->SetActive(true);
        return pooled;
    }
    Hurdle* created = CreateFirst(list, prefabs, matches);
    // Only a new obstacle is given the material. A reused one keeps its own, with any tint it has
    // picked up.
    if (created) created->SetMaterial(prefabMaterial);
    return created;
}

void HurdlePooler::AssignBacktoPool(Hurdle& item) { list.StoreOnce(item); }

GateSystem* HurdlePooler::GetGate(int id) {
    const auto matches = [id](const GateSystem& group) { return group.id == id; };
    GateSystem* group = gateList.TakeFirst(matches);
    if (!group) group = CreateFirst(gateList, gatePrefabs, matches);
    if (group) group->SetActive(true);
    return group;
}

void HurdlePooler::AssignGateBack(GateSystem& gate) { gateList.StoreOnce(gate); }

void HurdlePooler::clearList() {
    list.Clear();
    gateList.Clear();
}
