/*
 * A pair of group and object ids that serves as a key in hash maps. Equality and hash both use the
 * same two strings, so equal keys hash alike.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace KV_DevPanel::ButtonActions {

// Names a row of the developer panel. Letter case counts.
class ButtonActionKey {
public:
    ButtonActionKey() = default;
    ButtonActionKey(std::string group, std::string object) : groupId(std::move(group)), objectId(std::move(object)) {}

    const std::string& GroupId() const { return groupId; }
    const std::string& ObjectId() const { return objectId; }

    bool Equals(const ButtonActionKey& other) const { return *this == other; }
    std::string ToString() const { return groupId + "/" + objectId; }
    std::int32_t GetHashCode() const {
        constexpr std::uint32_t kSeed = 17, kFactor = 31;
        const std::hash<std::string> hashOf;
        // Unsigned arithmetic wraps on overflow, and the cast keeps the low 32 bits. Only the
        // group's hash is multiplied, so swapping the ids normally changes the result.
        return std::int32_t((kSeed * kFactor + hashOf(groupId)) * kFactor + hashOf(objectId));
    }

    friend bool operator==(const ButtonActionKey&, const ButtonActionKey&) = default;

    struct Hash {
        // Widening through uint32_t avoids sign extension: -1 becomes 4294967295.
        std::size_t operator()(const ButtonActionKey& key) const { return std::uint32_t(key.GetHashCode()); }
    };

private:
    std::string groupId, objectId;
};

}  // namespace KV_DevPanel::ButtonActions
