/*
 * Each shortcut makes a getter and a setter around a raw pointer to the object, passes them to a
 * TweenManager factory, and sends the new handle through Targeted, which attaches the object's
 * key, alive check and name. Concepts decide by member functions which types a call accepts, and a
 * macro generates the accessors for vec3 members. Nothing is read from the object when a shortcut
 * is called; the start value is read when the tween starts. Since the accessors keep the address,
 * the object must not be moved or copied elsewhere in memory while its tween lives.
 */
#pragma once
// The DO... calls: thin tweens over an object's own getters and setters. Any type with the
// members a call needs works (transforms, rect transforms, images, texts, canvas groups,
// materials). Each tween takes the object as its target, so Kill(&object) and
// IsTweening(&object) find it.
//
// Engine objects (anything with an `anchor()` that reads empty once destroyed) take their tweens
// with them: the tween is killed silently before it would write into a destroyed object. Another
// type can declare, in its own namespace, `TweenTargetInfo TweenTargetOf(const Type&)` with an
// alive check; without either, the caller kills the object's tweens before it goes.
#include "engine/tween/TweenManager.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What Targeted needs to know about an object. `key` is the address that Kill and IsTweening are
// asked about. Both functions may be empty: an empty `name` is not set at all, and an empty
// `alive` is passed on as it is.
struct TweenTargetInfo {
    const void* key = nullptr;
    std::function<bool()> alive;
    std::function<std::string()> name;  // names the object when a callback of its tween fails
};

// Satisfied when anchor() returns something whose `object`, reached through ->, can be compared
// with null. A type that lacks any part of this gets no compile error; it takes the plain branch
// in TweenTargetOf.
template <class T>
concept HasAnchor = requires(const T& t) {
    { t.anchor()->object != nullptr } -> std::convertible_to<bool>;
};

// The default. Targeted calls this name unqualified, so argument-dependent lookup also finds an
// overload in the type's own namespace, and a non-template overload for exactly that type wins.
// One written for a base class does not: for a derived object this template is the closer match.
template <class T>
TweenTargetInfo TweenTargetOf(const T& target) {
    if constexpr (HasAnchor<T>) {
        // The lambdas hold their own copy of the anchor, so they can ask whether the object still
        // exists without touching the object itself.
        auto anchor = target.anchor();
        const T* object = &target;
        return {object, [anchor] { return anchor->object != nullptr; },
                [anchor, object]() -> std::string {
                    // Has to come first: once the anchor is empty, `object` points to a destroyed
                    // object and must not be dereferenced.
                    if (!anchor->object) return {};
                    // A component is known by its game object's name.
                    if constexpr (requires { object->gameObject()->name(); }) {
                        // A component whose gameObject() is null falls through to its own name.
                        // That last return is compiled for every anchored type, so each of them
                        // needs a name().
                        if (const auto* owner = object->gameObject()) return owner->name();
                    }
                    return object->name();
                }};
    } else {
        return {&target, {}, {}};
    }
}

// Tested on a non-const T&, so the getter need not be const. The setter only has to accept a vec3;
// its return type does not matter. The concepts below follow the same pattern with other members.
template <class T>
concept HasPosition = requires(T& t, glm::vec3 v) {
    { t.position() } -> std::convertible_to<glm::vec3>;
    t.SetPosition(v);
};
template <class T>
concept HasLocalPosition = requires(T& t, glm::vec3 v) {
    { t.localPosition() } -> std::convertible_to<glm::vec3>;
    t.SetLocalPosition(v);
};
template <class T>
concept HasEulerAngles = requires(T& t, glm::vec3 v) {
    { t.eulerAngles() } -> std::convertible_to<glm::vec3>;
    t.SetEulerAngles(v);
};
template <class T>
concept HasLocalEulerAngles = requires(T& t, glm::vec3 v) {
    { t.localEulerAngles() } -> std::convertible_to<glm::vec3>;
    t.SetLocalEulerAngles(v);
};
template <class T>
concept HasLocalScale = requires(T& t, glm::vec3 v) {
    { t.localScale() } -> std::convertible_to<glm::vec3>;
    t.SetLocalScale(v);
};
// The colour must convert to a vec4. A glm::vec3 colour does not, so a type that has only that is
// refused by DOFade.
template <class T>
concept HasColor = requires(T& t, glm::vec4 c) {
    { t.color() } -> std::convertible_to<glm::vec4>;
    t.SetColor(c);
};
template <class T>
concept HasAlpha = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept HasSizeDelta = requires(T& t, glm::vec2 v) {
    { t.sizeDelta() } -> std::convertible_to<glm::vec2>;
    t.SetSizeDelta(v);
};

namespace detail {

void SetTargetName(const TweenRef& tween, std::function<std::string()> name);

// Returns the same handle type it was given, so a Tweener<glm::vec3> can still be chained with
// calls such as SetRotateMode. The key is the address of the object seen as T; with multiple
// inheritance a pointer to one of its bases can differ, and Kill would then not match.
template <class Handle, class T>
Handle Targeted(Handle tween, const T& target) {
    TweenTargetInfo info = TweenTargetOf(target);
    tween.SetTarget(info.key, std::move(info.alive));
    if (info.name) SetTargetName(tween, std::move(info.name));
    return tween;
}

// A vector member as a tween value, through the object's getter and setter.
#define OSTRIVO_TWEEN_MEMBER(Name, Get, Set)                                                         \
    template <class T>                                                                               \
    auto Name##Getter(T* t) {                                                                        \
        return [t] { return glm::vec3(t->Get()); };                                                  \
    }                                                                                                \
    template <class T>                                                                               \
    auto Name##Setter(T* t) {                                                                        \
        return [t](const glm::vec3& v) { t->Set(v); };                                               \
    }                                                                                                \
    template <class T>                                                                               \
    auto Name##AxisGetter(T* t, int axis) {                                                          \
        return [t, axis] { return glm::vec3(t->Get())[axis]; };                                      \
    }                                                                                                \
    template <class T>                                                                               \
    auto Name##AxisSetter(T* t, int axis) {                                                          \
        return [t, axis](const float& value) {                                                       \
            glm::vec3 v = t->Get();                                                                  \
            v[axis] = value;                                                                         \
            t->Set(v);                                                                               \
        };                                                                                           \
    }

// Each line generates four templates, for example PositionGetter, PositionSetter,
// PositionAxisGetter and PositionAxisSetter. They are instantiated only when used, so a type needs
// only the members its calls touch. The axis setter reads the whole vector again on each write and
// replaces one component: with a position of (1, 2, 3), writing 5 to axis 1 stores (1, 5, 3).
// Tweens on different axes of one object can therefore run together.
OSTRIVO_TWEEN_MEMBER(Position, position, SetPosition)
OSTRIVO_TWEEN_MEMBER(LocalPosition, localPosition, SetLocalPosition)
OSTRIVO_TWEEN_MEMBER(Euler, eulerAngles, SetEulerAngles)
OSTRIVO_TWEEN_MEMBER(LocalEuler, localEulerAngles, SetLocalEulerAngles)
OSTRIVO_TWEEN_MEMBER(LocalScale, localScale, SetLocalScale)
#undef OSTRIVO_TWEEN_MEMBER

}  // namespace detail

// Moves, world or local, all axes or one.
template <HasPosition T>
Tweener<glm::vec3> DOMove(TweenManager& m, T& t, glm::vec3 end, float duration) {
    // `end` is fixed now but the start is not: if the object moves during the tween's delay, the
    // move begins from the new place.
    return detail::Targeted(m.To<glm::vec3>(detail::PositionGetter(&t), detail::PositionSetter(&t), end, duration), t);
}
// Changes x only; y and z are written back as they stand at that moment. Of two tweens on the same
// axis, the one advanced later in the pass decides what is seen, and passes go in the order the
// tweens were made.
template <HasPosition T>
Tweener<float> DOMoveX(TweenManager& m, T& t, float end, float duration) {
    return detail::Targeted(m.To<float>(detail::PositionAxisGetter(&t, 0), detail::PositionAxisSetter(&t, 0), end, duration), t);
}
// Axis 1 is y, by glm's component index.
template <HasPosition T>
Tweener<float> DOMoveY(TweenManager& m, T& t, float end, float duration) {
    return detail::Targeted(m.To<float>(detail::PositionAxisGetter(&t, 1), detail::PositionAxisSetter(&t, 1), end, duration), t);
}
// Axis 2 is z.
template <HasPosition T>
Tweener<float> DOMoveZ(TweenManager& m, T& t, float end, float duration) {
    return detail::Targeted(m.To<float>(detail::PositionAxisGetter(&t, 2), detail::PositionAxisSetter(&t, 2), end, duration), t);
}
template <HasLocalPosition T>
Tweener<glm::vec3> DOLocalMove(TweenManager& m, T& t, glm::vec3 end, float duration) {
    // Reads and writes through the local pair only, so a type without position() and SetPosition()
    // can use it.
    return detail::Targeted(
        m.To<glm::vec3>(detail::LocalPositionGetter(&t), detail::LocalPositionSetter(&t), end, duration), t);
}
template <HasLocalPosition T>
Tweener<float> DOLocalMoveX(TweenManager& m, T& t, float end, float duration) {
    // As in the world version, the other two local components are read fresh for each write.
    return detail::Targeted(
        m.To<float>(detail::LocalPositionAxisGetter(&t, 0), detail::LocalPositionAxisSetter(&t, 0), end, duration), t);
}
template <HasLocalPosition T>
Tweener<float> DOLocalMoveY(TweenManager& m, T& t, float end, float duration) {
    return detail::Targeted(
        m.To<float>(detail::LocalPositionAxisGetter(&t, 1), detail::LocalPositionAxisSetter(&t, 1), end, duration), t);
}
template <HasLocalPosition T>
Tweener<float> DOLocalMoveZ(TweenManager& m, T& t, float end, float duration) {
    return detail::Targeted(
        m.To<float>(detail::LocalPositionAxisGetter(&t, 2), detail::LocalPositionAxisSetter(&t, 2), end, duration), t);
}

// Local scale, per axis or the same on all three.
template <HasLocalScale T>
Tweener<glm::vec3> DOScale(TweenManager& m, T& t, glm::vec3 end, float duration) {
    return detail::Targeted(m.To<glm::vec3>(detail::LocalScaleGetter(&t), detail::LocalScaleSetter(&t), end, duration), t);
}
// Only the end is uniform. From a scale of (1, 2, 4) with an `end` of 2, the tween heads for (2,
// 2, 2), each axis from its own start. The vec3 overload attaches the target, so it is not done
// again here.
template <HasLocalScale T>
Tweener<glm::vec3> DOScale(TweenManager& m, T& t, float end, float duration) {
    return DOScale(m, t, glm::vec3(end), duration);
}

// Euler angles in degrees. Fast turns the short way; FastBeyond360 goes through the exact values,
// so (0, 0, 360) relative with incremental loops spins for ever.
template <HasEulerAngles T>
Tweener<glm::vec3> DORotate(TweenManager& m, T& t, glm::vec3 end, float duration, RotateMode mode = RotateMode::Fast) {
    // The mode is set after the tween has been created, but still in time: a new tween waits in
    // the manager's pending list until the next pass.
    return detail::Targeted(m.To<glm::vec3>(detail::EulerGetter(&t), detail::EulerSetter(&t), end, duration), t)
        .SetRotateMode(mode);
}
template <HasLocalEulerAngles T>
Tweener<glm::vec3> DOLocalRotate(TweenManager& m, T& t, glm::vec3 end, float duration,
                                 RotateMode mode = RotateMode::Fast) {
    // `end` is in the terms of localEulerAngles(), whereas DORotate works with eulerAngles().
    return detail::Targeted(m.To<glm::vec3>(detail::LocalEulerGetter(&t), detail::LocalEulerSetter(&t), end, duration), t)
        .SetRotateMode(mode);
}

// Alpha of anything with a colour (image, text, material) or an alpha (canvas group).
template <class T>
    requires HasColor<T> || HasAlpha<T>
Tweener<float> DOFade(TweenManager& m, T& t, float endAlpha, float duration) {
    T* p = &t;
    // Alpha is tested first, so a type that has both an alpha and a colour fades through SetAlpha
    // and its colour is left alone.
    if constexpr (HasAlpha<T>) {
        return detail::Targeted(
            m.To<float>([p] { return static_cast<float>(p->alpha()); }, [p](const float& a) { p->SetAlpha(a); },
                        endAlpha, duration),
            t);
    } else {
        return detail::Targeted(m.To<float>([p] { return glm::vec4(p->color()).a; },
                                            [p](const float& a) {
                                                // The colour is read again on each write, so a
                                                // change of red, green or blue during the fade is
                                                // kept. With (1, 0, 0, 1) and a value of 0.25, this
                                                // stores (1, 0, 0, 0.25).
                                                glm::vec4 c = p->color();
                                                c.a = a;
                                                p->SetColor(c);
                                            },
                                            endAlpha, duration),
                                t);
    }
}

// Rect sizes.
template <HasSizeDelta T>
Tweener<glm::vec2> DOSizeDelta(TweenManager& m, T& t, glm::vec2 end, float duration) {
    // The lambdas capture this pointer, not the reference parameter, so they stay valid after the
    // function returns for as long as the object does.
    T* p = &t;
    return detail::Targeted(m.To<glm::vec2>([p] { return glm::vec2(p->sizeDelta()); },
                                            [p](const glm::vec2& s) { p->SetSizeDelta(s); }, end, duration),
                            t);
}
template <HasSizeDelta T>
Tweener<float> DOWidth(TweenManager& m, T& t, float end, float duration) {
    T* p = &t;
    return detail::Targeted(m.To<float>([p] { return glm::vec2(p->sizeDelta()).x; },
                                        [p](const float& w) {
                                            // The height is taken from the current size each time:
                                            // (200, 50) with a width of 300 becomes (300, 50), and
                                            // a separate change of height is not undone.
                                            glm::vec2 s = p->sizeDelta();
                                            s.x = w;
                                            p->SetSizeDelta(s);
                                        },
                                        end, duration),
                            t);
}

// Paths from where the object stands through the waypoints.
template <HasPosition T>
Tween DOPath(TweenManager& m, T& t, std::vector<glm::vec3> waypoints, float duration, const PathOptions& options = {}) {
    // The list must not include the starting point, since the position read at the start supplies
    // it. An empty list logs a warning in TweenManager::Path but still yields a tween, so the
    // handle can be chained as usual.
    return detail::Targeted(
        m.Path(detail::PositionGetter(&t), detail::PositionSetter(&t), std::move(waypoints), duration, options), t);
}
// Waypoints are passed to SetLocalPosition, so they must be in the same space as localPosition().
template <HasLocalPosition T>
Tween DOLocalPath(TweenManager& m, T& t, std::vector<glm::vec3> waypoints, float duration,
                  const PathOptions& options = {}) {
    return detail::Targeted(m.Path(detail::LocalPositionGetter(&t), detail::LocalPositionSetter(&t),
                                   std::move(waypoints), duration, options),
                            t);
}

// Shakes and punches around the local values the object has when they start.
template <HasLocalPosition T>
Tween DOShakePosition(TweenManager& m, T& t, float duration, glm::vec3 strength, const ShakeOptions& options = {}) {
    // The centre is the local position when the shake starts, not when this is called. A shake
    // that starts while another is displacing the object takes the displaced position as its
    // centre and ends there, so start it from rest.
    return detail::Targeted(m.Shake<glm::vec3>(detail::LocalPositionGetter(&t), detail::LocalPositionSetter(&t),
                                               duration, strength, options),
                            t);
}
template <HasLocalEulerAngles T>
Tween DOShakeRotation(TweenManager& m, T& t, float duration, glm::vec3 strength, const ShakeOptions& options = {}) {
    // `strength` is given per Euler axis, in the units of localEulerAngles().
    return detail::Targeted(m.Shake<glm::vec3>(detail::LocalEulerGetter(&t), detail::LocalEulerSetter(&t), duration,
                                               strength, options),
                            t);
}
template <HasLocalScale T>
Tween DOShakeScale(TweenManager& m, T& t, float duration, glm::vec3 strength, const ShakeOptions& options = {}) {
    // Without a seed in `options`, each shake takes the next draw from the manager. The order in
    // which shakes are created therefore matters when a run has to be repeatable.
    return detail::Targeted(m.Shake<glm::vec3>(detail::LocalScaleGetter(&t), detail::LocalScaleSetter(&t), duration,
                                               strength, options),
                            t);
}
template <HasLocalPosition T>
Tween DOPunchPosition(TweenManager& m, T& t, glm::vec3 punch, float duration, const PunchOptions& options = {}) {
    // Here the vector comes before the duration, the reverse of the shake calls.
    return detail::Targeted(m.Punch<glm::vec3>(detail::LocalPositionGetter(&t), detail::LocalPositionSetter(&t),
                                               punch, duration, options),
                            t);
}
template <HasLocalEulerAngles T>
Tween DOPunchRotation(TweenManager& m, T& t, glm::vec3 punch, float duration, const PunchOptions& options = {}) {
    // The swing is applied to the three local Euler angles as one vec3, so a rotation tween
    // running on the same object writes the same value and competes with it.
    return detail::Targeted(
        m.Punch<glm::vec3>(detail::LocalEulerGetter(&t), detail::LocalEulerSetter(&t), punch, duration, options), t);
}
template <HasLocalScale T>
Tween DOPunchScale(TweenManager& m, T& t, glm::vec3 punch, float duration, const PunchOptions& options = {}) {
    // The scale read at the start is the centre and the value the punch ends on, so a scale other
    // than 1 is preserved.
    return detail::Targeted(
        m.Punch<glm::vec3>(detail::LocalScaleGetter(&t), detail::LocalScaleSetter(&t), punch, duration, options), t);
}

}  // namespace engine
