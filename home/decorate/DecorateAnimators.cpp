/*
 * Builds an animator controller with an Idle state plus one state per trigger, where setting a
 * trigger moves the animator to the state of the same name.
 */
#include "home/decorate/DecorateAnimators.h"

namespace ostrivo {

engine::AnimatorController TriggerStates(const std::vector<std::string>& triggers, const std::string& startIn) {
    engine::AnimatorController c;
    c.states.push_back({"Idle", 1, true});
    for (const std::string& trigger : triggers) {
        c.parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0});
        c.states.push_back({trigger, 1, true});
        engine::AnimatorTransition t;
        t.to = trigger;
        t.conditions = {{trigger, engine::AnimatorConditionMode::If, 0}};
        c.transitions.push_back(t);
    }
    // Without startIn the animator rests in Idle.
    c.defaultState = startIn.empty() ? "Idle" : startIn;
    return c;
}

}  // namespace ostrivo
