#pragma once

#include <optional>
#include <vector>

#include "ab_testing/AbTestJson.h"
#include "ab_testing/AbTestType.h"
#include "platform/core/Component.h"

class IapPack;
enum class PackType;

// The pack offers: their panels, their buttons on the menu and their countdowns, all as the A/B test has them. It must
// start before the first level is spawned.
class IapPackManager final : public Component {
public:
    void Start() override;
    void Update() override;

    void CreatePacksDurations();
    void OnAbTestFetched(KV::AbTesting::AbTestType type, const KV::AbTesting::TestJsonBase& test);
    void SetPackDurations();
    void ActiveButtonOnHud();

    // The starter offer has not run out, whether or not it has begun.
    bool IsStarterPackAvailable() const;
    // The offer's countdown is running.
    bool AllowToActiveStartpack() const;
    bool AllowToActiveBumperPack() const;
    bool ShowOnFail() const;

    void OpenPack(PackType packType);
    // Each opens its offer once the player has got far enough.
    void ActiveStarterPack();
    void ActiveBumperPack();

    // Shows the offers' holder in place of the menu, or the menu in place of it.
    void ActiveMainPanel(bool value);
    void CloseAllPanels();
    void CloseAllPacks();
    // Ends every offer for the rest of the launch.
    void DeActiveAllPacksAndBtns();

    // The starter pack, the bumper pack, then the remove-ads pack.
    std::vector<Ref<IapPack>> iapPacks;
    // One for each panel, in the same order.
    std::vector<Ref<Node>> iapPackBtns;
    bool IsAllowToShowIap = false;
    Ref<Node> IapPopPanelsHolder;

private:
    bool IsOnOffer(PackType packType) const;
    void RefreshCountdowns();

    float timer = 0;
    std::optional<IapPackAbTestJson> iapPackTest;
};
