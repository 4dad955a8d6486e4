#pragma once

#include <any>
#include <utility>

#include "platform/core/Object.h"
#include "platform/reflection/Signature.h"
#include "platform/reflection/Type.h"

// Whether a delegate can call something with this tuple of parameters.
template <class Parameters>
inline constexpr bool kFitsDelegate = std::tuple_size_v<Parameters> == 0;
template <class T>
inline constexpr bool kFitsDelegate<std::tuple<T>> = !std::is_reference_v<T> && std::is_copy_constructible_v<T>;

// A function, or a method with its target, that takes one argument or none. Unlike a std::function it knows its
// parameter's type and can be compared: two are equal when target and method are the same.
class Delegate {
public:
    // Empty.
    Delegate() = default;

    template <auto Callee>
    static Delegate Of() {
        return Delegate(KindOf<Callee>(), nullptr);
    }

    template <auto Callee>
    static Delegate Of(typename Signature<decltype(Callee)>::Class& target) {
        Delegate delegate(KindOf<Callee>(), &target);
        if constexpr (std::is_convertible_v<decltype(&target), Object*>) delegate.engineObject = target.GetHandle();
        return delegate;
    }

    explicit operator bool() const { return kind != nullptr; }
    // Null when it takes nothing.
    const Type* ParameterType() const { return kind->parameterType; }
    // Never, unless the target is a node or a component.
    bool TargetIsDestroyed() const { return engineObject != Handle{} && !Handles::Resolve(engineObject); }
    // Throws std::bad_any_cast for an argument that is not of the parameter's very type.
    void Invoke(const std::any& argument) const { kind->call(target, argument); }

    friend bool operator==(const Delegate&, const Delegate&) = default;

private:
    // One for each function or method.
    struct Kind {
        const Type* parameterType;
        void (*call)(void* target, const std::any& argument);
    };

    Delegate(const Kind& calleeKind, void* object) : kind(&calleeKind), target(object) {}

    template <auto Callee>
    static const Kind& KindOf() {
        using Parameters = typename Signature<decltype(Callee)>::Parameters;
        static_assert(kFitsDelegate<Parameters>);
        if constexpr (std::tuple_size_v<Parameters> == 0) {
            static const Kind kind{nullptr, [](void* object, const std::any&) { Call<Callee>(object); }};
            return kind;
        } else {
            using Parameter = std::tuple_element_t<0, Parameters>;
            static const Kind kind{Type::Of<Parameter>(), [](void* object, const std::any& argument) {
                                       Call<Callee>(object, std::any_cast<Parameter>(argument));
                                   }};
            return kind;
        }
    }

    template <auto Callee>
    static void Call([[maybe_unused]] void* object, auto... argument) {
        using Class = typename Signature<decltype(Callee)>::Class;
        if constexpr (std::is_void_v<Class>) {
            Callee(std::move(argument)...);
        } else {
            (static_cast<Class*>(object)->*Callee)(std::move(argument)...);
        }
    }

    const Kind* kind = nullptr;
    void* target = nullptr;
    Handle engineObject;
};
