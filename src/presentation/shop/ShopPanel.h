#pragma once

#include <vector>

#include "platform/core/Component.h"

class Image;
class Label;
class UiRect;
enum class PackType;
struct Sprite;

// The shop: its entries, what each pack grants, and the popup that hands over diamonds.
class ShopPanel final : public Component {
public:
    static constexpr int kAdvertisementDiamonds = 1;
    static constexpr int kStarterPackDiamonds = 30;
    static constexpr int kBumperPackDiamonds = 100;

    void OnEnable() override;
    void AnimateContent();

    // A one-time pack: its diamonds, and no more advertisements.
    void GrantPack(PackType pack);
    void OnClikckStarterPack();
    void OnClickBumperPack();
    // The pack is nothing but the removal of advertisements.
    void OnClikckSRemoveAdsPack() {}
    void OnClikckAddDaimondPack(int amount);
    void OnClikckAddDaimondPackOnAd();
    // Shows the one-time packs, or hides them and ends the timed offers.
    void CheckForRemoveAds(bool value);

    // Opens the popup. The diamonds are credited when it closes.
    void AddDaimond(int amount);
    void ActiveCloseBtn();
    void OnClickCloseRewardPanel();
    void CloseAutoMatically();
    void CloseReward();
    // For when the game may not live to see the popup close, which then has nothing left to credit.
    void CreditPendingDiamonds();

    // Not under the shop's own node: an offer grants its pack while the shop is closed.
    Ref<Node> RewardPanel;
    Ref<Node> CloseBtn;
    Ref<Image> RewardIcon;
    Ref<Label> RewardText;
    // For 1, 10, 30 and 100 diamonds.
    std::vector<const Sprite*> RewardsIconsSprites;
    // The entries of the one-time packs.
    std::vector<Ref<Node>> NonConsumeAble;
    Ref<UiRect> Content;
    float animDelay = 0.05f;
    float animDuration = 0.3f;
    // The diamonds of the open popup, until they are credited.
    int Quantity = 0;

private:
    void CloseOpenReward();
};
