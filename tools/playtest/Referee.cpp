#include "playtest/Referee.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/data/Prefs_Manager.h"
#include "game/level/Level.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflection/EnumNames.h"
#include "playtest/Playtest.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPackManager.h"

namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> breach, Args&&... args) {
    if (!holds) throw PlaytestFailure(fmt::format(breach, std::forward<Args>(args)...));
}

}  // namespace

Referee::Standing Referee::Standing::Now() {
    return {.layout = LevelManager::Instance->curLevel,
            .state = LevelManager::Instance->State(),
            .level = Prefs_Manager::UserLevel(),
            .diamonds = Prefs_Manager::Diamonds(),
            .coins = Prefs_Manager::Coins(),
            .levelReward = UiManager::Instance->LevelReward};
}

Referee::Referee(Playtest& playtest) : game(playtest), earlierWatcher(game.options.afterFrame) {
    game.options.afterFrame = [this] {
        if (earlierWatcher) earlierWatcher();
        Check();
    };
}

Referee::~Referee() { game.options.afterFrame = earlierWatcher; }

void Referee::Check() {
    if (!LevelManager::Instance) return;
    const Standing now = Standing::Now();
    if (last) {
        CheckPurse(now);
        CheckOutcome(now);
        CheckDoubleReward(now);
    }
    // Closing an advertisement sets the time going, even under the pause panel; that run may then end under it.
    if (UiManager::Instance->pause->ActiveSelf() && Time::Scale() > 0) unpausedLayout = now.layout;
    if (now.layout != unpausedLayout) CheckPanels(now.state);
    last = now;
}

// A save that was edited by hand may begin below zero.
void Referee::CheckPurse(const Standing& now) const {
    Require(now.coins >= std::min(last->coins, 0.0), "the coins went from {} to {}", last->coins, now.coins);
    Require(now.diamonds >= std::min(last->diamonds, 0), "the diamonds went from {} to {}", last->diamonds,
            now.diamonds);
    Require(now.coins >= last->coins || last->state == RunState::Menu, "coins were lost outside the menu");
}

// A run only moves forward, to one outcome, and only a win raises the saved level.
void Referee::CheckOutcome(const Standing& now) const {
    const bool isSameRun = now.layout == last->layout;
    if (isSameRun && now.state != last->state) {
        const bool wasOpen = last->state <= RunState::Running;
        const bool wasWonAtTheEnd = last->state == RunState::ReachedEnd && now.state == RunState::Won;
        Require(now.state > last->state && (wasOpen || wasWonAtTheEnd), "a run went from {} to {}",
                EnumName(last->state), EnumName(now.state));
    }

    // The frame that wins a run may also be the one that replaces it.
    const std::int64_t rise = std::int64_t{now.level} - last->level;
    const bool mayHaveWon = last->state == RunState::ReachedEnd && (now.state == RunState::Won || !isSameRun);
    Require(rise == 0 || (rise == 1 && mayHaveWon), "the saved level went from {} to {}", last->level, now.level);
}

void Referee::CheckDoubleReward(const Standing& now) {
    if (now.layout != last->layout) doublings = 0;
    // Until a result is up, the last bullets may double a small reward by their kills.
    const bool resultIsUp = now.state == RunState::Won || UiManager::Instance->IsFailPanelActive;
    if (resultIsUp && now.levelReward > 0 && now.levelReward == 2 * last->levelReward) ++doublings;
    Require(doublings <= 1, "a level's reward was doubled twice");
}

void Referee::CheckPanels(RunState state) {
    const UiManager& ui = *UiManager::Instance;
    const struct {
        const Node& panel;
        bool mayShow;
    } panels[] = {{*ui.Menu, state == RunState::Menu},
                  {*ui.Setting, state == RunState::Menu},
                  {*ui.Shop, state == RunState::Menu},
                  {*ui.iapPackManager->IapPopPanelsHolder, state == RunState::Menu},
                  {*ui.GamePlay, state == RunState::Running || state == RunState::ReachedEnd},
                  {*ui.pause, state == RunState::Running || state == RunState::ReachedEnd},
                  {*ui.WinPanel, state == RunState::Won},
                  {*ui.FailPanel, state == RunState::Lost}};

    const Node* shown = nullptr;
    for (const auto& [panel, mayShow] : panels) {
        // A pack that is granted in the shop brings the menu back, behind the shop.
        if (!panel.ActiveSelf() || (&panel == ui.Menu.Get() && ui.Shop->ActiveSelf())) continue;
        Require(mayShow, "{} is shown in the state {}", panel.Name(), EnumName(state));
        if (shown) throw PlaytestFailure(fmt::format("{} and {} are both shown", shown->Name(), panel.Name()));
        shown = &panel;
    }
    // The fail panel takes a moment to come up.
    Require(shown || state == RunState::Lost, "no panel is shown in the state {}", EnumName(state));
    Require(state != RunState::Menu || Time::Scale() == 1, "time stands still in the menu");
}
