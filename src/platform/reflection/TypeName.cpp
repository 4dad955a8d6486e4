/*
 * Makes readable type names, falling back on the raw name if demangling fails.
 */
#include "platform/reflection/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from the first '<' ignores colons in template arguments: "a::Box<b::C>" gives
    // "Box<b::C>".
    return name.substr(name.rfind(':', name.find('<')) + 1);
}
