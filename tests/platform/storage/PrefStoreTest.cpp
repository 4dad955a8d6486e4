/*
 * Checks that a preference store keeps a whole save through damaged files, failing disks and
 * killed processes. Tests write pairs of values that belong together, then open the same folder
 * again to see which pair survived. A store saves on its own thread and at the latest when it is
 * destroyed, and only one may be open on a folder at a time.
 */
#include <atomic>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/core/Random.h"
#include "platform/storage/PrefStore.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Works for a number of steps, then fails every one; a failing write leaves half a file.
class FailingDisk final : public Disk {
public:
    explicit FailingDisk(std::atomic<int>& steps) : goodSteps(steps) {}

private:
    // Takes its step with half the text on disk and writes the whole only if that step is good.
    void Write(const fs::path& file, std::string_view text) override {
        Disk::Write(file, text.substr(0, text.size() / 2));
        TakeStep();
        Disk::Write(file, text);
    }
    void Sync(const fs::path&) override { TakeStep(); }
    void Rename(const fs::path& from, const fs::path& to) override {
        TakeStep();
        Disk::Rename(from, to);
    }
    void TakeStep() {
        // The count goes on falling below zero, so later steps fail too until a test sets it anew.
        if (goodSteps-- <= 0) throw std::runtime_error("the disk is full");
    }

    std::atomic<int>& goodSteps;
};

class Store : public GameTest {
protected:
    std::unique_ptr<PrefStore> Open(std::unique_ptr<Disk> disk = std::make_unique<Disk>()) {
        return std::make_unique<PrefStore>(
            save.Path(), [this](const std::string&) { ++warnings; }, std::move(disk));
    }

    // Two values that must only ever be saved together.
    static void Buy(PrefStore& store, int purchase) {
        store.Set("Paid", std::to_string(purchase));
        store.Set("Level", purchase);
    }

    // Which purchase the next launch finds; -1 for none or half of one.
    int SavedPurchase() {
        // Needs the folder to itself, so a store opened earlier must be gone. In Buy(*Open(), 1)
        // it is, since the temporary is destroyed at the end of that statement.
        const auto store = Open();
        const int* level = std::get_if<int>(store->Find("Level"));
        const std::string* paid = std::get_if<std::string>(store->Find("Paid"));
        return level && paid && *paid == std::to_string(*level) ? *level : -1;
    }

    // The writer has its own thread; the bound only keeps a failure from hanging.
    bool EventuallySaves(std::string_view text) const {
        for (int tries = 0; tries < 6000; ++tries) {
            if (ReadSmallFile(save.Path() / "prefs.json").value_or("").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    std::atomic<int> warnings = 0;
};

TEST_F(Store, WritesAChangeWithinASecondWithoutBeingAsked) {
    LaunchScene();
    Prefs::SetInt("First", 1);
    game.Step();
    Prefs::SetString("Second", "a \"quoted\" text");
    game.Wait(0.9);
    EXPECT_TRUE(EventuallySaves(R"("Second": "a \"quoted\" text")"));
}

TEST_F(Store, AValueOfTheWrongTypeReadsAsAbsent) {
    WriteSave(R"({"text": "5", "int": 5, "real": 1.5, "huge": 4294967296, "list": [1], "lowest": -2147483648})");
    LaunchScene();
    // 4294967296 is one more than 32 bits can hold, so it is refused rather than cut down to 0.
    for (const char* key : {"text", "real", "huge", "list"}) EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Prefs::GetString("int", "absent"), "absent");
    EXPECT_EQ(Prefs::GetInt("lowest"), std::numeric_limits<int>::min());
}

TEST_F(Store, SetsADamagedFileAsideAndGoesOnFromThePreviousOne) {
    Buy(*Open(), 1);
    Buy(*Open(), 2);
    const std::string damaged[] = {R"({"Level": 2, "Pa)", "", "[1]"};
    for (const std::string& text : damaged) {
        WriteSave(text);
        EXPECT_EQ(SavedPurchase(), 1) << text;
    }
    EXPECT_EQ(SavedPurchase(), 1);
    EXPECT_EQ(warnings, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadWholeFile(save.Path() / ("prefs.damaged-" + std::to_string(i + 1) + ".json")), damaged[i]);
    }
}

TEST_F(Store, LeavesAWholeSaveWhicheverStepOfTheDiskFails) {
    constexpr int kStepsOfASave = 8;
    for (int good = 0; good < kStepsOfASave; ++good) {
        Buy(*Open(), 1);
        warnings = 0;
        std::atomic<int> goodSteps = good;
        Buy(*Open(std::make_unique<FailingDisk>(goodSteps)), 2);
        // Step good + 1 is the one that fails. When only the eighth fails, the new save is already
        // in place and purchase 2 is found; with an earlier failure it must still be 1.
        EXPECT_EQ(SavedPurchase(), good == kStepsOfASave - 1 ? 2 : 1) << good;
        EXPECT_EQ(warnings, 1) << good;
    }
}

TEST_F(Store, ReportsAFullDiskOnceAndTriesAgainByItself) {
    std::atomic<int> goodSteps = 0;
    const auto store = Open(std::make_unique<FailingDisk>(goodSteps));
    for (int purchase = 1; purchase <= 3; ++purchase) {
        Buy(*store, purchase);
        store->Flush();
    }
    goodSteps = 100;
    // Nothing is set or flushed after the disk recovers, so only the store's own retry can write
    // purchase 3.
    EXPECT_TRUE(EventuallySaves(R"("Level": 3)"));
    EXPECT_EQ(warnings, 1);
}

TEST_F(Store, LeavesAWholeSaveWheneverTheProcessIsKilled) {
    Buy(*Open(), 0);
    RandomStream random(1);
    for (int kill = 0, saved = 0; kill < 200; ++kill) {
        // The parent has no store open here, as its threads would not live on in a forked child.
        // The child opens its own and loops until it is killed.
        const pid_t child = fork();
        if (child == 0) {
            const auto store = Open();
            for (int purchase = saved + 1;; ++purchase) {
                Buy(*store, purchase);
                store->EndFrame(purchase);
                std::this_thread::sleep_for(20us);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Index(15'000)));
        ::kill(child, SIGKILL);
        // The child must be gone before SavedPurchase opens its folder. A kill may come before
        // anything new is saved, so the number may stand still, but it must not fall; -1 would
        // mean no whole purchase.
        waitpid(child, nullptr, 0);

        const int before = std::exchange(saved, SavedPurchase());
        ASSERT_GE(saved, before) << "kill " << kill;
    }
    EXPECT_EQ(warnings, 0);
}

TEST_F(Store, RefusesASecondCopyOnTheSameFolder) {
    const auto first = Open();
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
}

}  // namespace
