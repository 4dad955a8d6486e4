#include "platform/reflection/TaggedMethod.h"

#include <algorithm>

namespace {
// In order of declaration. Filled before the program starts, and never changed.
std::vector<const TaggedMethod*>& DeclaredMethods() {
    static std::vector<const TaggedMethod*> methods;
    return methods;
}

std::string_view WithoutTemplateArguments(std::string_view spelling) {
    int depth = 0;
    while (spelling.ends_with('>') || (depth > 0 && !spelling.empty())) {
        depth += int(spelling.back() == '>') - int(spelling.back() == '<');
        spelling.remove_suffix(1);
    }
    return spelling;
}
}  // namespace

TaggedMethod::TaggedMethod(const Class& owner, std::string_view spelling, bool isVoid, std::vector<Parameter> declared,
                           Binder binder, std::vector<std::shared_ptr<const Attribute>> tags)
    : returnsVoid(isVoid),
      parameters(std::move(declared)),
      declaringClass(owner),
      bind(binder),
      attributes(std::move(tags)) {
    spelling.remove_suffix(1);
    isGeneric = spelling.ends_with('>');
    name = WithoutTemplateArguments(spelling);
    name.remove_prefix(name.rfind(':') + 1);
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
        found.insert(std::ranges::find_if(found, isOfBaseClass), method);
    }
    return found;
}
