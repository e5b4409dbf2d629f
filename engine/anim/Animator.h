#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Signal.h"
#include "engine/runtime/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // 0 at entry, 1 after one run; keeps growing (loops count up)
    float length = 0;          // seconds of one run at speed 1
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

// Parameters and a state machine driven by them. States advance by the scaled frame time times
// `speed` in LateUpdate, after the game's Update set the parameters; then at most one transition
// fires per frame, and it is instant. A trigger stays set until a transition uses it (or it is
// reset). Switching the animator off (or its object) forgets its state: it comes back in the
// default state with the default parameter values, as a freshly shown object should.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorController controller);

    // Called with the new state's name each time a state is entered (Play and transitions).
    Signal<const std::string&>& StateEntered() { return m_stateEntered; }

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The state table; replacing it starts over in its default state.
    void SetController(AnimatorController controller);
    const AnimatorController& controller() const { return m_controller; }
    bool hasController() const { return !m_controller.states.empty(); }

    // Parameters. An unknown name is logged once and ignored; a bool may be set as a trigger
    // and a trigger as a bool (the same flag), other type mismatches are logged and ignored.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at a normalized time; an unknown state is logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0);
    // Back to the default state with the default parameter values.
    void Rebind();

    const std::string& currentStateName() const { return m_current; }
    float normalizedTime() const { return m_normalizedTime; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int /*layer*/ = 0) const { return false; }

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Advances by `seconds` of game time at once (what LateUpdate does with the frame time).
    void Advance(float seconds);

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        double value;  // holds every int exactly
    };
    Value* FindValue(const std::string& name, const char* op);
    const Value* FindValue(const std::string& name) const;
    bool Holds(const AnimatorCondition& c) const;
    bool TryTransition();
    void Enter(const std::string& state, float normalizedTime);
    void WarnOnce(const std::string& message) const;

    AnimatorController m_controller;
    Signal<const std::string&> m_stateEntered;
    std::vector<Value> m_values;
    std::string m_current;
    float m_normalizedTime = 0;
    float m_speed = 1;
    bool m_resetOnEnable = false;
    mutable std::vector<std::string> m_warned;
};

}  // namespace engine
