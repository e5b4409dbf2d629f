/*
 * Follows the building of single decorations, from the price check in the build dialog to the item
 * appearing in the scene. A tap on a row settles stars, built item and ZoneLevel in one save, and
 * only then do the stars fly, the dialog close and the item show, so the tests check the save
 * first and the animation afterwards. The rest covers too few stars, a quit midway, the rows
 * offered on reopening, the badge count and the dialogs that open by themselves at early levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/config/OstrivoConfig.h"
#include "home/decorate/DecorateManager.h"
#include "home/decorate/DecorateShowHome.h"
#include "home/decorate/ItemDecorateHome.h"
#include "home/decorate/UIPopUpGetStar.h"
#include "home/decorate/UIPopupUpgradeDecor.h"
#include "home/decorate/UIPopupUpgradeDecorItem.h"
#include "tests/home/decorate/DecorateSceneFixture.h"

namespace testing_home {
namespace {

using ostrivo::UIPopupUpgradeDecor;

// A case's description as a test name.
std::string CaseName(const char* what) {
    // Google Test accepts only letters, digits and underscores in parameterized names, so "one
    // star short" becomes "one_star_short". The cast to unsigned char is needed because isalnum is
    // undefined for negative values. Descriptions must stay distinct after the replacement, as
    // duplicate names are rejected.
    std::string name;
    for (const char ch : std::string(what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
using ostrivo::UIPopupUpgradeDecorItem;

class DecorateBuildTest : public DecorateSceneTest {
protected:
    UIPopupUpgradeDecor* OpenBuildDialog(ostrivo::MenuHomeManager* home) {
        home->OnButtonUpgrade();
        auto* dialog = Shown<UIPopupUpgradeDecor>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Lists the names of active rows in display order. Hidden rows are left out, so a comparison
    // with the expected list also proves that no extra row is showing.
    std::vector<std::string> RowNames(UIPopupUpgradeDecor* dialog) {
        std::vector<std::string> names;
        for (int i = 0; i < UIPopupUpgradeDecor::RowCount; ++i) {
            UIPopupUpgradeDecorItem* row = dialog->Row(i);
            if (row && row->gameObject()->activeSelf()) names.push_back(row->NameText());
        }
        return names;
    }
    // Counts the flying stars by their object names, LittleStar1 to LittleStar5. This is a
    // snapshot of one frame, so callers sample over many frames and keep the largest count.
    int StarsFlying() {
        int n = 0;
        for (int k = 1; k <= 5; ++k) {
            engine::GameObject* star = engine::FindGameObject("LittleStar" + std::to_string(k));
            if (star) ++n;
        }
        return n;
    }
    // More than one manager can exist at once, for example for another area, so the search wants
    // one that is active and belongs to the current area. It returns null when there is none.
    ostrivo::ItemDecorateHome* View(int index) {
        for (auto* manager : engine::FindObjectsOfType<ostrivo::DecorateManager>()) {
            if (manager->gameObject()->activeInHierarchy() && manager->m_decorID == m_home->profile.CurrentDecorateMapLevel) return manager->View(index);
        }
        return nullptr;
    }
};

TEST_F(DecorateBuildTest, BuildingTakesThePriceOnceInTheSaveAndTheItemAppears) {
    m_home->profile.Star = 5;
    auto* home = Build();
    ASSERT_NE(View(0), nullptr);
    EXPECT_FALSE(View(0)->IsShownBuilt());
    UIPopupUpgradeDecor* dialog = OpenBuildDialog(home);
    // Lets the rows finish popping in before they are read and tapped.
    Seconds(0.5);
    EXPECT_EQ(dialog->DecorName(), "Old Harbour");
    EXPECT_EQ(RowNames(dialog), (std::vector<std::string>{"Wooden Pier", "Fishing Hut", "Rowing Boat"}));
    EXPECT_EQ(dialog->StarText(), "5");

    dialog->Row(0)->OnButtonUpgrade();
    // Stars, the item and ZoneLevel are on disk at once, in one save.
    EXPECT_EQ(m_decorate->saves, 1);
    // The pier costs 3, so 5 stars become 2. This is read from the written copy before any frame
    // has run, which proves the save does not wait for the animation.
    EXPECT_EQ(m_home->written.Star, 2);
    EXPECT_EQ(m_decorate->builtWritten, (std::vector<int>{0}));
    EXPECT_EQ(m_home->written.ZoneLevel, 1);
    EXPECT_EQ(m_decorate->dailyBuilds, 1);
    EXPECT_NE(std::find_if(m_home->events.begin(), m_home->events.end(),
                           [](const std::string& e) { return e == "decorate_upgrade_item id=0 map=1 level=9"; }),
              m_home->events.end());
    // The shown balance drops as the first star leaves; three stars fly for a price of 3.
    int most = 0;
    // Stars leave and arrive at different times, so the peak over 40 frames is what shows how many
    // were sent.
    for (int f = 0; f < 40; ++f) {
        Frames(1);
        most = std::max(most, StarsFlying());
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(dialog->StarText(), "2");
    EXPECT_EQ(home->StarText(), "2");
    // A tap during the flight builds nothing more.
    dialog->Row(1)->OnButtonUpgrade();
    // The save count must still be 1: the hut's row was tapped while the stars were in flight, and
    // a second save would mean a second purchase.
    EXPECT_EQ(m_decorate->saves, 1);

    Seconds(2.5);
    // The dialog has closed and the build was announced once, but the item gets four more seconds
    // before it is expected to stand in the scene.
    EXPECT_FALSE(dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(m_builtPosts, 1);
    Seconds(4);
    EXPECT_TRUE(View(0)->IsShownBuilt());
    // The home state was Decorating from the first star until the star reached the button.
    ASSERT_FALSE(m_states.empty());
    // The states are searched for 2 instead of compared as a whole list, since it matters that
    // Decorating occurred and that the last state is 0 again.
    EXPECT_NE(std::find(m_states.begin(), m_states.end(), 2), m_states.end());
    EXPECT_EQ(m_states.back(), 0);
    EXPECT_EQ(m_home->profile.ZoneLevel, 1);
    EXPECT_GE(m_decorate->lightHaptics, 2);  // the dialog closing and the star arriving
}

// stars is the balance before the tap and row the entry tapped. starsFlying is the peak number in
// the air, which is not the price: it stops at five, so the price of 8 shows five stars.
struct StarCase {
    const char* what;
    int stars;
    int row;
    bool built;
    int starsAfter;
    int starsFlying;
};

class DecorateStarAccountingTest : public DecorateBuildTest, public testing::WithParamInterface<StarCase> {};

TEST_P(DecorateStarAccountingTest, BuildsWithEnoughStarsAndOtherwiseSendsThePlayerToPlay) {
    const StarCase& c = GetParam();
    m_home->profile.Star = c.stars;
    auto* home = Build();
    UIPopupUpgradeDecor* dialog = OpenBuildDialog(home);
    Seconds(0.5);
    dialog->Row(c.row)->OnButtonUpgrade();
    int most = 0;
    for (int f = 0; f < 40; ++f) {
        Frames(1);
        most = std::max(most, StarsFlying());
    }
    // The balance drops by the full price and not by the stars shown: 10 - 8 leaves 2 although
    // five stars fly. With 2 stars against a price of 3 nothing is taken and nothing flies.
    EXPECT_EQ(m_home->profile.Star, c.starsAfter);
    EXPECT_EQ(m_decorate->built.size(), c.built ? 1u : 0u);
    EXPECT_EQ(most, c.starsFlying);
    // The remaining checks concern the refused purchase, where another dialog takes over.
    if (c.built) return;
    // The build dialog gives way to the get-star dialog, whose closing brings it back.
    auto* getStar = Shown<ostrivo::UIPopUpGetStar>();
    ASSERT_NE(getStar, nullptr);
    EXPECT_TRUE(getStar->HasDecoration());
    EXPECT_FALSE(dialog->gameObject()->activeInHierarchy());
    getStar->OnButtonBack();
    Frames(2);
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
    // The same three rows must return, since a refused purchase leaves the offer as it was.
    EXPECT_EQ(RowNames(dialog), (std::vector<std::string>{"Wooden Pier", "Fishing Hut", "Rowing Boat"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecorateStarAccountingTest,
                         testing::Values(StarCase{"exactly the price", 3, 0, true, 0, 3},
                                         StarCase{"a price of 8 sends five stars", 10, 1, true, 2, 5},
                                         StarCase{"one star short", 2, 0, false, 2, 0}),
                         [](const testing::TestParamInfo<StarCase>& info) { return CaseName(info.param.what); });

// A quit at any moment after the tap keeps both the stars taken and the item built.
TEST_F(DecorateBuildTest, AQuitDuringTheAnimationLosesNeitherStarsNorTheItem) {
    m_home->profile.Star = 4;
    auto* home = Build();
    UIPopupUpgradeDecor* dialog = OpenBuildDialog(home);
    Seconds(0.5);
    dialog->Row(0)->OnButtonUpgrade();
    for (double quitAt : {0.0, 0.3, 1.2, 2.6}) {
        SCOPED_TRACE(quitAt);
        // Restart puts the saved state in place of the live one. The live profile is kept aside
        // and restored after the checks, so the running animation goes on as if nothing had
        // interrupted it.
        FakeHomeServices::Profile memory = m_home->profile;
        m_decorate->Restart();
        // 4 stars minus the pier's 3 leave 1, and the item and ZoneLevel must match that payment
        // at each point checked.
        EXPECT_EQ(m_home->profile.Star, 1);
        EXPECT_EQ(m_decorate->built, (std::vector<int>{0}));
        EXPECT_EQ(m_home->profile.ZoneLevel, 1);
        m_home->profile = memory;
        Seconds(quitAt);
    }
}

TEST_F(DecorateBuildTest, ReopeningTheSameBlockShowsTheFollowUpInPlaceOfABuiltEntry) {
    m_home->profile.Star = 20;
    auto* home = Build();
    UIPopupUpgradeDecor* dialog = OpenBuildDialog(home);
    // A new block pops its rows in from zero size.
    EXPECT_FLOAT_EQ(dialog->Row(0)->transform()->localScale().x, 0.0f);
    Seconds(0.5);
    dialog->Row(2)->OnButtonUpgrade();  // the rowing boat
    // Waits out the whole build, from the star flight to the closed dialog, so that the next
    // opening starts from rest.
    Seconds(8);
    ASSERT_FALSE(dialog->gameObject()->activeInHierarchy());
    dialog = OpenBuildDialog(home);
    // The same block again: the main entries stand at full size at once, the follow-up pops in.
    EXPECT_FLOAT_EQ(dialog->Row(0)->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(dialog->Row(2)->transform()->localScale().x, 0.0f);
    Seconds(0.5);
    // The lamp takes the boat's place in the third row while the pier and the hut, not yet built,
    // keep theirs.
    EXPECT_EQ(RowNames(dialog), (std::vector<std::string>{"Wooden Pier", "Fishing Hut", "Lighthouse Lamp"}));
    EXPECT_EQ(m_decorate->piority, 1);
}

TEST_F(DecorateBuildTest, TheBadgeCountsWhatTheStarsPayFor) {
    m_home->profile.Star = 3;
    Build();
    auto* show = Shown<ostrivo::DecorateShowHome>();
    ASSERT_NE(show, nullptr);
    // Each item is compared with the whole balance by itself: 3 stars pay for the pier or the
    // boat, so both count, even though together they would cost 4.
    EXPECT_EQ(show->BadgeNumber(), 2);  // the pier (3) and the boat (1); the hut costs 8
    m_home->profile.Star = 0;
    // The badge is recomputed on this event, so the changed balance has to be announced before it
    // is read again.
    ostrivo::PostEvent(show, C::OnUpgradeNoticeStatus);
    EXPECT_EQ(show->BadgeNumber(), 0);
}

// armed holds the raw preference value, and its sense is reversed: 0 lets the build dialog open at
// level 2 and 1 holds it back. The last three fields say which of the dialogs and the hand must
// appear.
struct EarlyCase {
    const char* what;
    int level;
    int stars;
    int armed;  // "is_show_two_icon_boat_dif"
    bool buildDialog;
    bool hand;
    bool theme;
};

class DecorateEarlyLevelTest : public DecorateBuildTest, public testing::WithParamInterface<EarlyCase> {};

TEST_P(DecorateEarlyLevelTest, OpensItsDialogsByItself) {
    const EarlyCase& c = GetParam();
    m_home->profile.Level = c.level;
    m_home->profile.Star = c.stars;
    m_home->profile.ZoneLevel = 1;  // not the first decoration's tutorial
    // Building the shed matches a ZoneLevel of 1 and leaves the pier, hut and boat open, so there
    // is still something to offer.
    m_decorate->built = {4};
    m_home->prefs[std::string(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key)] = c.armed;
    Build();
    // Each of the three outcomes is compared in both directions, so a dialog that opens at the
    // wrong level fails just like one that is missing.
    EXPECT_EQ(Opened(ostrivo::OstrivoConfig::UI_POPUP_UPGRADE_DECORATE), c.buildDialog);
    EXPECT_EQ(engine::FindGameObject("HandUpgrade") != nullptr, c.hand);
    EXPECT_EQ(Opened(ostrivo::OstrivoConfig::UI_POPUP_THEME), c.theme);
    if (!c.theme) return;
    // Once: the key now holds the remote level, not 1, and a second check opens nothing.
    EXPECT_EQ(m_home->prefs[std::string(Prefs::IS_THEME_SEEN.key)], 7);
    // Empties the record of opened dialogs, so that the check after the event cannot be answered
    // by the first opening.
    m_home->dialogsOpened.clear();
    ostrivo::PostEvent(Shown<ostrivo::DecorateShowHome>(), C::OnUpgradeNoticeStatus);
    EXPECT_FALSE(Opened(ostrivo::OstrivoConfig::UI_POPUP_THEME));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecorateEarlyLevelTest,
                         testing::Values(EarlyCase{"level 4 with 2 stars: the hand, no dialog", 4, 2, 0, false, true, false},
                                         EarlyCase{"level 2 armed by the get-star dialog: the build dialog", 2, 1, 0, true, false, false},
                                         EarlyCase{"level 2 not armed: nothing", 2, 1, 1, false, false, false},
                                         EarlyCase{"level 3: nothing ever", 3, 5, 0, false, false, false},
                                         EarlyCase{"the theme offer's level", 7, 0, 1, false, false, true}),
                         [](const testing::TestParamInfo<EarlyCase>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace testing_home
