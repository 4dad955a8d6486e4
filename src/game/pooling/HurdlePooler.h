#pragma once

#include <vector>

#include "game/data/Enums.h"
#include "game/pooling/PoolList.h"
#include "platform/render/Material.h"

class GateSystem;
class Hurdle;

// The pools of obstacles and gate groups. What they hand out is active; a key without a template gives null.
class HurdlePooler final : public Component {
public:
    Hurdle* GetHurdle(HurdleType type);
    void AssignBacktoPool(Hurdle& item);
    GateSystem* GetGate(int id);
    void AssignGateBack(GateSystem& gate);
    void clearList();

    std::vector<Ref<Hurdle>> prefabs;
    std::vector<Ref<GateSystem>> gatePrefabs;
    // Every new obstacle gets its own copy.
    Material prefabMaterial;

    PoolList<Hurdle> list;
    PoolList<GateSystem> gateList;
};
