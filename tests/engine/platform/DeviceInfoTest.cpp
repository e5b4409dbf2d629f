/*
 * Checks how a locale string becomes a system language, which environment variable supplies that
 * locale, and which model, version and system texts are reported. The language table calls the
 * mapping directly, while the precedence test goes through the process environment. That
 * environment is shared by the whole process, so guards save each variable before it is changed
 * and put it back when the test's scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/DeviceInfo.h"

namespace engine {
namespace {

TEST(DeviceInfo, LanguageOfLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},     {"en_US", SystemLanguage::English},
        {"el_GR.UTF-8", SystemLanguage::Greek},      {"hu_HU", SystemLanguage::Hungarian},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese}, {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified}, {"zh", SystemLanguage::Chinese},
        {"fr", SystemLanguage::French},              {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},               {"tlh_001", SystemLanguage::Unknown},
    };
    // Streaming the locale names the failing row, since the loop carries on after a mismatch.
    for (const Case& c : cases) EXPECT_EQ(DeviceInfo::LanguageOfLocale(c.locale), c.language) << c.locale;
    // The numbers are what the game stores and looks up.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Hungarian), 18);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

class SavedEnv {
public:
    explicit SavedEnv(const char* name) : m_name(name) {
        // The text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* v = std::getenv(name)) m_value = v;
    }
    ~SavedEnv() {
        if (m_value) {
            setenv(m_name, m_value->c_str(), 1);
        } else {
            // No saved value means the variable was absent, which is kept distinct from present
            // but empty.
            unsetenv(m_name);
        }
    }

private:
    // Held as a bare pointer, so the name must outlive the guard; the string literals used here
    // do.
    const char* m_name;
    std::optional<std::string> m_value;
};

TEST(DeviceInfo, LocaleComesFromLcAllThenLcMessagesThenLang) {
    SavedEnv all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "it_IT.UTF-8", 1);
    // Each step sets a stronger variable and leaves the weaker ones in place, so a changed answer
    // proves precedence.
    EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Italian);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Japanese);
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::locale(), "tr_TR.UTF-8");
    EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Turkish);
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Japanese);
}

TEST(DeviceInfo, ModelVersionAndSystem) {
    EXPECT_EQ(DeviceInfo::ModelFromProductName("  ThinkPad X1 Carbon\n"), "ThinkPad X1 Carbon");
    // A filler text and an empty name both fall back to "Desktop".
    EXPECT_EQ(DeviceInfo::ModelFromProductName("To Be Filled By O.E.M.\n"), "Desktop");
    EXPECT_EQ(DeviceInfo::ModelFromProductName(""), "Desktop");
    EXPECT_FALSE(DeviceInfo::deviceModel().empty());
    EXPECT_EQ(DeviceInfo::appVersion(), OSTRIVO_TEST_VERSION);
    EXPECT_EQ(DeviceInfo::osName(), "Linux");
    EXPECT_FALSE(DeviceInfo::osVersion().empty());
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Linux " + DeviceInfo::osVersion());
}

}  // namespace
}  // namespace engine
