/*
 * Exercises the debug dialog at two levels, and the frame counter next to it. The GMRows tests
 * work on GMRow::For alone, which turns the two config records into named rows whose setters write
 * straight into those records. The GMManagerTest fixture then opens the real dialog layout on
 * records of its own, edits them through the widgets and checks what closing writes to the store.
 * Rows and row objects are matched by index throughout, so their order and count must agree.
 */
#include "core/debug/GMManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/KSDebugDataModel.h"
#include "core/config/KSGameConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/data/GameDataFilePath.h"
#include "core/debug/FPS.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/GameUtils.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

// The field names of a record in the order its saved form lists them.
template <class R>
std::vector<std::string> SavedOrder(const R& record) {
    // The names come from the record's own JSON, so a field added to the record joins the expected
    // rows without a change here.
    std::vector<std::string> names;
    const auto json = engine::ToJson(record);
    for (const auto& [key, value] : json.items()) names.push_back(key);
    return names;
}

std::vector<std::string> RemoteOrder() {
    // The remote record is listed from its field table, not from its JSON, so this is the order
    // its rows must follow.
    std::vector<std::string> names;
    for (const RemoteConfigField& field : RemoteConfigDataModel::FieldTable()) names.emplace_back(field.name);
    return names;
}

// Returns the first row of that name at or after from. If there is none it records a failure and
// hands back the first row, because a reference must refer to something, so rows must not be
// empty. The result points into the vector and lives no longer than it does.
const GMRow& RowNamed(const std::vector<GMRow>& rows, const std::string& name, std::size_t from = 0) {
    for (std::size_t i = from; i < rows.size(); ++i) {
        if (rows[i].name == name) return rows[i];
    }
    ADD_FAILURE() << "no row " << name;
    return rows.front();
}

TEST(GMRows, BothRecordsInDeclaredOrderUnderTheirLabels) {
    KSDebugDataModel debug;
    RemoteConfigDataModel remote;
    const std::vector<GMRow> rows = GMRow::For(debug, remote);
    // The expected list is a label, the debug fields, a second label and the remote fields, in one
    // flat sequence.
    std::vector<std::string> expected{"Debug Config"};
    for (const std::string& name : SavedOrder(debug)) expected.push_back(name);
    expected.push_back("Remote Config");
    for (const std::string& name : RemoteOrder()) expected.push_back(name);
    // With no fields at all, only the two labels would be left and the comparison would prove very
    // little.
    ASSERT_GT(expected.size(), 2u);
    std::vector<std::string> names;
    for (const GMRow& row : rows) names.push_back(row.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(rows.front().kind, GMRow::Kind::Label);
    EXPECT_EQ(RowNamed(rows, "Remote Config").kind, GMRow::Kind::Label);
}

// A refused edit returns false and leaves the old value. The whole text has to be a number for
// number fields: "12a" and "1.5" are refused for the integer field, as is 99999999999, which is
// beyond a 32-bit int. The fractional field takes "0.5" but not "0,5". Empty text is refused for
// numbers yet valid for a text field.
TEST(GMRows, EditsSetTheFieldOnlyWhenTheTextHasItsForm) {
    struct Case {
        const char* field;
        const char* text;
        bool accepted;
        std::string shownAfter;
    };
    const Case cases[] = {
        {"LevelToShowIntertitialAds", "12", true, "12"},
        {"LevelToShowIntertitialAds", "-3", true, "-3"},
        {"LevelToShowIntertitialAds", "12a", false, "9"},
        {"LevelToShowIntertitialAds", "", false, "9"},
        {"LevelToShowIntertitialAds", "99999999999", false, "9"},
        {"LevelToShowIntertitialAds", "1.5", false, "9"},
        {"InterstitialTimeShow", "0.5", true, "0.5"},
        {"InterstitialTimeShow", "0,5", false, "30"},
        {"InterstitialTimeShow", "fast", false, "30"},
        {"InterstitialTimeShow", "", false, "30"},
        {"ABSegment", "group b", true, "group b"},
        {"ABSegment", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.text + "'");
        // New records for each case, so the 9 and 30 shown after a refused edit are the record
        // defaults and not leftovers of an earlier case.
        KSDebugDataModel debug;
        RemoteConfigDataModel remote;
        std::vector<GMRow> rows = GMRow::For(debug, remote);
        const GMRow& row = RowNamed(rows, c.field);
        // The setter is a callable that can be unset, so it is checked before it is called.
        ASSERT_TRUE(row.SetText);
        EXPECT_EQ(row.SetText(c.text), c.accepted);
        EXPECT_EQ(row.GetText(), c.shownAfter);
    }
    // Declared before the rows because the rows write into these records, which therefore have to
    // outlive them.
    KSDebugDataModel debug;
    RemoteConfigDataModel remote;
    std::vector<GMRow> rows = GMRow::For(debug, remote);
    RowNamed(rows, "IsSkipAds").SetBool(true);
    RowNamed(rows, "BoatAutoFlip").SetBool(false);
    RowNamed(rows, "CurrentCountry").SetText("VN");
    EXPECT_TRUE(debug.IsSkipAds);
    EXPECT_FALSE(remote.BoatAutoFlip);
    EXPECT_EQ(debug.CurrentCountry, "VN");
}

// Opens the dialog on records owned by the fixture, with saves going to a temporary directory, so
// a test can compare widget, record and file.
class GMManagerTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;
    KSDebugDataModel m_debug;
    RemoteConfigDataModel m_remote;

    // The layout components have to be registered before Open builds the dialog from its layout.
    GMManagerTest() {
        SaveSetting::Configure(m_data.Path());
        GameUtils::RegisterLayoutComponents();
    }
    // m_engine belongs to the base class and would outlive the members declared here. Shutting it
    // down in this body ends the engine while the records the dialog points to and the save
    // directory still exist.
    ~GMManagerTest() override {
        m_engine.Shutdown();
        SaveSetting::Reset();
    }
    GMManager& Open() {
        std::string error;
        engine::GameObject* go = engine::LayoutLoader::Instantiate(GMManager::LayoutPath, nullptr, &error);
        EXPECT_NE(go, nullptr) << error;
        auto* dialog = go->GetComponent<GMManager>();
        // The dialog gets the fixture's records before its first frame, so edits land in m_debug
        // and m_remote. Callers can use the rows once that frame has run.
        dialog->m_gameConfigData = &m_debug;
        dialog->m_remoteConfigData = &m_remote;
        Frames(1);
        return *dialog;
    }
    // Finds the row by name and takes the object at the same index. The result is null both for an
    // unknown name and for a row without a T component, so callers check it.
    template <class T>
    static T* Widget(const GMManager& dialog, const std::string& name) {
        const auto& rows = dialog.Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].name == name) return dialog.RowObjects()[i]->GetComponent<T>();
        }
        return nullptr;
    }
};

TEST_F(GMManagerTest, TheDialogListsBothRecordsAndItsEditsActLive) {
    GMManager& dialog = Open();
    // Widget and the loop below pair the two lists by index, which needs equal lengths.
    ASSERT_EQ(dialog.RowObjects().size(), dialog.Rows().size());
    for (engine::GameObject* row : dialog.RowObjects()) {
        ASSERT_NE(row, nullptr);
    }
    EXPECT_EQ(dialog.RowObjects().front()->GetComponent<engine::Text>()->text(), "Debug Config");

    auto* level = Widget<engine::InputField>(dialog, "LevelToShowIntertitialAds");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "9");
    level->SetText("4");
    // The record changes at once, without closing the dialog.
    EXPECT_EQ(m_remote.LevelToShowIntertitialAds, 4);
    level->SetText("4x");
    EXPECT_EQ(m_remote.LevelToShowIntertitialAds, 4) << "a bad value leaves the field";
    auto* skipAds = Widget<engine::Toggle>(dialog, "IsSkipAds");
    ASSERT_NE(skipAds, nullptr);
    skipAds->SetIsOn(true);
    EXPECT_TRUE(m_debug.IsSkipAds);
    // Rows with their names on the labels the templates carry.
    const auto& rows = dialog.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A heading carries its Text on the row object itself, as checked above for "Debug
        // Config", so it has no label child to look at.
        if (rows[i].kind == GMRow::Kind::Label) continue;
        engine::Transform* t = dialog.RowObjects()[i]->transform();
        // In a toggle row the label is the second child, in the other rows the first.
        const int labelChild = rows[i].kind == GMRow::Kind::Bool ? 1 : 0;
        EXPECT_EQ(t->GetChild(labelChild)->gameObject()->GetComponent<engine::Text>()->text(), rows[i].name);
    }
}

TEST_F(GMManagerTest, ClosingSavesTheDebugSettings) {
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back action" : "close button");
        // Removes the file of the previous pass, so the read below succeeds only if this close
        // wrote one.
        SaveSetting::Store()->Delete(GameDataFilePath::DEBUG_DATA);
        GMManager& dialog = Open();
        // Each pass uses its own country, so a stale value from the other pass would not match.
        m_debug.CurrentCountry = byBack ? "JP" : "VN";
        dialog.ClosePopUp(false, byBack);
        const auto read = SaveSetting::Store()->Read(GameDataFilePath::DEBUG_DATA);
        ASSERT_TRUE(read.Ok());
        KSDebugDataModel saved;
        ASSERT_TRUE(engine::FromJsonText(read.text, saved));
        EXPECT_EQ(saved.CurrentCountry, m_debug.CurrentCountry);
    }
}

TEST_F(GMManagerTest, TheFrameCounterConvergesAtASteadyRate) {
    auto* config = engine::GameObject::Create("Config")->AddComponent<KSGameConfig>();
    config->IsDebugMode = true;
    engine::GameObject* go = engine::GameObject::Create("FPS");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<FPS>();
    // Many equal frames let the shown value settle. At 1/60 s a frame takes 16.67 ms, shown as
    // 16.7 ms and 60 fps.
    Frames(200, 1.0 / 60);
    EXPECT_EQ(text->text(), "16.7 ms (60 fps)");
    // 0.0335 s is 33.5 ms, and 1 / 0.0335 is 29.85, which rounds to 30.
    EXPECT_EQ(FPS::Format(0.0335f), "33.5 ms (30 fps)");

    // Hidden without debug mode.
    config->IsDebugMode = false;
    // A new counter is made after the switch, and one frame is enough for it to deactivate its
    // object.
    engine::GameObject* hidden = engine::GameObject::Create("FPS2");
    hidden->AddComponent<engine::Text>();
    hidden->AddComponent<FPS>();
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
}

}  // namespace
}  // namespace ostrivo
