#pragma once
#include <string>
#include <string_view>

namespace engine {

// The languages a device can report, in the engine's fixed numbering (stored and compared as
// numbers: Afrikaans 0 ... Hungarian 18 ... Unknown 42).
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

// What the game may know about the machine it runs on. No identifier of the device is here: the
// credential store keeps that.
class DeviceInfo {
public:
    static std::string appVersion();       // the build's version, "0.1.0"
    static std::string osName();           // "Linux"
    static std::string osVersion();        // the kernel release
    static std::string operatingSystem();  // "Linux 6.1.0-18-amd64"
    // The machine's product name, "Desktop" when it has none worth showing.
    static std::string deviceModel();
    // The locale the user chose for messages: LC_ALL, else LC_MESSAGES, else LANG ("" if none).
    static std::string locale();
    static SystemLanguage systemLanguage();
    // "de_DE.UTF-8" -> German; "zh_TW" -> ChineseTraditional; "C" or unknown -> Unknown.
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    // The product name as read from a DMI file's text (placeholders and blanks give "Desktop").
    static std::string ModelFromProductName(std::string_view productName);
};

}  // namespace engine
