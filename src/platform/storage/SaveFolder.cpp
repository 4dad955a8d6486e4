/*
 * Loads and saves the preferences in a folder that stays locked for as long as this object lives.
 * Saving puts the last good text in the previous file before it replaces the current one. Loading
 * reads the current file and, when that is unusable, sets it aside and falls back on the previous
 * one. `lastGoodText` links the two, holding the text last loaded or saved with success.
 */
#include "platform/storage/SaveFolder.h"

#include <fmt/core.h>
#include <sys/file.h>

#include "platform/storage/OpenFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCurrent = "prefs.json";
constexpr std::string_view kPrevious = "prefs.previous.json";

std::optional<PrefValues> ReadValues(const fs::path& file) {
    const std::optional<std::string> text = ReadSmallFile(file);
    return text ? PrefValues::FromJson(*text) : std::nullopt;
}

}  // namespace

SaveFolder::SaveFolder(fs::path path, std::unique_ptr<Disk> saveDisk)
    : folder(fs::absolute(path)), disk(std::move(saveDisk)) {
    try {
        fs::create_directories(folder);
        lock = std::make_unique<OpenFile>(folder / "lock", O_RDWR | O_CREAT);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot use the save folder {}: {}", path.string(), error.code().message()));
    }
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (flock(lock->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("another copy of the game is using the save folder {}", path.string()));
    }
}

SaveFolder::~SaveFolder() = default;

SaveFolder::Loaded SaveFolder::Load(const SaveWarning& warn) {
    // symlink_status looks at the entry itself, so a link whose target is missing does not pass
    // for a first launch.
    if (!fs::exists(fs::symlink_status(folder / kCurrent))) return {};
    if (std::optional<PrefValues> values = ReadValues(folder / kCurrent)) {
        lastGoodText = values->ToJson();
        return {std::move(*values)};
    }

    const fs::path aside = SetAsideDamagedFile();
    const std::optional<PrefValues> previous = ReadValues(folder / kPrevious);
    warn(fmt::format("the save was damaged and is kept as {}; {}", aside.string(),
                     previous ? "going on from the one before it" : "starting afresh"));
    return {previous.value_or(PrefValues()), true};
}

// By a second name where possible: were prefs.json missing when the game was killed, it would pass for a first launch.
fs::path SaveFolder::SetAsideDamagedFile() const {
    fs::path aside;
    // The empty path lets the first round run; with numbers 1 and 2 taken, the loop ends at 3.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
        aside = folder / fmt::format("prefs.damaged-{}.json", number);
    }
    std::error_code linkError;
    fs::create_hard_link(folder / kCurrent, aside, linkError);
    // Renaming is the fallback where a hard link cannot be made.
    if (linkError) fs::rename(folder / kCurrent, aside);
    return aside;
}

void SaveFolder::Save(const PrefValues& values) {
    std::string text = values.ToJson();
    // Empty on a first launch and after a damaged load, when the previous file may be the only
    // good copy and must not be overwritten.
    if (!lastGoodText.empty()) disk->Replace(folder / kPrevious, lastGoodText);
    disk->Replace(folder / kCurrent, text);
    // Reached only if nothing above threw, so a failed save keeps the older text for the next try.
    lastGoodText = std::move(text);
}
