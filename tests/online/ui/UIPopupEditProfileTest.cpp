/*
 * Runs the profile editor dialog against fake services, through its own members rather than real
 * touches. A test sets the stored avatar, name and sign-in state first, because the dialog takes
 * them over when it opens, then opens it, taps picture cells or types a name, and closes or saves.
 * The outcome is read from the fake's recorded writes and from two listeners on the event bus, one
 * for a newly picked avatar and one for a saved profile. Closing and opening again within a test
 * shows the same dialog object, so one editor pointer serves for the whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/ui/InputField.h"
#include "online/Constants.h"
#include "online/ui/AvatarData.h"
#include "online/ui/UIAvatarCellView.h"
#include "online/ui/UIAvatarsRowCellView.h"
#include "tests/online/ui/OnlineUiFixture.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

class UIPopupEditProfileTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        m_services->store = &m_scene.store;
        m_services->avatarID = 4;
        // Starts offline; a test that needs the account sets this to true before it opens the
        // dialog.
        m_services->ready = false;
        m_services->prefs[Constants::DisplayName] = "Mira";
        // The pointer form of any_cast gives null for a payload that is not an int, so such an
        // event is ignored instead of throwing. The list keeps the order of the picks and any
        // repeats.
        EventBus()->RegisterListener(C::OnSelectNewAvatar, EventDispatcher::Callback(this, 1, [this](const std::any& p) {
            if (const int* id = std::any_cast<int>(&p)) m_selected.push_back(*id);
        }));
        EventBus()->RegisterListener(C::OnUpdateUserInfo, EventDispatcher::Callback(this, 2, [this](const std::any&) { ++m_updates; }));
    }
    // Two frames pass before the dialog is handed back, so the tests look at a grid that has had
    // time to lay itself out. The result can be null, hence the check after the first opening.
    UIPopupEditProfile* Open() {
        UIPopupEditProfile* editor = test::OnlineUiScene::OpenEditor(m_services);
        Frames(2);
        return editor;
    }
    // The cell showing an avatar id, when its row is in sight.
    static UIAvatarCellView* Cell(UIPopupEditProfile* editor, int id) {
        // The list is asked by row, not by picture: with three a row, id 7 lies in row 2 (7 / 3),
        // slot 1 (7 % 3). A row out of sight has no cell object, which comes back as null.
        engine::GameObject* row = editor->m_scroller->GetCellAtIndex(id / UIPopupEditProfile::PicturesPerRow);
        auto* view = row ? row->GetComponent<UIAvatarsRowCellView>() : nullptr;
        return view ? view->m_slots[static_cast<std::size_t>(id % UIPopupEditProfile::PicturesPerRow)].get() : nullptr;
    }
    // Gathers the ids in rising order and skips cells out of sight. Comparing the result with a
    // list of one id therefore proves two things: that cell has the frame, and no other visible
    // cell has it.
    static std::vector<int> Framed(UIPopupEditProfile* editor) {
        std::vector<int> ids;
        for (int id = 0; id < editor->m_avatars->Count(); ++id) {
            if (UIAvatarCellView* cell = Cell(editor, id); cell && cell->IsFrameShown()) ids.push_back(id);
        }
        return ids;
    }

    // Declared before the services, so it is destroyed after the fixture lets go of them. Its
    // destructor takes down the dialogs first and its file store afterwards, and the services hold
    // a plain pointer to that store.
    test::OnlineUiScene m_scene;
    std::shared_ptr<test::FakeOnlineUiServices> m_services = std::make_shared<test::FakeOnlineUiServices>();
    std::vector<int> m_selected;
    int m_updates = 0;
};

TEST_F(UIPopupEditProfileTest, TheGridShowsThreePicturesARowAndHidesTheSlotsBeyondTheList) {
    UIPopupEditProfile* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_GE(editor->m_avatars->Count(), 12) << "the game ships at least twelve pictures";
    engine::ListView& list = *editor->m_scroller;
    // Adding 2 before dividing rounds up, so a last row that is only partly filled still counts:
    // 12 pictures give 4 rows, 13 give 5.
    EXPECT_EQ(list.cellCount(), (editor->m_avatars->Count() + 2) / 3);
    UIAvatarCellView* chosen = Cell(editor, 4);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->m_avatarId, 4);
    EXPECT_EQ(Framed(editor), std::vector<int>{4});

    // Ten pictures: four rows, the last with one cell shown.
    auto ten = std::make_shared<AvatarData>(*editor->m_avatars);
    // The cut is made on a copy, so the picture list the editor loaded keeps its full length.
    ten->Avatars.resize(10);
    editor->m_avatars = ten;
    list.ReloadData(0);
    EXPECT_EQ(list.cellCount(), 4);
    // Asks the editor for the row directly, so the check does not depend on the last row being
    // scrolled into sight. Row 3 starts at picture 9; its other two slots would be 10 and 11,
    // beyond the ten.
    engine::GameObject* last = editor->GetCellView(list, 3);
    ASSERT_NE(last, nullptr);
    const auto& slots = last->GetComponent<UIAvatarsRowCellView>()->m_slots;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->gameObject()->activeSelf());
    EXPECT_EQ(slots[0]->m_avatarId, 9);
    EXPECT_FALSE(slots[1]->gameObject()->activeSelf());
    EXPECT_FALSE(slots[2]->gameObject()->activeSelf());
}

TEST_F(UIPopupEditProfileTest, TappingAnotherAvatarMovesTheFrameEverywhereAndClosingKeepsTheOldOne) {
    UIPopupEditProfile* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(Cell(editor, 4), nullptr);
    Cell(editor, 4)->OnClick();
    EXPECT_TRUE(m_selected.empty()) << "the chosen avatar posts nothing";

    ASSERT_NE(Cell(editor, 2), nullptr);
    Cell(editor, 2)->OnClick();
    EXPECT_EQ(m_selected, std::vector<int>{2});
    EXPECT_EQ(Framed(editor), std::vector<int>{2});
    EXPECT_EQ(editor->m_currentSelectAvatarId, 2);
    EXPECT_EQ(editor->ShownAvatar(), 2);
    Cell(editor, 2)->OnClick();
    EXPECT_EQ(m_selected.size(), 1u) << "now chosen, it posts nothing either";

    // Closed without Save, so the pick of 2 must be dropped: the stored avatar stays 4 and no
    // profile update is posted.
    editor->ClosePopUp(false, false);
    Frames(1);
    EXPECT_EQ(m_services->avatarID, 4);
    EXPECT_EQ(m_updates, 0);
    // The next checks use the first pointer: opening again has to reset the selection to the
    // stored avatar, or the dropped pick of 2 would still be framed.
    Open();
    EXPECT_EQ(editor->m_currentSelectAvatarId, 4);
    EXPECT_EQ(Framed(editor), std::vector<int>{4});
}

TEST_F(UIPopupEditProfileTest, TheNameKeepsLettersAndDigitsUpToTheLimit) {
    m_services->prefs[Constants::DisplayName] = "Fifteenletterss";
    UIPopupEditProfile* editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->DisplayName(), "Fifteenlette") << "a stored name offline is cut to 12";
    // The space, the underscore and the exclamation mark are dropped, not replaced, which leaves
    // four characters.
    editor->m_displayNameInputField->SetText("Ab c_1!");
    EXPECT_EQ(editor->DisplayName(), "Abc1");
    editor->m_displayNameInputField->SetText("abcdefghijklmnopqrst");
    EXPECT_EQ(editor->DisplayName(), "abcdefghijkl");
    editor->ClosePopUp(false, false);

    // Signed in, the account's name counts; a blank one gives way to the username.
    m_services->ready = true;
    m_services->accountDisplayName = "Sea Wolf";
    m_services->accountUsername = "guest77";
    Open();
    EXPECT_EQ(editor->DisplayName(), "SeaWolf");
    editor->ClosePopUp(false, false);
    // Nothing is left of a name made of blanks once it is filtered, so it must count as missing
    // and not be shown as an empty field.
    m_services->accountDisplayName = "   ";
    Open();
    EXPECT_EQ(editor->DisplayName(), "guest77");
}

TEST_F(UIPopupEditProfileTest, SavingOfflineKeepsEverythingLocallyAndAsksNoServer) {
    UIPopupEditProfile* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(Cell(editor, 7), nullptr);
    Cell(editor, 7)->OnClick();
    editor->m_displayNameInputField->SetText("Nemo");
    editor->Save();
    // The tap alone changes just the dialog's selection; the stored avatar moves from 4 to 7 in
    // Save.
    EXPECT_EQ(m_services->avatarID, 7);
    EXPECT_EQ(m_services->prefs[Constants::DisplayName], "Nemo");
    EXPECT_EQ(m_services->saves, 1);
    EXPECT_EQ(m_updates, 1);
    EXPECT_TRUE(m_services->metadataWrites.empty());
    EXPECT_TRUE(m_services->displayNameWrites.empty());
    EXPECT_FALSE(editor->gameObject()->activeSelf()) << "closed";
}

TEST_F(UIPopupEditProfileTest, SavingSignedInSendsTheAvatarAndTheNameAndReadsTheAccountAfterEach) {
    m_services->ready = true;
    m_services->accountDisplayName = "Mira";
    UIPopupEditProfile* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(Cell(editor, 5), nullptr);
    Cell(editor, 5)->OnClick();
    editor->m_displayNameInputField->SetText("Captain Nemo!");
    editor->Save();
    // No frame runs between Save and these checks, so the whole chain of writes and account reads
    // has to finish inside the call.
    ASSERT_EQ(m_services->metadataWrites.size(), 1u);
    EXPECT_EQ(m_services->metadataWrites[0], (TextMap{{"avatar_id", "5"}}));
    EXPECT_EQ(m_services->displayNameWrites, std::vector<std::string>{"CaptainNemo"});
    EXPECT_EQ(m_services->accountReads, 2);
    EXPECT_EQ(m_services->avatarID, 5);
    EXPECT_EQ(m_services->prefs[Constants::DisplayName], "CaptainNemo");
    EXPECT_EQ(m_updates, 1);
}

TEST_F(UIPopupEditProfileTest, AProfileAvatarOutsideTheListCountsAsNoneChosen) {
    m_services->avatarID = 40;
    m_services->randomIndex = 3;
    m_services->ready = true;
    UIPopupEditProfile* editor = Open();
    ASSERT_NE(editor, nullptr);
    // Picture 40 is not in the list, so there is no selection to frame or to send. The picture
    // shown comes from the fake's random index and must not be taken for a choice, or saving would
    // overwrite the profile's 40 with 3.
    EXPECT_EQ(editor->m_currentSelectAvatarId, -1);
    EXPECT_EQ(editor->ShownAvatar(), 3) << "a picture is shown all the same";
    EXPECT_TRUE(Framed(editor).empty());
    editor->Save();
    EXPECT_EQ(m_services->avatarID, 40) << "nothing chosen: the profile keeps its own";
    EXPECT_TRUE(m_services->metadataWrites.empty());
    EXPECT_EQ(m_services->displayNameWrites.size(), 1u);
}

}  // namespace
}  // namespace ostrivo
