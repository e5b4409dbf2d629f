/*
 * Looks up texts by term in a table held in one shared state behind a mutex. The table is read on
 * first use: Get, CurrentLanguage and SetCurrentLanguage each take the lock, call LoadLocked if
 * nothing has been loaded yet, then read or change the state. Loading also resets the current
 * language to the device's, so Reload drops a language chosen through SetCurrentLanguage.
 */
#include "core/config/ScriptLocalization.h"

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/platform/DeviceInfo.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {
namespace {

// In the engine's numbering of system languages.
constexpr std::array<const char*, 43> kLanguageNames{
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",  "Catalan",       "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",   "Faroese",       "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian",  "Icelandic",     "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian",     "Polish",
    "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};
// The names are indexed by the enum's value, so these checks catch a shifted numbering: Hungarian
// must be entry 18 and Unknown the last, 42.
static_assert(static_cast<int>(engine::SystemLanguage::Unknown) == 42);
static_assert(static_cast<int>(engine::SystemLanguage::Hungarian) == 18);

using Texts = std::map<std::string, std::string, std::less<>>;  // language -> text

struct State {
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, Texts, std::less<>> terms;
    std::string language;
    std::set<std::string, std::less<>> reported;  // unknown terms already logged
};

State& TheState() {
    static State state;
    return state;
}

// The caller must hold the mutex. It is not recursive, so calling Get or Reload from here would
// lock it twice.
void LoadLocked(State& state) {
    // Set before anything can fail, so a missing or broken file is logged once and not read again
    // on every lookup; only Reload tries again.
    state.loaded = true;
    state.terms.clear();
    state.reported.clear();
    state.language = ScriptLocalization::LanguageName(static_cast<int>(engine::DeviceInfo::systemLanguage()));
    const std::optional<std::string> text = engine::Resources::LoadText(ScriptLocalization::TermsPath);
    if (!text) {
        engine::Log::Error(std::string("[Localization] no terms file \"") + ScriptLocalization::TermsPath + "\"");
        return;
    }
    const std::optional<engine::OrderedJson> json = engine::ParseJsonObject(*text);
    if (!json) {
        engine::Log::Error("[Localization] the terms file is not a JSON object; no texts");
        return;
    }
    for (const auto& [term, texts] : json->items()) {
        if (!texts.is_object()) {
            engine::Log::Error("[Localization] term \"" + term + "\" is not a table of texts; skipped");
            continue;
        }
        // Creates the entry even when no usable text follows, so such a term counts as known and
        // Get returns empty text without a warning.
        Texts& byLanguage = state.terms[term];
        for (const auto& [language, value] : texts.items()) {
            if (value.is_string()) {
                byLanguage[language] = value.get<std::string>();
            } else {
                engine::Log::Error("[Localization] term \"" + term + "\" has a " + language + " text that is not text");
            }
        }
    }
}

}  // namespace

std::string ScriptLocalization::LanguageName(int systemLanguage) {
    // 42 and numbers outside the table give "English"; 18 gives "Hungarian".
    if (systemLanguage < 0 || systemLanguage >= static_cast<int>(engine::SystemLanguage::Unknown)) return DefaultLanguage;
    return kLanguageNames[static_cast<std::size_t>(systemLanguage)];
}

std::string ScriptLocalization::Get(std::string_view term) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (!state.loaded) LoadLocked(state);
    const auto found = state.terms.find(term);
    if (found == state.terms.end()) {
        // emplace reports true only on the first insertion, so a term asked for every frame is
        // warned about once, until a reload clears the set.
        if (state.reported.emplace(term).second) {
            engine::Log::Warning("[Localization] unknown term \"" + std::string(term) + "\"");
        }
        return {};
    }
    const Texts& texts = found->second;
    // A text that is present but empty is returned as it is, without falling back to English.
    if (auto text = texts.find(state.language); text != texts.end()) return text->second;
    if (auto text = texts.find(DefaultLanguage); text != texts.end()) return text->second;
    return {};
}

std::string ScriptLocalization::CurrentLanguage() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (!state.loaded) LoadLocked(state);
    return state.language;
}

void ScriptLocalization::SetCurrentLanguage(std::string language) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // Load first: otherwise the first lookup would load later and overwrite the language set here
    // with the device's.
    if (!state.loaded) LoadLocked(state);
    state.language = std::move(language);
}

void ScriptLocalization::Reload() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    LoadLocked(state);
}

}  // namespace ostrivo
