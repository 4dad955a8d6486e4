#pragma once

#include "platform/core/Component.h"

class PlayerController;

// A monster's reach: a trigger that counts the squad's soldiers inside it.
class MonsterDamager final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Removes that many soldiers from the squad, provided that at least one is in reach.
    void Attackplayer(int victims);
    void ResetList() { count = 0; }

    int count = 0;
    Ref<PlayerController> player;
};
