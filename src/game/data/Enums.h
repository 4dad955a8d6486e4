#pragma once

enum class PlayerAnimationState { none, idle, run, left, right };

// The kind of a track object, and the key of its pool and of its kill reward.
enum class HurdleType { None, AiSolider, Gate, AiMonster, Barrel_1, Barrel_2, TowerCrate, PrizeCrate, Wooden_Barrel };
enum class CratePrize { None, Weapon, Coin };
// The layout of a gate group.
enum class GateType { Full, Gate_2, Gate_3, Lane2, Lane1, Lane1_NotInteract, lane2_Gate2 };
enum class EnvType { eiffelTower, pyramid, statueofLiberty, BurjKhalifa, ironBridge, City };

enum class HapticsType { None, HapticsShort, HapticsMedium, HapticsLong };
enum class uiSound { button, Win, Failed, UpgradeLevel, NewWeapon, GetReward };
enum class playerSound { None, tierUpgrade, obstacleHit, prizeCollected, solidersAdded, SoliderRemoved };
enum class battleSound { None, aiDied, obstacleBreak, GunFire, MonsterAttack };

enum class PackType { RemoveAds, StarterPack, BumperPack };

// Not used yet.
enum class WeaponType { None };
