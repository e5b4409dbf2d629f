/*
 * Turns JSON text into a checked table of animator parameters, states and transitions. Load
 * fetches the text of a resource and hands it to Parse, which fills a fresh controller member by
 * member and gives up at the first problem. Parse judges the shape of the JSON; Validate, run as
 * its last step, judges the meaning, such as names that must refer to something. A controller that
 * Parse returns has therefore passed Validate, while a table built in code has those guarantees
 * once its builder calls Validate. Errors travel upward as text that names the place, and Load
 * writes them to the log.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Matching is exact and case-sensitive, so "Bool" is unknown. The empty result lets Parse quote
// the offending word in its error.
std::optional<AnimatorParameterType> ParseType(const std::string& s) {
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(const std::string& s) {
    if (s == "if") return AnimatorConditionMode::If;
    if (s == "ifNot") return AnimatorConditionMode::IfNot;
    if (s == "greater") return AnimatorConditionMode::Greater;
    if (s == "less") return AnimatorConditionMode::Less;
    if (s == "equals") return AnimatorConditionMode::Equals;
    if (s == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Validate compares the answers of IsFlag and IsFlagMode, so a new parameter type or mode has to
// be sorted into the matching group in both.
bool IsFlag(AnimatorParameterType t) { return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger; }
bool IsFlagMode(AnimatorConditionMode m) { return m == AnimatorConditionMode::If || m == AnimatorConditionMode::IfNot; }

// Reads an optional member of the wanted JSON kind; a member of the wrong kind is an error.
template <class T>
bool Read(const json& obj, const char* key, T& out, std::string& error, const std::string& where) {
    auto it = obj.find(key);
    // An absent or null member leaves `out` untouched, so whatever the caller put there beforehand
    // serves as the default.
    if (it == obj.end() || it->is_null()) return true;
    try {
        // The conversion throws on a mismatch such as text where a number is wanted; the catch
        // turns that into an error message, so the exception stays inside this function.
        out = it->get<T>();
        return true;
    } catch (const json::exception&) {
        error = where + ": '" + key + "' has the wrong type";
        return false;
    }
}

}  // namespace

// Linear search that returns the first match. The pointer refers into the vector, so adding or
// removing parameters can leave it dangling.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Returns at the first problem found. Names are checked before the transitions, so by the time
// conditions are looked up each name stands for exactly one parameter or state.
std::string AnimatorController::Validate() const {
    std::set<std::string> names;
    for (const auto& p : parameters) {
        if (p.name.empty()) return "a parameter has no name";
        if (!names.insert(p.name).second) return "parameter '" + p.name + "' is declared twice";
        if (!std::isfinite(p.defaultValue)) return "parameter '" + p.name + "' has a bad default";
        // Defaults are stored as float whatever the type, so an int has to be whole and within 2
        // to the 24th, the range in which a float holds each whole number exactly. A default of
        // 2.5 fails because its floor is 2.
        if (p.type == AnimatorParameterType::Int &&
            (p.defaultValue != std::floor(p.defaultValue) || std::abs(p.defaultValue) > 16777216.0f))
            return "parameter '" + p.name + "' needs a whole default";
    }
    // Emptied between the two passes, so a state may share its name with a parameter.
    names.clear();
    for (const auto& s : states) {
        if (s.name.empty()) return "a state has no name";
        if (!names.insert(s.name).second) return "state '" + s.name + "' is declared twice";
        // The negated comparison also catches NaN, which a plain `duration <= 0` would let
        // through; infinity is left to isfinite.
        if (!(s.duration > 0) || !std::isfinite(s.duration)) return "state '" + s.name + "' needs a positive duration";
        // Zero and negative speeds pass; just NaN and infinity are refused.
        if (!std::isfinite(s.speed)) return "state '" + s.name + "' has a bad speed";
    }
    if (!defaultState.empty() && !FindState(defaultState)) return "default state '" + defaultState + "' is not a state";
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        // Gives messages such as "transition 2 (any -> Closed)", with the index counted from zero.
        const std::string where = "transition " + std::to_string(i) + " (" + (t.from.empty() ? "any" : t.from) + " -> " + t.to + ")";
        if (!t.from.empty() && !FindState(t.from)) return where + ": no state '" + t.from + "'";
        if (!FindState(t.to)) return where + ": no state '" + t.to + "'";
        if (t.conditions.empty() && !t.exitTime) return where + ": needs a condition or an exit time";
        // The test before this one accepts an exit time alone. For an any-state transition that is
        // not enough, so it is refused here even when it has one.
        if (t.from.empty() && t.conditions.empty()) return where + ": an any-state transition needs a condition";
        // Exit times above 1 are accepted; zero is too.
        if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0)) return where + ": bad exit time";
        for (const auto& c : t.conditions) {
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (!p) return where + ": no parameter '" + c.parameter + "'";
            // Refuses both mismatches: "greater" on a bool, and "if" on a float. Number modes fit
            // float and int alike.
            if (IsFlag(p->type) != IsFlagMode(c.mode)) return where + ": condition does not fit the type of '" + c.parameter + "'";
            if (p->type == AnimatorParameterType::Trigger && c.mode == AnimatorConditionMode::IfNot)
                return where + ": a trigger can only be tested with 'if'";
        }
    }
    return {};
}

// On failure the half-filled controller is dropped and `error` holds the reason. On success
// `error` ends up empty, whatever it held before.
std::optional<AnimatorController> AnimatorController::Parse(const std::string& text, std::string& error) {
    // With exceptions switched off, malformed text yields a discarded value, which has to be
    // tested before anything else is asked of the document.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the top level must be an object";
        return std::nullopt;
    }
    AnimatorController c;
    // Returns null just for an absent key. An explicit JSON null comes back as a value and then
    // fails the caller's array test, unlike in Read, where null counts as absent. The pointer
    // refers into `doc`, which outlives its uses here.
    auto list = [&](const char* key) -> const json* {
        auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        return &*it;
    };
    if (const json* params = list("parameters")) {
        if (!params->is_array()) {
            error = "'parameters' must be a list";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < params->size(); ++i) {
            const json& p = (*params)[i];
            const std::string where = "parameters[" + std::to_string(i) + "]";
            if (!p.is_object()) {
                error = where + " must be an object";
                return std::nullopt;
            }
            AnimatorParameter out;
            // A parameter without a type is a bool.
            std::string type = "bool";
            // The `||` chain stops at the first failing Read, so its message is the one that is
            // reported.
            if (!Read(p, "name", out.name, error, where) || !Read(p, "type", type, error, where)) return std::nullopt;
            auto t = ParseType(type);
            if (!t) {
                error = where + ": unknown type '" + type + "'";
                return std::nullopt;
            }
            out.type = *t;
            // Read by hand because two JSON kinds are allowed: true becomes 1, false 0, and a
            // number is taken as it is, whichever type the parameter has.
            if (auto it = p.find("default"); it != p.end() && !it->is_null()) {
                if (it->is_boolean()) out.defaultValue = it->get<bool>() ? 1.0f : 0.0f;
                else if (it->is_number()) out.defaultValue = it->get<float>();
                else {
                    error = where + ": 'default' has the wrong type";
                    return std::nullopt;
                }
            }
            c.parameters.push_back(std::move(out));
        }
    }
    if (const json* states = list("states")) {
        if (!states->is_array()) {
            error = "'states' must be a list";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            const std::string where = "states[" + std::to_string(i) + "]";
            if (!s.is_object()) {
                error = where + " must be an object";
                return std::nullopt;
            }
            AnimatorState out;
            if (!Read(s, "name", out.name, error, where) || !Read(s, "duration", out.duration, error, where) ||
                !Read(s, "loop", out.loop, error, where) || !Read(s, "speed", out.speed, error, where))
                return std::nullopt;
            c.states.push_back(std::move(out));
        }
    }
    // Whether this names a real state is settled by Validate at the end.
    if (!Read(doc, "defaultState", c.defaultState, error, "controller")) return std::nullopt;
    if (const json* transitions = list("transitions")) {
        if (!transitions->is_array()) {
            error = "'transitions' must be a list";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const json& t = (*transitions)[i];
            const std::string where = "transitions[" + std::to_string(i) + "]";
            if (!t.is_object()) {
                error = where + " must be an object";
                return std::nullopt;
            }
            AnimatorTransition out;
            // Just a holding place for Read. The value is copied into the optional when the key is
            // present and not null, so a missing exit time stays unset, while -1 written in the
            // file reaches Validate and is refused.
            float exitTime = -1;
            if (!Read(t, "from", out.from, error, where) || !Read(t, "to", out.to, error, where) ||
                !Read(t, "exitTime", exitTime, error, where) ||
                !Read(t, "canTransitionToSelf", out.canTransitionToSelf, error, where))
                return std::nullopt;
            // Only the source is translated. An absent `from` means the same as "any", whereas
            // "any" in `to` is looked up as a state name.
            if (out.from == "any") out.from.clear();
            // Indexing a const JSON object requires the key to exist, so `contains` has to be
            // asked first.
            if (t.contains("exitTime") && !t["exitTime"].is_null()) out.exitTime = exitTime;
            if (auto it = t.find("conditions"); it != t.end()) {
                if (!it->is_array()) {
                    error = where + ": 'conditions' must be a list";
                    return std::nullopt;
                }
                for (const json& cj : *it) {
                    if (!cj.is_object()) {
                        error = where + ": a condition must be an object";
                        return std::nullopt;
                    }
                    AnimatorCondition cond;
                    // A bool or trigger condition can leave out its mode. A float or int one
                    // cannot, since "if" does not fit those types.
                    std::string mode = "if";
                    if (!Read(cj, "parameter", cond.parameter, error, where) || !Read(cj, "mode", mode, error, where) ||
                        !Read(cj, "threshold", cond.threshold, error, where))
                        return std::nullopt;
                    auto m = ParseMode(mode);
                    if (!m) {
                        error = where + ": unknown mode '" + mode + "'";
                        return std::nullopt;
                    }
                    cond.mode = *m;
                    out.conditions.push_back(std::move(cond));
                }
            }
            c.transitions.push_back(std::move(out));
        }
    }
    // Runs once all lists are read, so the order of keys in the file does not matter to the
    // references between them.
    error = c.Validate();
    if (!error.empty()) return std::nullopt;
    return c;
}

std::optional<AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Error("animator controller '" + resourcePath + "' not found");
        return std::nullopt;
    }
    std::string error;
    auto c = Parse(*text, error);
    if (!c) Log::Error("animator controller '" + resourcePath + "': " + error);
    return c;
}

}  // namespace engine
