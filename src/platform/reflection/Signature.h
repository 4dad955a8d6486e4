#pragma once

#include <tuple>

// Takes apart the type of a pointer to a function or to a method. `Class` is void for a function.
template <class Pointer>
struct Signature;

template <class R, class... Args, bool NoThrow>
struct Signature<R (*)(Args...) noexcept(NoThrow)> {
    using Class = void;
    using Result = R;
    using Parameters = std::tuple<Args...>;
};

template <class R, class C, class... Args, bool NoThrow>
struct Signature<R (C::*)(Args...) noexcept(NoThrow)> : Signature<R (*)(Args...)> {
    using Class = C;
};

template <class R, class C, class... Args, bool NoThrow>
struct Signature<R (C::*)(Args...) const noexcept(NoThrow)> : Signature<R (C::*)(Args...)> {};
