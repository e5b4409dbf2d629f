/*
 * Answers questions about the machine from the system itself: uname for the OS, a sysfs file for
 * the model and environment variables for the locale. Nothing is cached, so a later call reads its
 * source again. The two parsing steps, ModelFromProductName and LanguageOfLocale, take plain text
 * and do not touch the system, while deviceModel and systemLanguage feed them what they read.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#ifndef OSTRIVO_VERSION
#error "OSTRIVO_VERSION comes from the build (the project's version)"
#endif

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for most negative values, so bytes above 127 must arrive as unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// The stated size must match the number of entries: spare slots would hold null codes, which
// LanguageOfLocale would then compare with a string. Several codes may share a language, such as
// the older iw beside he.
const std::array<std::pair<const char*, SystemLanguage>, 47> kLanguages{{
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian}, {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"zh", SystemLanguage::Chinese},
}};

utsname Uname() {
    utsname u{};
    // On failure the struct is zeroed, so its names read as empty strings and osName and
    // operatingSystem can fall back.
    if (uname(&u) != 0) u = utsname{};
    return u;
}

}  // namespace

std::string DeviceInfo::appVersion() { return OSTRIVO_VERSION; }

std::string DeviceInfo::osName() {
    const utsname u = Uname();
    return u.sysname[0] ? std::string(u.sysname) : "Unknown";
}

std::string DeviceInfo::osVersion() { return Uname().release; }

std::string DeviceInfo::operatingSystem() {
    const std::string version = osVersion();
    return version.empty() ? osName() : osName() + " " + version;
}

std::string DeviceInfo::ModelFromProductName(std::string_view productName) {
    const std::string name = Trim(productName);
    const std::string lower = Lower(name);
    // What board makers leave in the field when they fill nothing in.
    static const char* const kPlaceholders[] = {"to be filled by o.e.m.", "system product name", "default string",
                                                "not applicable", "none", "unknown"};
    if (name.empty()) return "Desktop";
    for (const char* p : kPlaceholders) {
        // Only a whole match counts, whatever its case: " Default String" becomes Desktop, while
        // "Unknown Board 5" is returned as it is.
        if (lower == p) return "Desktop";
    }
    return name;
}

std::string DeviceInfo::deviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    // A file that cannot be opened leaves line empty, which gives Desktop.
    if (in) std::getline(in, line);
    return ModelFromProductName(line);
}

std::string DeviceInfo::locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset: with LC_ALL empty, LC_MESSAGES unset and LANG
        // de_DE.UTF-8, the answer is de_DE.UTF-8.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

SystemLanguage DeviceInfo::LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string language = Lower(locale.substr(0, end));
    std::string territory;
    // Only _ and - introduce a territory. zh_TW.UTF-8 splits into zh and tw, zh-Hant into zh and
    // hant; in en.UTF-8 the language ends at the dot and the territory stays empty.
    if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
        const std::string_view rest = locale.substr(end + 1);
        territory = Lower(rest.substr(0, rest.find_first_of(".@")));
    }
    // Chinese is settled before the table because its script follows from the territory; without a
    // known one the result is plain Chinese.
    if (language == "zh") {
        if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        if (territory == "cn" || territory == "sg" || territory == "hans") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    for (const auto& [code, value] : kLanguages) {
        // Whole codes are compared, so fil does not pass for fi and ends as Unknown.
        if (language == code) return value;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceInfo::systemLanguage() { return LanguageOfLocale(locale()); }

}  // namespace engine
