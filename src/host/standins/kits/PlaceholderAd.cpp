/*
 * Plays an advertisement as a card on the overlay, with a countdown driven by the kits' clock.
 * Show either reports a failure or notes the impression, queues the opened report and puts up the
 * card, whose CountDown then calls itself once a second until it reaches zero. Close queues the
 * last reports and takes the card down. A banner skips all this and is only a toast with a
 * payment.
 */
#include "host/standins/kits/PlaceholderAd.h"

#include "host/standins/Overlay.h"

namespace {

constexpr int kInterstitialSeconds = 1;
constexpr int kRewardedSeconds = 3;

// Any other format, such as AppOpen, gives 0, so its card can be closed from the start.
int SecondsToWatch(std::string_view format) {
    if (format == "Rewarded") return kRewardedSeconds;
    return format == "Interstitial" ? kInterstitialSeconds : 0;
}

double PaidFor(const KitProfile::Network& network, std::string_view format) {
    const auto found = network.paid.find(std::string(format));
    return found != network.paid.end() ? found->second : 0;
}

}  // namespace

void PlaceholderAd::Show(KitContext& context, const Network& network, std::string_view format, Reports reports) {
    if (network.profile.showing == KitProfile::Showing::Fails) {
        // Even a failure goes through the clock, so the caller does not hear of it before Show has
        // returned.
        context.After(0, reports.failedToShow);
        return;
    }
    context.NoteAdShown(network.name, format);
    // This takes its own copy of the opened report, and so must come before the reports are moved
    // into the card.
    context.After(0, std::bind_front(reports.opened, PaidFor(network.profile, format)));

    const auto ad = std::make_shared<PlaceholderAd>(context, network, format, std::move(reports));
    // The overlay takes the card before the countdown starts, as the countdown itself holds it
    // only weakly.
    context.overlay.Show(ad);
    ad->CountDown(SecondsToWatch(format));
}

double PlaceholderAd::ShowBanner(KitContext& context, const Network& network) {
    context.NoteAdShown(network.name, "Banner");
    context.overlay.ShowToast(fmt::format("Placeholder banner from the {} network", network.name));
    return PaidFor(network.profile, "Banner");
}

PlaceholderAd::PlaceholderAd(KitContext& kitContext, const Network& network, std::string_view format, Reports adReports)
    : context(kitContext),
      reports(std::move(adReports)),
      isRewarded(format == "Rewarded"),
      rewardsAfterClose(network.profile.showing == KitProfile::Showing::ClosesBeforeReward) {
    name = "PlaceholderAd";
    badge = "AD";
    title = "Placeholder ad";
    body = fmt::format("On a phone, an advertisement plays here.\n\nFormat: {}\nNetwork: {}", format, network.name);
    color = network.color;
    choices = {{.name = "CloseAd", .onTap = [this] { Close(); }}};
}

// The overlay alone owns the card, so closing it ends the countdown.
void PlaceholderAd::CountDown(int secondsLeft) {
    // A rewarded ad starts at 3 with "Skip reward" and "Reward in 3", then goes through 2 and 1,
    // and at 0 offers "Close" and earns. An interstitial starts at 1 with its button hidden and
    // shows it at 0.
    isWatched = secondsLeft == 0;
    Choice& close = choices.front();
    close.shown = isWatched || isRewarded;
    close.label = isWatched ? "Close" : "Skip reward";

    if (!isWatched) {
        status = fmt::format("{} in {}", isRewarded ? "Reward" : "Close", secondsLeft);
        context.After(1, [card = weak_from_this(), secondsLeft] {
            if (const auto stillShown = card.lock()) stillShown->CountDown(secondsLeft - 1);
        });
        return;
    }
    status = isRewarded ? "Reward earned!" : "";
    if (isRewarded && !rewardsAfterClose) reports.rewardEarned();
}

// The reports are queued in this order, and ties on the clock keep it, so a late reward comes
// after the closing. Taking the card off the overlay is last because the card may be destroyed by
// it.
void PlaceholderAd::Close() {
    context.After(0, reports.closed);
    if (isRewarded && isWatched && rewardsAfterClose) context.After(0, reports.rewardEarned);
    context.overlay.Close(*this);
}
