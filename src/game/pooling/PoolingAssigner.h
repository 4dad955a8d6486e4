#pragma once

#include "platform/core/Component.h"

// A trigger behind the squad that returns passing obstacles and gate groups to their pools.
class PoolingAssigner final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
