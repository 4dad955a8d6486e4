#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "platform/core/Color.h"
#include "platform/core/Gradient.h"
#include "platform/core/Object.h"

class Animator;
class HitVfx;
class MeshRenderer;
class Node;
struct AudioClip;
struct Mesh;

// The plain records that designers fill in.

struct LevelDetail {
    std::string name;
    // The index of the level's icon.
    int level = 0;
};

struct MonsterData {
    float MonsterHP = 0;
    // The soldiers that one attack removes.
    int monsterKillLimit = 0;
};

// A panel's starting number, which carries its own sign.
struct GateData {
    int hits = 0;
    bool isPositive = false;
};

// One gate group of a level.
struct GateHandlerData {
    int gate_Id = 0;
    GateType type = GateType::Full;
    // From right to left.
    std::vector<GateData> gates;
};

struct GatePositionData {
    GateType type = GateType::Full;
    // From the centre to either outer post.
    float width = 0;
    // The x scale at which a panel spans the whole group.
    float maxScale = 0;
};

struct LevelData {
    int LevelNumber = 0;
    LevelDetail levelDetail;
    EnvType envType = EnvType::eiffelTower;
    // The base prices of the two weapon upgrades.
    int defFireRateAmount = 0;
    int defDamageAmount = 0;
    std::vector<GateHandlerData> gateDatas;
    ::MonsterData MonsterData;
};

struct WeaponFireStats {
    float DefFireRate = 0;
    float defDamage = 0;
};

// The colours of a weapon tier's hit effect.
struct VfxColorData {
    Color explosionColor1;
    Color explisionColor2;
    // One for each single-colour particle system; the last also serves the two-colour one.
    std::vector<Gradient> gradients;
};

// A weapon tier.
struct WeaponData {
    // The damage upgrade level from which it applies.
    int level = 0;
    // The model that a prize crate shows.
    Ref<Node> prefab;
    Gradient TrailColor;
    const Mesh* weaponMesh = nullptr;
    WeaponFireStats stats;
    VfxColorData vfxColorData;
};

// One object that a spawner places.
struct ObstacleData {
    Ref<Node> spawnTransform;
    HurdleType obstacle = HurdleType::None;
    // Hit points; but an enemy soldier's skin, and a gate group's template id.
    int Hits = 0;
    // The tier in a prize crate, or a monster's skin.
    int WeaponLevel = 0;
    CratePrize prize = CratePrize::None;
    // Otherwise the monster is the final boss.
    bool isInLevelMonster = false;
};

// One look of an enemy soldier or a monster.
struct AiSkinData {
    Ref<Node> skin;
    std::vector<Ref<MeshRenderer>> Mesh;
    Ref<Animator> animator;
};

struct EnvData {
    EnvType envType = EnvType::eiffelTower;
    Ref<Node> env;
};

struct UISounds {
    uiSound type = uiSound::button;
    const AudioClip* sound = nullptr;
};

struct PlayerSounds {
    playerSound type = playerSound::None;
    const AudioClip* sound = nullptr;
};

struct BattleSounds {
    battleSound type = battleSound::None;
    const AudioClip* sound = nullptr;
};

struct HitVfxColorReadPool {
    int level = 0;
    VfxColorData vfx;
};

// Not used yet.
struct HitVfxReadPool {
    int level = 0;
    Ref<HitVfx> vfx;
};
