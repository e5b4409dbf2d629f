/*
 * Runs a table-driven state machine: each advance moves the current state's normalized time on,
 * then looks for one transition that may fire. Parameters live in m_values as doubles whatever
 * their type; setters write them, Holds tests them, and a transition clears the triggers it used.
 * Rebind, Play and transitions all go through Enter, which calls listeners before it returns, so
 * the animator's own state has to be complete by then. A controller has to be set first, as
 * parameters and states both come from it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Bools and triggers are both stored as 0 or 1; they differ in that a transition clears the
// triggers among its conditions.
bool IsFlag(AnimatorParameterType t) { return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger; }

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator(AnimatorController controller) { SetController(std::move(controller)); }

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

void Animator::OnEnable() {
    if (m_resetOnEnable) {
        // Set by OnDisable alone, so the first enable keeps what was set up before it, such as a
        // state chosen with Play.
        m_resetOnEnable = false;
        Rebind();
    }
}

void Animator::OnDisable() { m_resetOnEnable = true; }

void Animator::SetController(AnimatorController controller) {
    // Checked before anything is touched: a refused controller leaves the current one running with
    // its values.
    if (std::string error = controller.Validate(); !error.empty()) {
        Log::Error("Animator '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': controller refused: " + error);
        return;
    }
    m_controller = std::move(controller);
    // Warnings are remembered per controller, so a name missing from the new one is logged again.
    m_warned.clear();
    Rebind();
}

void Animator::Rebind() {
    m_values.clear();
    // The values are in place before Enter, because a listener may read or set parameters.
    for (const auto& p : m_controller.parameters) m_values.push_back({p.name, p.type, p.defaultValue});
    m_current.clear();
    m_normalizedTime = 0;
    if (m_controller.states.empty()) return;
    // Without a named default, the first state in the table is used.
    const std::string& first = m_controller.defaultState.empty() ? m_controller.states.front().name : m_controller.defaultState;
    Enter(first, 0);
}

void Animator::WarnOnce(const std::string& message) const {
    // Compares the whole text, so one missing parameter is logged once for SetBool and once more
    // for SetFloat. The list is mutable because the const getters warn too.
    if (std::find(m_warned.begin(), m_warned.end(), message) != m_warned.end()) return;
    m_warned.push_back(message);
    const std::string who = gameObject() ? gameObject()->name() : std::string("?");
    Log::Warning("Animator '" + who + "': " + message);
}

Animator::Value* Animator::FindValue(const std::string& name, const char* op) {
    for (auto& v : m_values) {
        // Points into m_values, so it is valid only until the next Rebind.
        if (v.name == name) return &v;
    }
    WarnOnce(std::string(op) + ": parameter '" + name + "' does not exist");
    return nullptr;
}

const Animator::Value* Animator::FindValue(const std::string& name) const {
    for (const auto& v : m_values) {
        if (v.name == name) return &v;
    }
    WarnOnce("parameter '" + name + "' does not exist");
    return nullptr;
}

bool Animator::HasParameter(const std::string& name) const {
    return std::any_of(m_values.begin(), m_values.end(), [&](const Value& v) { return v.name == name; });
}

void Animator::SetBool(const std::string& name, bool value) {
    Value* v = FindValue(name, "SetBool");
    if (!v) return;
    if (!IsFlag(v->type)) {
        WarnOnce("SetBool: parameter '" + name + "' is a " + TypeName(v->type));
        return;
    }
    v->value = value ? 1.0 : 0.0;
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = FindValue(name);
    // Reading a parameter of another type gives false without a log line, unlike SetBool; the
    // float and integer getters give 0 in the same way.
    return v && IsFlag(v->type) && v->value != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    Value* v = FindValue(name, "SetFloat");
    if (!v) return;
    if (v->type != AnimatorParameterType::Float) {
        WarnOnce("SetFloat: parameter '" + name + "' is a " + TypeName(v->type));
        return;
    }
    v->value = value;
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = FindValue(name);
    return v && v->type == AnimatorParameterType::Float ? static_cast<float>(v->value) : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    Value* v = FindValue(name, "SetInteger");
    if (!v) return;
    if (v->type != AnimatorParameterType::Int) {
        WarnOnce("SetInteger: parameter '" + name + "' is a " + TypeName(v->type));
        return;
    }
    v->value = value;
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = FindValue(name);
    return v && v->type == AnimatorParameterType::Int ? static_cast<int>(v->value) : 0;
}

void Animator::SetTrigger(const std::string& name) {
    Value* v = FindValue(name, "SetTrigger");
    if (!v) return;
    if (!IsFlag(v->type)) {
        WarnOnce("SetTrigger: parameter '" + name + "' is a " + TypeName(v->type));
        return;
    }
    v->value = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    Value* v = FindValue(name, "ResetTrigger");
    // A parameter that is not a flag is left alone without a warning.
    if (v && IsFlag(v->type)) v->value = 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!m_controller.FindState(state)) {
        WarnOnce("Play: state '" + state + "' does not exist");
        return;
    }
    // Entering the state already playing restarts it and notifies listeners again. Transitions are
    // not tried until the next Advance.
    Enter(state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    info.name = m_current;
    info.normalizedTime = m_normalizedTime;
    if (const AnimatorState* s = m_controller.FindState(m_current)) {
        info.length = s->duration;
        info.loop = s->loop;
    }
    return info;
}

void Animator::Advance(float seconds) {
    const AnimatorState* s = m_controller.FindState(m_current);
    if (!s) return;
    // Half a second at speed 1 in a 2 s state adds 0.25. The value is not wrapped for loops, so an
    // exit time of 1.5 means halfway through the second run.
    m_normalizedTime += seconds * m_speed * s->speed / s->duration;
    TryTransition();
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value* v = nullptr;
    for (const auto& value : m_values) {
        if (value.name == c.parameter) v = &value;
    }
    // A condition on a missing parameter fails in every mode, IfNot included, and does not warn.
    if (!v) return false;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v->value != 0;
        case AnimatorConditionMode::IfNot: return v->value == 0;
        case AnimatorConditionMode::Greater: return v->value > c.threshold;
        case AnimatorConditionMode::Less: return v->value < c.threshold;
        // Ints are held exactly, so comparing them exactly is sound.
        case AnimatorConditionMode::Equals: return v->value == c.threshold;
        case AnimatorConditionMode::NotEqual: return v->value != c.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    // Any-state transitions first, then those of the current state, each in table order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : m_controller.transitions) {
            const bool anyState = t.from.empty();
            // Pass 0 takes the transitions with an empty `from`, pass 1 the others.
            if (anyState != (pass == 0)) continue;
            if (!anyState && t.from != m_current) continue;
            // Without this, an any-state transition whose conditions stay true would re-enter its
            // own state on every advance.
            if (anyState && t.to == m_current && !t.canTransitionToSelf) continue;
            if (t.exitTime && m_normalizedTime < *t.exitTime) continue;
            // An empty condition list counts as met, so such a transition fires on its exit time
            // alone, or at once if it has none.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); }))
                continue;
            // Triggers are used up only once the whole transition is certain to fire, so a failed
            // candidate leaves them set for later ones. Clearing comes before Enter, so a trigger
            // set again by a listener survives.
            for (const AnimatorCondition& c : t.conditions) {
                for (auto& v : m_values) {
                    if (v.name == c.parameter && v.type == AnimatorParameterType::Trigger) v.value = 0;
                }
            }
            const std::string to = t.to;  // a listener may replace the controller
            Enter(to, 0);
            // Leaves both loops right after Enter, since a listener that replaced the controller
            // has also replaced the table being walked.
            return true;
        }
    }
    return false;
}

void Animator::Enter(const std::string& state, float normalizedTime) {
    m_current = state;
    m_normalizedTime = normalizedTime;
    // Listeners get a copy of the name: one of them may call Play or SetController, which changes
    // m_current and possibly the string `state` refers to.
    const std::string name = state;
    Engine::Guarded(gameObject(), [&] { m_stateEntered.Invoke(name); });
}

}  // namespace engine
