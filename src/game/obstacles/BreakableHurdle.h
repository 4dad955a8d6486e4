#pragma once

#include "game/obstacles/Hurdle.h"

// An obstacle that bullets and soldiers wear down during a run, and that breaks once when no hits are left.
class BreakableHurdle : public Hurdle {
public:
    void OnHit(float Damage) final;
    void OnSoliderHit() final;
    void OnHurdleDestroy();

protected:
    // From the break to the return to the pool.
    static constexpr float kDebrisSeconds = 0.8f;

    // The kind's own share of the break, which includes scheduling its return to the pool.
    virtual void OnBreak() = 0;
    void ReturnToPool();

private:
    void TakeDamage(float amount);
    void Break();
};
