#pragma once

#include "game/enemies/Enemy.h"

class MonsterDamager;
class WorldLabel;

// Stops the track in front of the squad and attacks until one of them is dead. The final boss's death ends the run.
class Monster final : public Enemy {
public:
    // It stops the track this far along it from the squad.
    static constexpr float kFightDistance = 6;

    // An in-level monster has `Hits` health; the final boss has what the level's record gives it.
    void SetUP(Node& squad, bool _isInLevelMonster, int Hits, int SkinIndex);
    void FixedStepUpdate() override;
    bool IsFighting() const { return alive && monsterReached; }
    // The moment at which an attack lands.
    void Attack();
    // Gives up the fight.
    void IdleAnimation();

    void OnHit(float damage);
    // After its death: lets the level go on, and hides the corpse.
    void GameWin();
    void OffObject();

    // From the landing of one attack to the start of the next.
    float attackDelay = 0;
    Ref<WorldLabel> healthText;
    Ref<MonsterDamager> damager;
    std::vector<AiSkinData> MonterData;

    bool isInLevelMonster = false;
    bool monsterReached = false;

private:
    void Fight();
    void ShowHealth();
    void FlashWhite();
    void EndFlash();
    void Die();
    void PlayDeath(float pace);

    MonsterData monsterData;
    bool isMovementStopped = false;
    float attacktimer = 0;
    // An attack is under way and has not landed yet.
    bool MonsterHit = false;
    int style = 0;
    std::vector<Ref<MeshRenderer>> CurrentMesh;
    // No flash starts before this game time.
    double hitFlashCooldown = 0;
};
