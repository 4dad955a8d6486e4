/*
 * Keeps a list of the tagged methods, each of which enters itself on construction, and picks from
 * it those that an object has.
 */
#include "platform/reflection/TaggedMethod.h"

#include <algorithm>

namespace {
// In order of declaration. Filled before the program starts, and never changed.
std::vector<const TaggedMethod*>& DeclaredMethods() {
    static std::vector<const TaggedMethod*> methods;
    return methods;
}
}  // namespace

TaggedMethod::TaggedMethod(const Class& owner, Spelling spelling, bool isVoid, std::vector<Parameter> declared,
                           Binder binder, std::vector<std::shared_ptr<const Attribute>> tags)
    : name(spelling.signature),
      returnsVoid(isVoid),
      parameters(std::move(declared)),
      declaringClass(owner),
      bind(binder),
      attributes(std::move(tags)) {
    // A signature ending in "&Cheats::GiveCoins]" loses its bracket, then everything up to the
    // last colon, which leaves "GiveCoins".
    name.remove_suffix(1);
    name.remove_prefix(name.rfind(':') + 1);
    isGeneric = TypeName(spelling.constant).find("::" + std::string(name) + "<") != std::string::npos;
    DeclaredMethods().push_back(this);
}

std::vector<const TaggedMethod*> TaggedMethod::AllOf(Object& object) {
    std::vector<const TaggedMethod*> found;
    for (const TaggedMethod* method : DeclaredMethods()) {
        const Class& own = method->declaringClass;
        if (!own.hasInstance(object)) continue;
        const auto isOfBaseClass = [&](const TaggedMethod* other) {
            return &other->declaringClass != &own && other->declaringClass.catchesPointerOf(own);
        };
        // Going in before the first method of a base class puts derived classes first. Without
        // such a method it goes to the end, so one class keeps its order of declaration.
        found.insert(std::ranges::find_if(found, isOfBaseClass), method);
    }
    return found;
}
