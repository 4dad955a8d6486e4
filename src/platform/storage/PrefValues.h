#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The saved values, sorted by key. They are kept flat so that copying them over an earlier copy allocates nothing.
class PrefValues {
public:
    using Value = std::variant<int, std::string>;

    // Nothing unless the text is a JSON object. Members that are neither an int nor a text are left out.
    static std::optional<PrefValues> FromJson(std::string_view text);
    std::string ToJson() const;

    const Value* Find(std::string_view key) const;
    // Each answers whether anything changed.
    bool Set(std::string_view key, int value);
    bool Set(std::string_view key, std::string_view value);

private:
    struct Entry {
        std::string key;
        Value value;
    };

    Value& Slot(std::string_view key);

    std::vector<Entry> entries;
};
