#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/PerLaunch.h"

class CameraBrain;
class Level;
class PlayerController;
class VirtualCamera;

// Owns the run: spawns the level that the saved progress calls for, starts it and settles its outcome. A run has one
// outcome, the first: once the end is reached it cannot be lost, and once lost it stays lost.
class LevelManager final : public Component {
public:
    enum class RunState { Menu, Running, ReachedEnd, Won, Lost };

    static inline Ref<LevelManager> Instance;
    // The squad and the spawn line.
    static inline Ref<Node> playerTrans;
    static inline Ref<Node> spawnTransform;
    // A run is in progress; gates and obstacles ignore hits otherwise.
    static inline PerLaunch<bool> GameStarted;
    static inline PerLaunch<int> fireBasePrice;
    static inline PerLaunch<int> damageBasePrice;

    // The data, the pools and the interface must have started before.
    void Start() override;

    void SpawnLevel(bool FromStart);
    void RestartScene();
    void OnLevelStart();
    void PlayerReachedAtEnd();
    void PlayerWin();
    void PlayerDied();
    RunState State() const { return state; }

    void GetBasePrice();
    void SetUpdatedPrices(int price);

    // The layouts' templates, and the indices of those replayed once all have been won.
    std::vector<Ref<::Level>> levels;
    std::vector<int> randomPlayedLevels;
    Ref<Node> playerTransform;
    Ref<Node> spawnTrans;
    // The menu's camera rig.
    Ref<VirtualCamera> virtualCamera;
    Ref<CameraBrain> cameraBrain;
    Ref<PlayerController> playerController;
    // Test mode always plays the layout `Level`.
    bool testing = false;
    int Level = 0;

    // The layout and the scenery in play, until the next spawn.
    Ref<::Level> curLevel;
    Ref<Node> env;
    // The saved level at the last spawn.
    int UserLevel = 0;

private:
    bool IsDecided() const { return state == RunState::Won || state == RunState::Lost; }
    void Enter(RunState next);
    void UseMenuCamera(bool inMenu);
    void DestroyLevel();
    void ChooseLayout();

    RunState state = RunState::Menu;
};
