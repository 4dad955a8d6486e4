/*
 * Plays the first ad network: loads end after a delay with an ad or an error, and ads and banners
 * are shown through PlaceholderAd. Each step waits on the kits' clock, and its outcome goes back
 * through KitContext::Deliver, which may call the game on another thread. A loaded ad can be shown
 * once. A banner is one object that is loaded, shown and destroyed through the same set of
 * reports.
 */
#include "host/standins/kits/StandInFirstNetwork.h"

#include <cmath>

#include "host/standins/kits/PlaceholderAd.h"
#include "platform/reflection/EnumNames.h"

namespace {

constexpr double kMicrosPerUnit = 1e6;

// The result refers to the profile inside the context rather than copying it, so it must not
// outlive the context.
PlaceholderAd::Network ThisNetwork(const KitContext& context) {
    return {"first", Color::Hex(0x3B4A9E), context.profile.firstNetwork};
}

PaidValue AsPaidValue(const KitContext& context, double earned) {
    return {std::llround(earned * kMicrosPerUnit), context.profile.firstNetwork.currency};
}

std::string ResponseFor(const std::string& unit) { return "response for " + unit; }

AdError NoFill(const std::string& unit) { return {"No fill", ResponseFor(unit)}; }

class StandInAd final : public FirstNetworkKit::Ad {
public:
    StandInAd(KitContext& kitContext, FirstNetworkKit::Format adFormat, std::string adUnit)
        : context(kitContext), format(EnumName(adFormat)), unit(std::move(adUnit)) {}

    bool CanShow() const override { return !isUsedUp; }
    std::string ResponseInfo() const override { return ResponseFor(unit); }

    void Show(Reports reports) override {
        // The reports are copied and the context is held by reference, without `this`, so the
        // functions below still work if the ad is let go while its card is up. The error is made
        // now for the same reason.
        const auto fail = [&kits = context, reports, error = AdError{"Failed to show", ResponseInfo()}] {
            kits.Deliver(reports.failedToShow, error);
        };
        // Marks the ad as used and tests the old value in one step. A second Show, or one after
        // Destroy, therefore ends in failedToShow, and on the clock's next turn rather than inside
        // this call.
        if (std::exchange(isUsedUp, true)) {
            context.After(0, fail);
            return;
        }
        // The game hears that the ad opened before it hears what the ad paid.
        const auto open = [&kits = context, reports](double earned) {
            kits.Deliver(reports.opened);
            kits.Deliver(reports.paid, AsPaidValue(kits, earned));
        };
        // PlaceholderAd calls its reports without testing them, so each is wrapped in a function
        // that is never empty. Deliver then leaves out those that the game did not set.
        PlaceholderAd::Show(context, ThisNetwork(context), format,
                            {.failedToShow = fail,
                             .opened = open,
                             .rewardEarned = [&kits = context, reports] { kits.Deliver(reports.rewardEarned); },
                             .closed = [&kits = context, reports] { kits.Deliver(reports.closed); }});
    }

    void Destroy() override {
        context.Trace("first: destroy {} {}", format, unit);
        // This only stops a later Show. A card that is already up stays, and goes on reporting
        // through its own copies.
        isUsedUp = true;
    }

private:
    KitContext& context;
    std::string_view format;
    std::string unit;
    bool isUsedUp = false;
};

class StandInBanner final : public FirstNetworkKit::Banner, public std::enable_shared_from_this<StandInBanner> {
public:
    StandInBanner(KitContext& kitContext, std::string bannerUnit) : context(kitContext), unit(std::move(bannerUnit)) {}

    void Load(const FirstNetworkKit::Request&, Reports bannerReports) override {
        context.Trace("first: load Banner {}", unit);
        reports = std::move(bannerReports);
        // The task shares ownership of the banner, which keeps it alive until the load ends even
        // if the game has dropped it.
        context.After(context.profile.firstNetwork.loadSeconds, [self = shared_from_this()] { self->EndLoad(); });
    }

    void Show() override {
        const PaidValue value = AsPaidValue(context, PlaceholderAd::ShowBanner(context, ThisNetwork(context)));
        // The report is looked up when the task runs, not now, so a Destroy in between silences
        // the payment.
        context.After(0, [self = shared_from_this(), value] { self->context.Deliver(self->reports.paid, value); });
    }

    void Hide() override { context.Trace("first: hide Banner"); }

    void MoveTo(FirstNetworkKit::BannerPosition position) override {
        context.Trace("first: move Banner to {}", EnumName(position));
    }

    void Destroy() override {
        context.Trace("first: destroy Banner {}", unit);
        // Deliver skips an empty report, so a load still under way ends without a word. A report
        // already handed to the report thread is a copy and still comes.
        reports = {};
    }

private:
    void EndLoad() {
        if (context.HasFill(context.profile.firstNetwork, unit)) {
            context.Deliver(reports.loaded);
        } else {
            context.Deliver(reports.failedToLoad, NoFill(unit));
        }
    }

    KitContext& context;
    std::string unit;
    Reports reports;
};

}  // namespace

void StandInFirstNetwork::Configure(const Configuration&) { context.Trace("first: configure"); }

void StandInFirstNetwork::Start(std::function<void()> started) {
    context.Trace("first: start");
    // When the profile says that this network does not start, the task is not queued and `started`
    // is never called.
    context.AfterStartUp(context.profile.firstNetwork, [this, started] { context.Deliver(started); });
}

void StandInFirstNetwork::Load(Format format, const std::string& unit, const Request&,
                               std::function<void(LoadResult)> report) {
    context.Trace("first: load {} {}", EnumName(format), unit);
    context.After(context.profile.firstNetwork.loadSeconds, [this, format, unit, report] {
        // Fill is decided when the load ends, not when it begins. A phone that goes offline during
        // the wait gets the error, and one that comes back online in time can get an ad.
        if (context.HasFill(context.profile.firstNetwork, unit)) {
            context.Deliver(report, LoadResult{.ad = std::make_shared<StandInAd>(context, format, unit)});
        } else {
            context.Deliver(report, LoadResult{.error = NoFill(unit)});
        }
    });
}

std::shared_ptr<FirstNetworkKit::Banner> StandInFirstNetwork::CreateBanner(const std::string& unit, int width,
                                                                           int height, BannerPosition position) {
    // The size and position are only traced; the banner appears as a toast whatever they are.
    context.Trace("first: create Banner {} x {} at {}", width, height, EnumName(position));
    return std::make_shared<StandInBanner>(context, unit);
}
