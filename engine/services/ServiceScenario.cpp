#include "engine/services/ServiceScenario.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The kind decides both what Check accepts and which reader may fetch the key. A new kind needs a
// case in Check, or its values are refused as "has an unknown kind".
enum class Kind { Seconds, Amount, Bool, Choice, Text, Int, OptionalInt, BoolList, Values };

// One row of the table. The fallback goes into the scenario without passing Check, so it has to
// suit the kind itself; choices matter only for Kind::Choice.
struct KeySpec {
    const char* section;
    const char* key;
    Kind kind;
    Json fallback;
    std::vector<std::string> choices;
};

// Built once and never changed afterwards, so the KeySpec pointers given out by FindSpec stay
// valid. Adding a row here is enough for a key to be accepted, defaulted and readable.
const std::vector<KeySpec>& Schema() {
    static const std::vector<KeySpec> schema = [] {
        std::vector<KeySpec> s;
        auto add = [&](const char* section, const char* key, Kind kind, Json fallback,
                       std::vector<std::string> choices = {}) {
            s.push_back({section, key, kind, std::move(fallback), std::move(choices)});
        };
        // A new section belongs in this list too, or setting its "thread" is rejected as an
        // unknown key.
        for (const char* section : {"analytics", "remoteConfig", "attribution", "mediation", "interstitial", "rewarded",
                                    "banner", "appOpen", "consent", "notifications", "review", "device"}) {
            add(section, "thread", Kind::Bool, false);
        }
        add("analytics", "dependencies", Kind::Choice, "available", {"available", "unavailable", "never"});
        add("analytics", "delaySeconds", Kind::Seconds, 0.1);

        add("remoteConfig", "outcome", Kind::Choice, "success", {"success", "failure", "canceled", "never"});
        add("remoteConfig", "delaySeconds", Kind::Seconds, 0.5);
        add("remoteConfig", "values", Kind::Values, Json::object());

        add("attribution", "deferredDeepLink", Kind::Text, "");

        add("mediation", "initOutcome", Kind::Choice, "success", {"success", "never"});
        add("mediation", "initDelaySeconds", Kind::Seconds, 0.5);

        for (const char* format : {"interstitial", "rewarded"}) {
            // The default is a single true rather than a list; BoolList turns it into a list of
            // one when it is read.
            add(format, "fill", Kind::BoolList, true);
            add(format, "loadDelaySeconds", Kind::Seconds, 0.5);
            add(format, "showOutcome", Kind::Choice, "success", {"success", "failure"});
            add(format, "showSeconds", Kind::Seconds, 2.0);
            add(format, "revenue", Kind::Amount, 0.001);
            add(format, "currency", Kind::Text, "USD");
            add(format, "clicked", Kind::Bool, false);
        }
        add("rewarded", "autoLoad", Kind::Bool, true);
        add("rewarded", "reward", Kind::Choice, "beforeClose", {"beforeClose", "afterClose", "none"});
        add("rewarded", "rewardDelaySeconds", Kind::Seconds, 0.05);

        add("banner", "fill", Kind::BoolList, true);
        add("banner", "loadDelaySeconds", Kind::Seconds, 0.5);
        add("banner", "revenue", Kind::Amount, 0.0001);
        add("banner", "currency", Kind::Text, "USD");
        add("banner", "clicked", Kind::Bool, false);

        add("appOpen", "initDelaySeconds", Kind::Seconds, 0.2);
        add("appOpen", "fill", Kind::BoolList, true);
        add("appOpen", "loadDelaySeconds", Kind::Seconds, 1.0);
        add("appOpen", "showOutcome", Kind::Choice, "success", {"success", "failure"});
        add("appOpen", "showSeconds", Kind::Seconds, 2.0);
        add("appOpen", "revenueMicros", Kind::Int, 1000);
        add("appOpen", "currency", Kind::Text, "USD");

        add("consent", "required", Kind::Bool, true);
        add("consent", "outcome", Kind::Choice, "obtained", {"obtained", "refused", "failed"});
        add("consent", "delaySeconds", Kind::Seconds, 0.3);
        add("consent", "formAvailable", Kind::Bool, true);
        add("consent", "formDelaySeconds", Kind::Seconds, 0.1);
        add("consent", "showSeconds", Kind::Seconds, 1.0);

        add("notifications", "permission", Kind::Choice, "granted", {"granted", "denied"});
        add("notifications", "permissionDelaySeconds", Kind::Seconds, 0.2);
        // Null is a real value here and reads back as an empty optional, so 0 can still be given
        // as an id.
        add("notifications", "openedById", Kind::OptionalInt, nullptr);

        add("review", "requestOutcome", Kind::Choice, "success", {"success", "failure"});
        add("review", "requestDelaySeconds", Kind::Seconds, 0.3);
        add("review", "launchOutcome", Kind::Choice, "success", {"success", "failure"});
        add("review", "launchDelaySeconds", Kind::Seconds, 1.0);

        add("device", "network", Kind::Choice, "wifi", {"wifi", "mobile", "none"});
        add("device", "sdkInt", Kind::Int, 34);
        add("device", "networkCountryIso", Kind::Text, "");
        add("device", "packageName", Kind::Text, "com.kestrane.ostrivo");
        add("device", "deviceModel", Kind::Text, "desktop");
        add("device", "permissions", Kind::Choice, "granted", {"granted", "denied"});
        add("device", "permissionDelaySeconds", Kind::Seconds, 0.2);
        return s;
    }();
    return schema;
}

// Null means the pair is not in the table; input checking reports that as an error, the typed
// readers as a throw.
const KeySpec* FindSpec(std::string_view section, std::string_view key) {
    for (const KeySpec& spec : Schema()) {
        if (section == spec.section && key == spec.key) return &spec;
    }
    return nullptr;
}

// A section is known only through its rows, so one without any key would be refused.
bool KnownSection(std::string_view section) {
    for (const KeySpec& spec : Schema()) {
        if (section == spec.section) return true;
    }
    return false;
}

// JSON text cannot spell infinity or NaN, but a value built in code and given to FromJson can hold
// them. The is_number test comes first because get would throw on a text.
bool IsFiniteNumber(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// Empty when `value` suits `spec`, else what is wrong with it.
std::string Check(const KeySpec& spec, const Json& value) {
    switch (spec.kind) {
        case Kind::Seconds:
            // Zero passes, and so does a whole number such as 2; -0.1 does not.
            if (!IsFiniteNumber(value) || value.get<double>() < 0) return "must be a number of seconds, 0 or more";
            return {};
        case Kind::Amount:
            if (!IsFiniteNumber(value) || value.get<double>() < 0) return "must be a number, 0 or more";
            return {};
        case Kind::Bool:
            return value.is_boolean() ? std::string() : "must be true or false";
        case Kind::Text:
            return value.is_string() ? std::string() : "must be a text";
        case Kind::Int:
            // The stored number type counts, not the value: 34 passes, 34.0 is a floating-point
            // number and is refused.
            return value.is_number_integer() ? std::string() : "must be a whole number";
        case Kind::OptionalInt:
            return (value.is_null() || value.is_number_integer()) ? std::string() : "must be a whole number or null";
        case Kind::Choice: {
            // A value that is not a text falls through to the same message as an unknown choice.
            // For review.launchOutcome set to "ok" it reads: must be one of success, failure (got
            // "ok").
            if (value.is_string()) {
                for (const std::string& choice : spec.choices) {
                    if (value.get_ref<const std::string&>() == choice) return {};
                }
            }
            std::string list;
            for (const std::string& choice : spec.choices) list += (list.empty() ? "" : ", ") + choice;
            return "must be one of " + list + " (got " + value.dump() + ")";
        }
        case Kind::BoolList:
            if (value.is_boolean()) return {};
            // An empty list is refused because the last entry is the one that repeats, and there
            // would be none.
            if (value.is_array() && !value.empty()) {
                for (const Json& item : value) {
                    if (!item.is_boolean()) return "must be true, false or a non-empty list of them";
                }
                return {};
            }
            return "must be true, false or a non-empty list of them";
        case Kind::Values:
            if (!value.is_object()) return "must be an object of key to text, number or true/false";
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!(it->is_string() || IsFiniteNumber(*it) || it->is_boolean())) {
                    // The leading dot tells FromJson that the message goes on with the key's path
                    // instead of starting a sentence.
                    return "." + it.key() + " must be a text, a number or true/false";
                }
            }
            return {};
    }
    return "has an unknown kind";
}

// Shared by the typed readers. The kind must match exactly, and stored values are either table
// defaults or have passed Check, so the reader's get finds the JSON type it expects.
const Json& Lookup(const Json& values, std::string_view section, std::string_view key, Kind kind) {
    const KeySpec* spec = FindSpec(section, key);
    if (!spec || spec->kind != kind) {
        throw std::logic_error("services scenario has no such key: " + std::string(section) + "." + std::string(key));
    }
    // at cannot miss here: the constructor stored every row, and input replaces values but never
    // removes them.
    return values.at(std::string(section)).at(std::string(key));
}

}  // namespace

ServiceScenario::ServiceScenario() : m_values(Json::object()) {
    for (const KeySpec& spec : Schema()) m_values[spec.section][spec.key] = spec.fallback;
}

std::optional<ServiceScenario> ServiceScenario::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "services scenario: must be a JSON object";
        return std::nullopt;
    }
    // Starting from the defaults is what makes every key optional: {"review": {"launchOutcome":
    // "failure"}} changes that one value and leaves launchDelaySeconds at 1.0. The first problem
    // ends the loop, and the half-filled copy is dropped.
    ServiceScenario scenario;
    for (auto section = json.begin(); section != json.end(); ++section) {
        if (!KnownSection(section.key())) {
            error = "services scenario: unknown section \"" + section.key() + "\"";
            return std::nullopt;
        }
        if (!section->is_object()) {
            error = "services scenario: " + section.key() + " must be an object";
            return std::nullopt;
        }
        for (auto item = section->begin(); item != section->end(); ++item) {
            const KeySpec* spec = FindSpec(section.key(), item.key());
            if (!spec) {
                error = "services scenario: unknown key " + section.key() + "." + item.key();
                return std::nullopt;
            }
            std::string problem = Check(*spec, *item);
            if (!problem.empty()) {
                // The space is left out before a path: "remoteConfig.values" plus ".Speed must be
                // a text, a number or true/false" gives one key path, while other messages follow
                // as separate words.
                error = "services scenario: " + section.key() + "." + item.key() + (problem[0] == '.' ? "" : " ") + problem;
                return std::nullopt;
            }
            // The value is replaced as a whole; lists and objects are not merged with the default.
            scenario.m_values[section.key()][item.key()] = *item;
        }
    }
    return scenario;
}

std::optional<ServiceScenario> ServiceScenario::Parse(std::string_view text, std::string& error) {
    // With exceptions off, a syntax error yields a discarded value, which has to be tested before
    // anything else uses it.
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        error = "services scenario: not valid JSON";
        return std::nullopt;
    }
    return FromJson(json, error);
}

std::optional<ServiceScenario> ServiceScenario::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (std::error_code ec = FileSystem::Default().ReadFile(file, text)) {
        error = "services scenario: cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::optional<ServiceScenario> scenario = Parse(text, error);
    // Parse does not know where its text came from, so the file is added here; the read error
    // above already names it.
    if (!scenario) error += " (" + file.string() + ")";
    return scenario;
}

double ServiceScenario::Number(std::string_view section, std::string_view key) const {
    const KeySpec* spec = FindSpec(section, key);
    // Number serves both Seconds and Amount, so the key's own kind is looked up first. An unknown
    // key or another kind ends as Seconds, and Lookup then throws: appOpen.revenueMicros is an Int
    // and has to be read with Integer.
    Kind kind = spec && spec->kind == Kind::Amount ? Kind::Amount : Kind::Seconds;
    return Lookup(m_values, section, key, kind).get<double>();
}

bool ServiceScenario::Bool(std::string_view section, std::string_view key) const {
    return Lookup(m_values, section, key, Kind::Bool).get<bool>();
}

std::string ServiceScenario::Text(std::string_view section, std::string_view key) const {
    const KeySpec* spec = FindSpec(section, key);
    // A Choice reads as plain text, already known to be one of its choices.
    Kind kind = spec && spec->kind == Kind::Choice ? Kind::Choice : Kind::Text;
    return Lookup(m_values, section, key, kind).get<std::string>();
}

std::optional<std::int64_t> ServiceScenario::Integer(std::string_view section, std::string_view key) const {
    const KeySpec* spec = FindSpec(section, key);
    Kind kind = spec && spec->kind == Kind::OptionalInt ? Kind::OptionalInt : Kind::Int;
    const Json& value = Lookup(m_values, section, key, kind);
    // Only an OptionalInt can be null here, so for an Int key the result always holds a value.
    if (value.is_null()) return std::nullopt;
    return value.get<std::int64_t>();
}

std::vector<bool> ServiceScenario::BoolList(std::string_view section, std::string_view key) const {
    const Json& value = Lookup(m_values, section, key, Kind::BoolList);
    // A single true or false becomes a list of one, so callers handle just one form and the result
    // is never empty.
    if (value.is_boolean()) return {value.get<bool>()};
    std::vector<bool> out;
    for (const Json& item : value) out.push_back(item.get<bool>());
    return out;
}

// Does not check the kind, and is the only reader by key for Kind::Values, which the typed ones
// refuse. The reference points into this scenario and must not outlive it.
const Json& ServiceScenario::Raw(std::string_view section, std::string_view key) const {
    const KeySpec* spec = FindSpec(section, key);
    if (!spec) throw std::logic_error("services scenario has no such key: " + std::string(section) + "." + std::string(key));
    return m_values.at(std::string(section)).at(std::string(key));
}

}  // namespace engine
