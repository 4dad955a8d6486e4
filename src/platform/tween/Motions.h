#pragma once

#include <functional>
#include <variant>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

class Node;
class UiRect;

// What a tween changes. `Begin` reads the start value, and `Apply` writes the value for eased progress `t`, which may
// overshoot 0 to 1. Every plain pointer here leads to the tween's target or a part of it, and so outlives the tween.
namespace Motions {

// Exact at both ends.
template <class T>
T Between(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Of a sequence or a delayed call.
struct None {
    void Begin() {}
    void Apply(float) const {}
};

// In `jumps` arcs, or else straight.
struct Position {
    void Begin();
    void Apply(float t) const;

    Node* node;
    Vec3 to;
    float jumpHeight = 0;
    int jumps = 0;
    Vec3 from;
};

struct LocalAxis {
    void Begin();
    void Apply(float t) const;

    Node* node;
    int axis;
    float to, from;
};

struct Scale {
    void Begin();
    void Apply(float t) const;

    Node* node;
    Vec3 to, from;
};

struct Punch {
    void Begin();
    void Apply(float t) const;
    // The share of the punch at which the scale turns round for the `turn`th time.
    float Extreme(int turn) const;

    Node* node;
    Vec3 punch;
    int swings;
    float elasticity;
    Vec3 rest;
};

struct AnchoredY {
    void Begin();
    void Apply(float t) const;

    UiRect* rect;
    float to, from;
};

struct Alpha {
    void Begin() { from = color->a; }
    void Apply(float t) const { color->a = Between(from, to, t); }

    Color* color;
    float to, from;
};

struct MaterialFloat {
    void Begin();
    void Apply(float t) const;

    MaterialInstance material;
    PropertyId property;
    float to, from;
};

struct MaterialColor {
    void Begin();
    void Apply(float t) const;

    MaterialInstance material;
    PropertyId property;
    Color to, from;
};

template <class T>
struct Value {
    void Begin() { from = get(); }
    void Apply(float t) const { set(Between(from, to, t)); }

    std::function<T()> get;
    std::function<void(T)> set;
    T to, from;
};

}  // namespace Motions

using Motion = std::variant<Motions::None, Motions::Position, Motions::LocalAxis, Motions::Scale, Motions::Punch,
                            Motions::AnchoredY, Motions::Alpha, Motions::MaterialFloat, Motions::MaterialColor,
                            Motions::Value<float>, Motions::Value<Color>>;
