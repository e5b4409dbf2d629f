/*
 * Checks how ScriptLocalization picks a language from the desktop locale, looks terms up in a JSON
 * file and falls back when a text is missing. The language and texts are static state, so a test
 * first sets the locale or resource root, then calls Reload, and only then looks anything up.
 * Tests that need known texts write their own terms through UseTerms, and TearDown undoes that so
 * the next test starts from the shipped file.
 */
#include <gtest/gtest.h>

#include "tests/support/ScopedLocale.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/config/ScriptLocalization.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "tests/engine/storage/TempDir.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

using testing_support::ScopedLocale;

class ScriptLocalizationTest : public ::testing::Test {
protected:
    void TearDown() override {
        // m_shipped stays empty unless UseTerms ran, and then there is no root to restore. The
        // reload comes second so that it reads from the restored root.
        if (!m_shipped.empty()) engine::Resources::SetRoot(m_shipped);
        ScriptLocalization::Reload();
    }
    // A terms file of our own instead of the shipped one.
    void UseTerms(const std::string& text) {
        // Kept for TearDown. Call this once per test at most, since a second call would save the
        // temporary root as the shipped one.
        m_shipped = engine::Resources::Root();
        fs::create_directories(m_resources / "Localization");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // any reload.
        std::ofstream(m_resources / "Localization/terms.json", std::ios::trunc) << text;
        engine::Resources::SetRoot(m_resources.Path());
    }

    engine::test::TempDir m_resources;
    fs::path m_shipped;
};

TEST_F(ScriptLocalizationTest, ShippedTermsHaveEveryAccessorInEnglish) {
    ScopedLocale locale("en_US.UTF-8");
    engine::LogCapture log;
    ScriptLocalization::Reload();
    EXPECT_EQ(ScriptLocalization::CurrentLanguage(), "English");
    EXPECT_EQ(ScriptLocalization::LOADING(), "Loading");
    for (std::string (*accessor)() :
         {&ScriptLocalization::LOADING, &ScriptLocalization::FAILED, &ScriptLocalization::SUCCESS,
          &ScriptLocalization::WRITE_YOUR_FEEDBACK, &ScriptLocalization::THANKS_FOR_REVIEW,
          &ScriptLocalization::NO_ADS_AVAILABLE, &ScriptLocalization::ON, &ScriptLocalization::OFF,
          &ScriptLocalization::LOGIN_FAILED, &ScriptLocalization::NOTICE_LOGIN_FAILED,
          &ScriptLocalization::SONG_UNLOCKED, &ScriptLocalization::STAR, &ScriptLocalization::COIN}) {
        EXPECT_FALSE(accessor().empty());
    }
    // The message is evaluated only on failure, so front() is not reached with an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(ScriptLocalizationTest, LookupFallsBackToEnglishThenToNothing) {
    UseTerms(R"({
        "HELLO": {"English": "Hello", "French": "Bonjour"},
        "ONLY_EN": {"English": "Only"},
        "NO_EN": {"French": "Seul"},
        "MIXED": {"English": "Fine", "German": 7},
        "BROKEN": 5
    })");
    // Capturing starts before Reload because the malformed terms are reported while loading.
    engine::LogCapture log;
    ScriptLocalization::Reload();
    EXPECT_TRUE(log.Contains("term \"BROKEN\" is not a table of texts"));
    EXPECT_TRUE(log.Contains("term \"MIXED\" has a German text that is not text"));

    struct Case {
        const char* language;
        const char* term;
        const char* text;
    };
    // German has no HELLO, so English "Hello" is used. NO_EN has neither German nor English and
    // gives an empty text.
    const Case cases[] = {
        {"French", "HELLO", "Bonjour"},  {"German", "HELLO", "Hello"},  {"English", "HELLO", "Hello"},
        {"French", "ONLY_EN", "Only"},   {"German", "NO_EN", ""},       {"French", "NO_EN", "Seul"},
        {"German", "MIXED", "Fine"},     {"French", "BROKEN", ""},      {"French", "MISSING", ""},
    };
    for (const Case& c : cases) {
        ScriptLocalization::SetCurrentLanguage(c.language);
        EXPECT_EQ(ScriptLocalization::Get(c.term), c.text) << c.language << " " << c.term;
    }
    // An unknown term is reported once, not on every lookup.
    ScriptLocalization::Get("MISSING");
    // MISSING has been looked up twice by now, in the table and just above, with one report.
    EXPECT_EQ(log.Count("unknown term \"MISSING\""), 1u);
}

TEST_F(ScriptLocalizationTest, LanguageComesFromTheDesktopLocale) {
    UseTerms(R"({"LOADING": {"English": "Loading", "French": "Chargement", "Portuguese": "Carregando"}})");
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "Chargement"},  // French
        {"pt_BR", "Carregando"},        // Portuguese
        {"ar_SA.UTF-8", "Loading"},     // Arabic has no texts: English
        {"C", "Loading"},               // no language: English
    };
    for (const auto& [locale, text] : cases) {
        ScopedLocale scoped(locale);
        ScriptLocalization::Reload();
        EXPECT_EQ(ScriptLocalization::LOADING(), text) << locale;
    }
    ScopedLocale scoped("C");
    ScriptLocalization::Reload();
    // The text "Loading" could also come from the fallback, so the language itself is checked
    // here.
    EXPECT_EQ(ScriptLocalization::CurrentLanguage(), "English");
}

TEST_F(ScriptLocalizationTest, AnUnreadableTermsFileGivesNoTexts) {
    // The JSON stops inside a string, so the whole file fails to parse.
    UseTerms(R"({"LOADING": {"English": "Load)");
    engine::LogCapture log;
    ScriptLocalization::Reload();
    EXPECT_TRUE(log.Contains("the terms file is not a JSON object"));
    EXPECT_EQ(ScriptLocalization::LOADING(), "");
}

}  // namespace
}  // namespace ostrivo
