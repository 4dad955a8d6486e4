#pragma once

#include <any>
#include <span>
#include <string>
#include <type_traits>

#include "platform/reflection/EnumNames.h"
#include "platform/reflection/TypeName.h"

// A type, at run time. There is one for each, so they are compared by address.
struct Type {
    template <class T>
    static const Type* Of();

    std::string Name() const { return id == typeid(std::string) ? "std::string" : TypeName(id); }
    bool IsEnum() const { return enumValue != nullptr; }

    const std::type_info& id;
    // Of an enumeration: its members, and the value that a member's number stands for.
    std::span<const Enumerator> enumerators;
    std::any (*enumValue)(int number) = nullptr;
};

template <class T>
const Type* Type::Of() {
    if constexpr (std::is_enum_v<T>) {
        static const Type type{typeid(T), kEnumerators<T>, [](int number) { return std::any(T(number)); }};
        return &type;
    } else {
        static const Type type{typeid(T)};
        return &type;
    }
}
