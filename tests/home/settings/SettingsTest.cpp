/*
 * Checks the settings dialog, its cheat fields and the theme dialog against a SettingsServices
 * held in memory. The plain tests call static helpers for escaping, number parsing and the date
 * rule, and need no engine. The fixture tests install the fake, build the pop-up manager from its
 * layout and open real dialogs through it. Button handlers are called directly; their effects land
 * in the fake's fields or its two lists, and the tests read them back from there and from the
 * widgets. The fake is installed before a dialog opens and removed after the engine has shut down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/UIPopUpManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeUiRegistry.h"
#include "home/settings/SettingsLayouts.h"
#include "home/settings/SettingsServices.h"
#include "home/settings/UIPopUpSetting.h"
#include "home/settings/UIPopupSelectTheme.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;

// Stored state is plain public fields, so a test sets them before opening a dialog and reads them
// afterwards. The calls list keeps feedback, music and ad requests in order; opened keeps the
// addresses passed to OpenURL.
class FakeSettings final : public SettingsServices {
public:
    bool sound = true, music = true, vibration = true, debugMode = false, dino = true, paused = false;
    // With areas at 5 the last area is stored as 4, and with countAdsTheme at 3 the theme dialog
    // shows its progress as "1/3". Tests rely on both numbers.
    int star = 3, coin = 10, level = 20, area = 2, areas = 5, countAdsTheme = 3;
    // Later than the cutoff in the date rule, so a test that leaves this alone gets no boat theme
    // from the date.
    std::string firstGame = "2025-03-01T10:00:00";
    std::map<std::string, int> prefs;
    bool adPays = true;
    std::vector<std::string> calls;
    std::vector<std::string> opened;

    bool IsSoundOn() override { return sound; }
    // The value of the assignment is returned, so the caller gets the new state: true turns to
    // false, and false comes back.
    bool ChangeSoundSetting() override { return sound = !sound; }
    bool IsMusicOn() override { return music; }
    void SetMusicOn(bool on) override { music = on; }
    // Starting and stopping are logged apart from the music flag, which only SetMusicOn changes,
    // so a test can check both the stored choice and the playback.
    void StartHomeMusic() override { calls.push_back("music start"); }
    void StopHomeMusic() override { calls.push_back("music stop"); }
    bool IsVibration() override { return vibration; }
    bool ChangeVibrationSetting() override { return vibration = !vibration; }
    Links LinkAddresses() override {
        return {"https://rate.example", "https://more.example", "https://terms.example", "https://privacy.example",
                "help@example.org"};
    }
    std::string AppVersion() override { return "1.2.3"; }
    std::string OperatingSystem() override { return "Linux 6.1"; }
    std::string DeviceModel() override { return "Desk Top"; }
    std::string InstallId() override { return "0f6c1d2e-3b4a-4c5d-8e6f-7a8b9c0d1e2f"; }
    // Nothing is opened. The address is kept and true reported, as if it had worked.
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void PlayButtonFeedback() override { calls.push_back("feedback"); }
    // Leaves no trace, so exact comparisons of the calls list need not allow for it.
    void ButtonHaptic() override {}
    void SetLevelPaused(bool on) override { paused = on; }
    bool IsDebugMode() override { return debugMode; }
    int Star() override { return star; }
    void SetStar(int value) override { star = value; }
    // Adds to the balance, while SetStar overwrites its value.
    void AddCoinsDirectly(int value) override { coin += value; }
    void SetLevel(int value) override { level = value; }
    void SetCurrentDecorateMapLevel(int value) override { area = value; }
    int DecorateAreaCount() override { return areas; }
    bool IsUseSpine2D() override { return dino; }
    void SetUseSpine2D(bool on) override { dino = on; }
    int CountAdsUnlockTheme() override { return countAdsTheme; }
    std::string FirstTimePlayGame() override { return firstGame; }
    // Looks the key up with find, since operator[] would create the entry and hide whether the
    // code under test had written it.
    int GetPrefInt(std::string_view key, int defaultValue) override {
        const auto it = prefs.find(std::string(key));
        return it == prefs.end() ? defaultValue : it->second;
    }
    void SetPrefInt(std::string_view key, int value) override { prefs[std::string(key)] = value; }
    // The callback runs before this returns, so a test can check the outcome on the next line. The
    // request is logged before the outcome is known, which means a failed ad appears in calls too.
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        calls.push_back("ad " + placement);
        if (adPays) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }
};

TEST(ContactMail, CarriesTheInstallIdAndEscapesLikeAFormWithSpacesAsPercent20) {
    EXPECT_EQ(UIPopUpSetting::MyEscapeURL("Quorvel"), "Quorvel");
    // A space becomes %20, so a real plus sign has to become %2B to stay distinct in form-style
    // decoding. The newline is byte 10 and keeps its leading zero: %0A.
    EXPECT_EQ(UIPopUpSetting::MyEscapeURL("a b+c&d=e\n"), "a%20b%2Bc%26d%3De%0A");
    EXPECT_EQ(UIPopUpSetting::MyEscapeURL("-_.~"), "-_.~");
    // One character of two bytes, escaped byte by byte. Where char is signed these bytes are
    // negative, and formatting them without a cast to unsigned would give more than two hex
    // digits.
    EXPECT_EQ(UIPopUpSetting::MyEscapeURL("\xc3\xa9"), "%C3%A9") << "UTF-8 bytes";

    // The body is built as plain text. Escaping happens later, in MailAddress, so doing it here as
    // well would escape the percent signs a second time.
    const std::string body = UIPopUpSetting::ContactBody("1.2.3", "Linux 6.1", "Desk Top", "id-1");
    EXPECT_EQ(body, "Please write your problem in here! \n \n \n App Version: 1.2.3\nOS Version: Linux 6.1\nDevice: Desk Top\n"
                    "Client ID: id-1");
    // Only the subject and body are escaped; the @ of the address stays as it is.
    EXPECT_EQ(UIPopUpSetting::MailAddress("help@example.org", "Quorvel", "a b"),
              "mailto:help@example.org?subject=Quorvel&body=a%20b");
}

// Two outcomes are kept apart: text that is not a whole number gives nullopt, while a number
// outside the bounds moves to the nearer bound.
TEST(CheatInput, ParsesWholeNumbersOnlyAndClamps) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // With bounds 1 and 1000, "0" gives 1 and "2000000" gives 1000. The twenty-digit numbers do
    // not fit in 64 bits, yet must clamp by their sign and not wrap or be refused. "12abc" and
    // "1e3" begin with digits, so a parser that stops at the first bad character would wrongly
    // take 12 and 1.
    const Case cases[] = {{"12", 12},      {" 7 ", 7},         {"+3", 3},         {"0", 1},
                          {"-5", 1},       {"2000000", 1000},  {"99999999999999999999", 1000},
                          {"-99999999999999999999", 1},         {"", std::nullopt}, {"  ", std::nullopt},
                          {"abc", std::nullopt}, {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"4.5", std::nullopt},
                          {"12abc", std::nullopt}, {"--1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(UIPopUpSetting::ParseCheatNumber(c.text, 1, 1000), c.value) << '"' << c.text << '"';
}

TEST(ThemeDateRule, FirstGamesOnOrBeforeTheTwelfthOfJanuary2024) {
    struct Case {
        const char* firstGame;
        bool unlocked;
    };
    // The date counts as a whole, not field by field: 2023-01-13 unlocks although its day is past
    // the twelfth, and 2025-01-12 does not although day and month match. The time of day is
    // ignored on the last day, and text that is no date leaves the theme locked.
    const Case cases[] = {{"2024-01-12T23:59:59", true}, {"2024-01-12T00:00:00", true}, {"2023-06-30T08:00:00", true},
                          {"2024-01-13T00:00:00", false}, {"2025-01-12T00:00:00", false}, {"2023-01-13T09:00:00", true},
                          {"", false}, {"yesterday", false}};
    for (const Case& c : cases) EXPECT_EQ(UIPopupSelectTheme::IsFirstGameBeforeCutoff(c.firstGame), c.unlocked) << c.firstGame;
}

class SettingsDialogTest : public testing_support::EngineTest {
protected:
    FakeSettings m_fake;

    // Services, component types and sprites are in place before the pop-up manager's layout is
    // instantiated. Open then depends on the manager this creates.
    void SetUp() override {
        SettingsServices::Install(&m_fake);
        GameUtils::RegisterLayoutComponents();
        RegisterHomeSprites();
        RegisterSettingsLayoutComponents();
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
    }
    // The engine goes first, so a dialog that calls the services while it is destroyed still finds
    // them. Clearing the pointer afterwards keeps it from outliving m_fake.
    void TearDown() override {
        m_engine.Shutdown();
        SettingsServices::Install(nullptr);
    }
    // Opens a dialog without an appear animation and lets two frames pass. The EXPECT records a
    // failure but does not stop the test, so null can come back and callers follow with ASSERT_NE
    // before using the pointer.
    template <class T>
    T* Open(const char* path) {
        T* dialog = UIPopUpManager::Instance()->CreatePopUp<T>(path, PopUpAppearType::None, 0.4f, glm::vec3(0), true, true, false);
        EXPECT_NE(dialog, nullptr) << path;
        Frames(2);
        return dialog;
    }
    // A missing image or sprite gives an empty name, so the comparison fails with a message and
    // nothing is dereferenced.
    static std::string Toggle(engine::Image* image) { return image && image->sprite() ? image->sprite()->name() : ""; }
};

TEST_F(SettingsDialogTest, SwitchesSoundMusicAndVibrationAndPausesTheLevelWhileShown) {
    // Set off before opening, so the toggles have to reflect the services: the first shows on and
    // the third off.
    m_fake.vibration = false;
    auto* settings = Open<UIPopUpSetting>("UI/UI_Popup_Setting");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(m_fake.paused);
    EXPECT_EQ(Toggle(settings->m_arrayToggles[0]), "settings_toggle_on");
    EXPECT_EQ(Toggle(settings->m_arrayToggles[2]), "settings_toggle_off");
    EXPECT_FALSE(settings->m_parentCheat->activeSelf()) << "no debug mode, no cheats";

    // Index 0 is sound, 1 music and 2 vibration, in the handler as in m_arrayToggles.
    settings->OnButtonState(0);
    EXPECT_FALSE(m_fake.sound);
    EXPECT_EQ(Toggle(settings->m_arrayToggles[0]), "settings_toggle_off");
    settings->OnButtonState(1);
    // The second press brings music back to where it began, so the flag alone would not show that
    // anything happened; the call log below does.
    settings->OnButtonState(1);
    EXPECT_TRUE(m_fake.music);
    // Three presses so far give three feedbacks. The first belongs to sound, which logs nothing
    // else; for music the feedback comes before the stop or start.
    EXPECT_EQ(m_fake.calls, (std::vector<std::string>{"feedback", "feedback", "music stop", "feedback", "music start"}));
    settings->OnButtonState(2);
    EXPECT_TRUE(m_fake.vibration);
    EXPECT_EQ(Toggle(settings->m_arrayToggles[2]), "settings_toggle_on");
    // No toggle has index 7, so all three settings must stay as they were.
    settings->OnButtonState(7);
    EXPECT_TRUE(m_fake.sound == false && m_fake.music && m_fake.vibration);

    settings->OnButtonRateUs();
    settings->OnButtonMoregame();
    settings->OnButtonTerm();
    settings->OnButtonPolicy();
    settings->OnButtonContactUs();
    // An ASSERT, because the lines below index into the list and would read past its end if an
    // address were missing.
    ASSERT_EQ(m_fake.opened.size(), 5u);
    EXPECT_EQ(m_fake.opened[0], "https://rate.example");
    EXPECT_EQ(m_fake.opened[3], "https://privacy.example");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(m_fake.opened[4].rfind("mailto:help@example.org?subject=Quorvel&body=Please%20write", 0), 0u) << m_fake.opened[4];
    EXPECT_NE(m_fake.opened[4].find("Client%20ID%3A%200f6c1d2e-3b4a-4c5d-8e6f-7a8b9c0d1e2f"), std::string::npos);

    // The pause lasts as long as the dialog is shown; closing has to release it or the level would
    // stay stopped.
    settings->ClosePopUp(false, false);
    EXPECT_FALSE(m_fake.paused);
}

TEST_F(SettingsDialogTest, CheatsRunOnlyInDebugModeAndTakeOnlyClampedWholeNumbers) {
    auto* settings = Open<UIPopUpSetting>("UI/UI_Popup_Setting");
    ASSERT_NE(settings, nullptr);
    // Debug mode is off and the handlers are called directly, past the hidden cheat panel. The
    // refusal must therefore come from the handlers themselves.
    settings->OnButtonIncrease10Stars();
    settings->OnButtonIncrease1000Coin();
    settings->m_levelCheat->SetText("5");
    settings->SetLevel();
    EXPECT_EQ(m_fake.star, 3);
    EXPECT_EQ(m_fake.coin, 10);
    EXPECT_EQ(m_fake.level, 20);

    m_fake.debugMode = true;
    // The mode changed after the dialog was opened, so its state is loaded again before the panel
    // is checked.
    settings->LoadSettingState();
#ifdef OSTRIVO_DEBUG_TOOLS
    EXPECT_TRUE(settings->m_parentCheat->activeSelf());
    settings->OnButtonIncrease10Stars();
    settings->OnButtonIncrease1000Coin();
    EXPECT_EQ(m_fake.star, 13);
    EXPECT_EQ(m_fake.coin, 1010);
    struct Case {
        const char* level;
        int stored;
    };
    // The level is typed from 1 and stored from 0, so "5" is stored as 4. The rows share one
    // dialog and depend on their order: "oops" expects 4 because the row before left it there. A
    // number that is too big ends at 999999, and "-3" at 0.
    for (const Case& c : {Case{"5", 4}, Case{"oops", 4}, Case{"99999999999", 999999}, Case{"-3", 0}}) {
        settings->m_levelCheat->SetText(c.level);
        settings->SetLevel();
        EXPECT_EQ(m_fake.level, c.stored) << c.level;
    }
    // Areas follow the same rule: "3" is stored as 2, "x" keeps that 2, and "40" ends at 4, the
    // last of the fake's five areas.
    for (const Case& c : {Case{"3", 2}, Case{"x", 2}, Case{"40", 4}}) {
        settings->m_decorateCheat->SetText(c.level);
        settings->SetDecorate();
        EXPECT_EQ(m_fake.area, c.stored) << c.level;
    }
#else
    settings->OnButtonIncrease10Stars();
    EXPECT_EQ(m_fake.star, 3) << "a build without the debug tools has no cheats";
#endif
}

TEST_F(SettingsDialogTest, TheBoatThemeUnlocksAfterItsAdsAndTheLockHoldsInCode) {
    // One ad is already counted, so two more paid ads reach the three needed. It is stored before
    // the dialog opens, which has to show it.
    m_fake.prefs[std::string(Prefs::COUNT_ADS_UNLOCK_BOAT_THEME.key)] = 1;
    auto* theme = Open<UIPopupSelectTheme>("UI/UI_POPUP_THEME");
    ASSERT_NE(theme, nullptr);
    // Opening the dialog marks the early-player check as done.
    EXPECT_EQ(m_fake.prefs[std::string(Prefs::FRIST_TIME_CHECK_THEME.key)], 1);
    EXPECT_TRUE(theme->m_buttonUnlockAds->activeSelf());
    EXPECT_EQ(theme->m_textAdsCount->text(), "1/3");
    EXPECT_TRUE(theme->m_arrayTheme[1].ArrayButtons[1]->activeSelf()) << "the dinosaurs are selected";

    // Theme 0 is the boats and 1 the dinosaurs; ArrayButtons[1] is the mark of the selected theme.
    // The handler is called directly, so it has to test the lock itself.
    theme->OnButtonChangeTheme(0);
    EXPECT_TRUE(m_fake.dino) << "locked: the choice is refused";
    EXPECT_FALSE(theme->m_arrayTheme[0].ArrayButtons[1]->activeSelf());

    m_fake.adPays = false;
    theme->OnButtonViewAdsToUnlockTheme();
    EXPECT_EQ(m_fake.prefs[std::string(Prefs::COUNT_ADS_UNLOCK_BOAT_THEME.key)], 1) << "a failed ad counts nothing";
    m_fake.adPays = true;
    theme->OnButtonViewAdsToUnlockTheme();
    EXPECT_EQ(theme->m_textAdsCount->text(), "2/3");
    // Two of three ads move the counter only; the selected theme stays.
    EXPECT_TRUE(m_fake.dino);
    theme->OnButtonViewAdsToUnlockTheme();
    EXPECT_FALSE(m_fake.dino) << "the third ad unlocks and selects the boats";
    EXPECT_FALSE(theme->m_buttonUnlockAds->activeSelf());
    EXPECT_TRUE(theme->m_arrayTheme[0].ArrayButtons[1]->activeSelf());
    // Three requests although only two counted: the failed ad was asked for as well.
    EXPECT_EQ(std::count(m_fake.calls.begin(), m_fake.calls.end(), "ad view_ads_to_unlock_map"), 3);

    theme->OnButtonChangeTheme(1);
    EXPECT_TRUE(m_fake.dino) << "the dinosaurs are always there";
}

TEST_F(SettingsDialogTest, EarlyPlayersFindTheBoatThemeUnlockedOnce) {
    struct Case {
        const char* firstGame;
        int alreadyChecked;
        bool unlocked;
    };
    // The date is looked at only while the check mark is 0. The third player began early enough
    // but has the mark already, so the theme stays locked.
    const Case cases[] = {{"2024-01-12T18:30:00", 0, true}, {"2024-01-13T08:00:00", 0, false}, {"2024-01-10T08:00:00", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstGame);
        // The first row leaves a full ad count behind, which would unlock the theme in the rows
        // after it.
        m_fake.prefs.clear();
        m_fake.prefs[std::string(Prefs::FRIST_TIME_CHECK_THEME.key)] = c.alreadyChecked;
        m_fake.firstGame = c.firstGame;
        // A fresh scene's pool: the set-up runs again.
        if (UIPopUpManager* old = UIPopUpManager::Instance()) engine::Destroy(old->gameObject());
        // Gives the destroyed manager a frame to go before another one is created.
        Frames(1);
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
        auto* theme = Open<UIPopupSelectTheme>("UI/UI_POPUP_THEME");
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->IsThemeBoatUnlocked(), c.unlocked);
        // The early unlock is stored as a full ad count, 3 here, and not as a flag of its own. A
        // key that was not written reads as 0 through operator[], which also fits the locked rows.
        EXPECT_EQ(m_fake.prefs[std::string(Prefs::COUNT_ADS_UNLOCK_BOAT_THEME.key)], c.unlocked ? 3 : 0);
    }
}

}  // namespace
}  // namespace ostrivo
