#pragma once
#include <string>
#include <string_view>

namespace ostrivo {

// Localized texts by term. The terms file ("Localization/terms" among the resources) maps each
// term to its text per language, languages named as the engine names them ("English",
// "French"...). The current language is the desktop's (its locale), English when unknown. A
// term without a text in the current language gives its English text; an unknown term gives
// empty text (callers keep their own default then). Texts are returned as written: right-to-left
// languages have no texts in the file and fall back to English.
class ScriptLocalization {
public:
    static constexpr const char* TermsPath = "Localization/terms";
    static constexpr const char* DefaultLanguage = "English";

    static std::string Get(std::string_view term);

    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string language);
    // Reads the terms file again and takes the desktop's language again.
    static void Reload();
    // The engine's name of a system language (by its number); "English" for Unknown.
    static std::string LanguageName(int systemLanguage);

    static std::string LOADING() { return Get("LOADING"); }
    static std::string FAILED() { return Get("FAILED"); }
    static std::string SUCCESS() { return Get("SUCCESS"); }
    static std::string WRITE_YOUR_FEEDBACK() { return Get("WRITE_YOUR_FEEDBACK"); }
    static std::string THANKS_FOR_REVIEW() { return Get("THANKS_FOR_REVIEW"); }
    static std::string NO_ADS_AVAILABLE() { return Get("NO_ADS_AVAILABLE"); }
    static std::string ON() { return Get("ON"); }
    static std::string OFF() { return Get("OFF"); }
    static std::string LOGIN_FAILED() { return Get("LOGIN_FAILED"); }
    static std::string NOTICE_LOGIN_FAILED() { return Get("NOTICE_LOGIN_FAILED"); }
    static std::string SONG_UNLOCKED() { return Get("SONG_UNLOCKED"); }
    static std::string STAR() { return Get("STAR"); }
    static std::string COIN() { return Get("COIN"); }
};

}  // namespace ostrivo
