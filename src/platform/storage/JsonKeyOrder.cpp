/*
 * Notes the order of each object's keys during a parse, and prints values in that order
 * afterwards. Objects nest, so the keys being read collect in a stack of lists, and a finished
 * list is filed under the address of its object's members. Dump finds it again by that address.
 */
#include "platform/storage/JsonKeyOrder.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

namespace {

// Where the object's members live. Moving the object keeps them there.
const void* MembersOf(const nlohmann::json& object) { return &object.get_ref<const nlohmann::json::object_t&>(); }

}  // namespace

void JsonKeyOrder::ObjectBegins() { open.emplace_back(); }

void JsonKeyOrder::KeyRead(const std::string& key) { open.back().push_back(key); }

void JsonKeyOrder::ObjectEnds(const nlohmann::json& object) {
    std::vector<std::string> keys = std::move(open.back());
    open.pop_back();
    // A key written twice keeps the later value, at the place where it was first written.
    if (keys.size() != object.size()) {
        std::unordered_set<std::string> seen;
        std::erase_if(keys, [&](const std::string& key) { return !seen.insert(key).second; });
    }
    keysOf[MembersOf(object)] = std::move(keys);
}

std::string JsonKeyOrder::Dump(const nlohmann::json& value) const {
    std::string text;
    Append(value, text);
    return text;
}

void JsonKeyOrder::Append(const nlohmann::json& value, std::string& text) const {
    if (value.is_array()) {
        text += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) text += ',';
            Append(value[i], text);
        }
        text += ']';
        return;
    }
    if (!value.is_object()) {
        text += value.dump();
        return;
    }

    const auto written = keysOf.find(MembersOf(value));
    // A count that differs means the object has gained or lost members since the parse, so its
    // list no longer fits and the sorted order is used.
    const bool known = written != keysOf.end() && written->second.size() == value.size();
    text += '{';
    auto appendMember = [&](const std::string& key, const nlohmann::json& member) {
        // Only the first member finds the brace last: a member's value ends in a quote, a bracket,
        // a digit or a letter, even if its text holds a brace.
        if (text.back() != '{') text += ',';
        text += nlohmann::json(key).dump() + ':';
        Append(member, text);
    };
    if (known) {
        for (const std::string& key : written->second) appendMember(key, value.at(key));
    } else {
        for (const auto& [key, member] : value.items()) appendMember(key, member);
    }
    text += '}';
}
