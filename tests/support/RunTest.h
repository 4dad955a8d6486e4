#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/PlayerController.h"
#include "platform/core/Scenes.h"
#include "support/GameTest.h"

// The real game scene, playing the test's own levels. The weapon tiers are levels 1, 5 and 10 with damage 1, 3 and 8.
class RunTest : public GameTest {
protected:
    using RunState = LevelManager::RunState;

    RunTest();

    // Straight into the game scene, so there is neither advertising nor analytics.
    void LaunchGameScene();
    void Open(const std::string& level = "{}");
    // Opens the level and starts the run with that many soldiers, standing in formation.
    void Play(const std::string& level = "{}", int soldiers = 1);
    // The squad fires no more volleys.
    static void HoldFire();

    // Steers with the pointer until the squad stands at `x`.
    void SteerTo(float x);
    // Answers the seconds that it took.
    double SecondsUntil(const std::function<bool()>& condition);
    double SecondsUntil(RunState state);
    int TimesHeard(std::string_view sound) const;

    static LevelManager& Manager() { return *LevelManager::Instance; }
    static Level& Track() { return *Manager().curLevel; }
    static PoolingManager& Pools() { return *PoolingManager::instance; }
    static PlayerController& Squad() { return *Manager().playerController; }
    static int SquadSize() { return int(Squad().soliders.size()); }
    static Vec3 PositionOf(const Component& component) { return component.GetNode().Position(); }

    // The active ones, from the nearest to the farthest and then from right to left.
    template <class T>
    static std::vector<T*> OnTrack() {
        std::vector<T*> found;
        for (const Ref<Component>& component : Scenes::Components(false)) {
            if (T* each = dynamic_cast<T*>(component.Get())) found.push_back(each);
        }
        std::ranges::stable_sort(found, {},
                                 [](T* each) { return std::pair(PositionOf(*each).z, -PositionOf(*each).x); });
        return found;
    }

    template <class T>
    static T& Nearest() {
        return *OnTrack<T>().at(0);
    }
};
