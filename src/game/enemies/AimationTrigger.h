#pragma once

#include "platform/core/Component.h"

class Monster;

// On a monster's model: tells the monster when its attack animation lands.
class AimationTrigger final : public Component {
public:
    void OnAttackHit();

    Ref<Monster> monster;
};
