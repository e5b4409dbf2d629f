#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

// How a transition condition compares its parameter. If / IfNot test a bool or trigger; the
// others compare a float or int parameter with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds for one run at speed 1
    bool loop = false;
    float speed = 1;
};

// A transition is instant. It fires when every condition holds and, with an exit time, once the
// source state's normalized time has reached it. `from` empty means any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;  // only matters for any-state transitions
};

// The state table of an animator: parameters, states and transitions, in code or from a JSON
// file:
//   { "parameters": [ {"name": "Open", "type": "trigger"}, {"name": "Move", "type": "float", "default": 0} ],
//     "states": [ {"name": "Closed", "duration": 1, "loop": true}, {"name": "Opening", "duration": 0.5} ],
//     "defaultState": "Closed",
//     "transitions": [ {"from": "Closed", "to": "Opening", "conditions": [ {"parameter": "Open", "mode": "if"} ]},
//                      {"from": "Opening", "to": "Closed", "exitTime": 1},
//                      {"from": "any", "to": "Closed", "conditions": [ {"parameter": "Move", "mode": "less", "threshold": 0} ]} ] }
// Types: "bool", "float", "int", "trigger". Modes: "if", "ifNot", "greater", "less", "equals", "notEqual".
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorParameter* FindParameter(const std::string& name) const;
    const AnimatorState* FindState(const std::string& name) const;
    // Empty when the table is sound; otherwise what is wrong with it.
    std::string Validate() const;

    // Parses the JSON form; on failure returns nothing and says why in `error`.
    static std::optional<AnimatorController> Parse(const std::string& json, std::string& error);
    // Reads and parses a resource ("Animators/Barrier"); failures are logged with the path.
    static std::optional<AnimatorController> Load(const std::string& resourcePath);
};

}  // namespace engine
