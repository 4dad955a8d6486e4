#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/reflection/Delegate.h"

// The base of what a method can be tagged with.
struct Attribute {
    virtual ~Attribute() = default;
};

// An instance method that carries attributes. A class declares each with one static, in its own source file:
//
//     const TaggedMethod kGiveCoins = TaggedMethod::Of<&Cheats::GiveCoins>(KV_DevPanelAttribute("Cheats", "Coins"));
//
// All else is deduced from the pointer. For a private method, make the static a member of the class.
class TaggedMethod {
public:
    struct Parameter {
        const Type* type;
        bool byReference;
    };

    template <auto Method, std::derived_from<Attribute>... Attributes>
    static TaggedMethod Of(Attributes... attributes) {
        using Declared = Signature<decltype(Method)>;
        static_assert(!std::is_void_v<typename Declared::Class>, "only instance methods can be tagged");
        return TaggedMethod(ClassOf<typename Declared::Class>(), SpellingOf<Method>(),
                            std::is_void_v<typename Declared::Result>,
                            ParametersOf(static_cast<typename Declared::Parameters*>(nullptr)), &BindTo<Method>,
                            {std::make_shared<Attributes>(std::move(attributes))...});
    }

    // Those that the object's own class declares, then those of each base class in turn.
    static std::vector<const TaggedMethod*> AllOf(Object& object);

    TaggedMethod(const TaggedMethod&) = delete;
    TaggedMethod& operator=(const TaggedMethod&) = delete;

    // Its attributes of one class, in the order given.
    template <class T>
    std::vector<const T*> Tags() const {
        std::vector<const T*> found;
        for (const auto& attribute : attributes) {
            if (const T* tag = dynamic_cast<const T*>(attribute.get())) found.push_back(tag);
        }
        return found;
    }

    // Empty if no delegate can call the method: it takes several arguments, a reference or what cannot be copied.
    // Throws if the target is not of its class.
    Delegate Bind(Object& target) const { return bind(target); }

    std::string_view name;
    bool isGeneric;
    bool returnsVoid;
    std::vector<Parameter> parameters;

private:
    // Only a catch clause can tell at run time whether one class derives from another. It saves naming the bases.
    struct Class {
        bool (*hasInstance)(Object&);
        void (*throwPointer)();
        bool (*catchesPointerOf)(const Class&);
    };
    // How the compiler writes the method.
    struct Spelling {
        // Ends in "Method = &Class::Name]".
        std::string_view signature;
        // Of a type whose name holds the method's, with its template arguments if it has any.
        const std::type_info& constant;
    };
    using Binder = Delegate (*)(Object&);

    TaggedMethod(const Class& owner, Spelling spelling, bool isVoid, std::vector<Parameter> declared, Binder binder,
                 std::vector<std::shared_ptr<const Attribute>> tags);

    template <class T>
    static const Class& ClassOf() {
        static constexpr Class kClass{
            .hasInstance = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; },
            .throwPointer = [] { throw static_cast<T*>(nullptr); },
            .catchesPointerOf =
                [](const Class& other) {
                    try {
                        other.throwPointer();
                    } catch (T*) {
                        return true;
                    } catch (...) {
                    }
                    return false;
                }};
        return kClass;
    }

    template <auto Method>
    static auto SpellingOf() {
        return Spelling{__PRETTY_FUNCTION__, typeid(std::integral_constant<decltype(Method), Method>)};
    }

    template <class... Args>
    static std::vector<Parameter> ParametersOf(std::tuple<Args...>*) {
        return {Parameter{Type::Of<std::remove_cvref_t<Args>>(), std::is_reference_v<Args>}...};
    }

    template <auto Method>
    static Delegate BindTo([[maybe_unused]] Object& target) {
        using Declared = Signature<decltype(Method)>;
        if constexpr (kFitsDelegate<typename Declared::Parameters>) {
            return Delegate::Of<Method>(dynamic_cast<typename Declared::Class&>(target));
        } else {
            return {};
        }
    }

    const Class& declaringClass;
    Binder bind;
    std::vector<std::shared_ptr<const Attribute>> attributes;
};
