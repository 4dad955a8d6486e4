/*
 * Takes the start of the remote service through its stages: the dependency check with its retries,
 * the fetch, and the values read afterwards. The fixture launches the game, subscribes to both
 * announcements and only then starts the service, so no outcome is missed. A start that passes its
 * check goes on to the fetch by itself and then announces loaded or failed; one that runs out of
 * attempts announces nothing.
 */
#include "monetization/analytics/FirebaseManager.h"
#include "platform/core/Node.h"
#include "support/AdsTest.h"

namespace {

class Service : public AdsTest {
protected:
    // The launch comes first and drops earlier subscribers, so repeated calls within one test
    // still record each outcome once.
    void Initialize() {
        Launch();
        outcomes.clear();
        FirebaseManager::OnRemoteConfigDataLoad->AddUnowned([this] { outcomes.push_back("loaded"); });
        FirebaseManager::OnRemoteConfigDataFailed->AddUnowned([this] { outcomes.push_back("failed"); });
        FirebaseManager::Initialize();
    }

    Texts outcomes;
};

TEST_F(Service, MakesThreeAttemptsInRealTimeAndCanBeStartedAgain) {
    using enum KitProfile::Check;
    // Each attempt uses up one entry: three for the first start, two for the second.
    kits.service.checks = {Missing, Cancelled, Fails, Missing, Available};
    Initialize();
    // A call during a running start changes nothing; the log below still shows a single set of
    // three attempts.
    FirebaseManager::Initialize();
    // Game time stands still from here, so the retries can only come about on real time.
    Time::SetScale(0);
    game.Wait(6);
    EXPECT_EQ(calls.size(), 2u);
    game.Wait(10);
    EXPECT_THAT(Logged("Firebase "), ElementsAre("initialization attempt 1/3 failed with dependency status: Missing.",
                                                 "initialization attempt 2/3 was cancelled.",
                                                 "initialization attempt 3/3 failed: the check broke off",
                                                 "failed to initialize after 3 attempts."));
    EXPECT_THAT(outcomes, IsEmpty());

    FirebaseManager::Initialize();
    EventsTracker::Instance->GetNode().Destroy();  // The start goes on without its component, which is on this node.
    game.Wait(4);
    EXPECT_THAT(game.LogLines(), Contains("Firebase initialized successfully on attempt 2."));
    EXPECT_THAT(outcomes, ElementsAre("loaded"));
}

TEST_F(Service, DoesNothingWithoutItsComponent) {
    LaunchScene();
    FirebaseManager::Initialize();
    game.Wait(1);
    EXPECT_FALSE(FirebaseManager::hasInitialized);
}

TEST_F(Service, AnnouncesTheOutcomeOfTheFetch) {
    using enum KitProfile::Fetch;
    // A fetch of 14 seconds is still in time and one of 60 is given up, both within the 16 seconds
    // waited. Even a failed fetch leaves the service initialized.
    const struct {
        KitProfile::Fetch fetch;
        double seconds;
        const char *outcome, *line;
    } cases[] = {{NewValues, 14, "loaded", "New Remote Config values fetched and activated."},
                 {NothingNew, 0, "loaded", "Remote Config completed with cached or already-activated values."},
                 {Cancelled, 0, "failed", "Remote Config configuration or fetch was cancelled."},
                 {NewValues, 60, "failed", "Remote Config configuration or fetch failed: the fetch timed out"}};
    for (const auto& [fetch, seconds, outcome, line] : cases) {
        kits.service.fetch = fetch;
        kits.service.fetchSeconds = seconds;
        Initialize();
        game.Wait(16);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_EQ(game.LogLines().back(), line);
        EXPECT_TRUE(FirebaseManager::hasInitialized);
    }
}

TEST_F(Service, CountsASubscriberThatThrowsAsAFailedFetch) {
    Initialize();
    // Added after the recording listener, so "loaded" is noted before the throw brings on "failed"
    // as well. The exception also surfaces from the wait as a playtest failure.
    FirebaseManager::OnRemoteConfigDataLoad->AddUnowned([] { throw std::runtime_error("thrown on purpose"); });
    EXPECT_THROW(game.Wait(1), PlaytestFailure);
    EXPECT_THAT(outcomes, ElementsAre("loaded", "failed"));
}

TEST_F(Service, AnswersRemoteValuesOrElseTheDefault) {
    kits.remoteValues = {{"json", "{}"}, {"empty", ""}, {"number", "2.5"}, {"switch", "true"}};
    Initialize();
    // Until the fetch is through, both getters answer with the default, and only the JSON one logs
    // it.
    EXPECT_EQ(FirebaseManager::GetRemoteConfigJsonValue("json", "default"), "default");
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue("number", 7), 7);
    EXPECT_THAT(game.LogLines(),
                ElementsAre("Remote Config is not initialized. Returning default value for key: json"));

    game.Wait(1);
    Forget();
    EXPECT_EQ(FirebaseManager::GetRemoteConfigJsonValue("json", "default"), "{}");
    EXPECT_EQ(FirebaseManager::GetRemoteConfigJsonValue("empty", "default"), "default");
    EXPECT_EQ(FirebaseManager::GetRemoteConfigJsonValue("absent", "default"), "default");
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue("number", 0.0f), 2.5f);
    EXPECT_TRUE(FirebaseManager::GetRemoteConfigValue("switch", false));
    // The typed getter stays silent here too, so two lookups of "absent" leave a single line in
    // the log.
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue("absent", 7), 7);
    EXPECT_THAT(game.LogLines(), ElementsAre("Remote Config JSON Found for key: json", "{}",
                                             "Remote Config JSON is empty for key: empty",
                                             "Remote Config key not found or not remote value: absent"));
}

}  // namespace
