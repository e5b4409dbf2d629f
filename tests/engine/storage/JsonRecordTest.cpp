/*
 * Checks the conversion between records and JSON text, using small structs that list their members
 * in a static Fields tuple. Most tests start from a default or a fully filled record, turn it into
 * text or load text into it, and compare whole records with the defaulted equality. Loading is
 * tolerant field by field but strict about the outer object, and both halves are covered. A scoped
 * locale switch then shows that the number format does not depend on global settings.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/runtime/Log.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>

namespace engine {
namespace {

// None is 5, not the next value after 3, so a record that stored positions instead of values would
// fail the text comparison below.
enum class ShopTabType { TabBoat = 0, TabMap = 1, TabShark = 2, TabTrail = 3, None = 5 };
enum class BuildingType { Barrack = 0, Bank = 1, LightHouse = 2, Port = 3 };

struct ItemProgression {
    ShopTabType ItemType = ShopTabType::None;
    int ID = 0;
    float PercentComplete = 0;
    // Ties each JSON key to a member; the order here is the order in the written text.
    static constexpr auto Fields = std::tuple{
        Field("ItemType", &ItemProgression::ItemType),
        Field("ID", &ItemProgression::ID),
        Field("PercentComplete", &ItemProgression::PercentComplete),
    };
    bool operator==(const ItemProgression&) const = default;
};

struct BuildingSaved {
    BuildingType type = BuildingType::Barrack;
    int slotIndex = 0;
    int level = 0;
    std::string lastTimeSpawn;
    static constexpr auto Fields = std::tuple{
        Field("type", &BuildingSaved::type),
        Field("slotIndex", &BuildingSaved::slotIndex),
        Field("level", &BuildingSaved::level),
        Field("lastTimeSpawn", &BuildingSaved::lastTimeSpawn),
    };
    bool operator==(const BuildingSaved&) const = default;
};

// Shaped like the player's saved record, cut down to one field of each kind.
struct UserDataModel {
    // Some defaults are not zero, so a field that kept its default can be told from one that was
    // reset to 0 or false.
    int CurrentLevel = 1;
    int Piority = -1;
    std::vector<int> ListBoatUnlocked;
    bool IsMusicOn = true;
    std::vector<BuildingSaved> BankSaveds;
    std::optional<ItemProgression> ItemProgressing;
    double LTVCurrent = 0;
    std::int64_t FirstTimeTicks = 0;
    std::string Name;
    std::vector<std::string> Tags;
    std::vector<double> Checkpoints;
    ItemProgression LastItem;
    std::string AchievementUserValue;
    static constexpr auto Fields = std::tuple{
        Field("CurrentLevel", &UserDataModel::CurrentLevel),
        Field("Piority", &UserDataModel::Piority),
        Field("ListBoatUnlocked", &UserDataModel::ListBoatUnlocked),
        Field("IsMusicOn", &UserDataModel::IsMusicOn),
        Field("BankSaveds", &UserDataModel::BankSaveds),
        Field("ItemProgressing", &UserDataModel::ItemProgressing),
        Field("LTVCurrent", &UserDataModel::LTVCurrent),
        Field("FirstTimeTicks", &UserDataModel::FirstTimeTicks),
        Field("Name", &UserDataModel::Name),
        Field("Tags", &UserDataModel::Tags),
        Field("Checkpoints", &UserDataModel::Checkpoints),
        Field("LastItem", &UserDataModel::LastItem),
        Field("AchievementUserValue", &UserDataModel::AchievementUserValue),
    };
    bool operator==(const UserDataModel&) const = default;
};

// Gives every field a value other than its default, so a field lost on the way makes the
// comparison fail.
UserDataModel Filled() {
    UserDataModel m;
    m.CurrentLevel = 42;
    m.Piority = 3;
    m.ListBoatUnlocked = {100001, 100004};
    m.IsMusicOn = false;
    m.BankSaveds = {{BuildingType::Bank, 2, 5, "3/14/2025 9:00:00 AM"}, {BuildingType::Port, 0, 1, ""}};
    m.ItemProgressing = ItemProgression{ShopTabType::TabShark, 7, 0.35f};
    // The sum is not exactly 0.3 as a double, so it survives only if enough digits are written.
    m.LTVCurrent = 0.1 + 0.2;
    m.FirstTimeTicks = 638'000'000'000'000'000LL;
    m.Name = "Mira Øst";
    m.Tags = {"a", ""};
    m.Checkpoints = {0.1, 1e-7, 12345.678};
    m.LastItem = {ShopTabType::TabTrail, 9, 1.0f};
    // Holds quotes, a newline escape and backslashes, which all have to be escaped once more
    // inside the outer text.
    m.AchievementUserValue = R"({"q1":{"done":true,"text":"say \"hi\"\n","path":"C:\\x"}})";
    return m;
}

TEST(JsonRecord, WritesFieldsInDeclarationOrder) {
    UserDataModel m;
    m.ListBoatUnlocked = {5};
    m.BankSaveds = {{BuildingType::LightHouse, 1, 2, "t"}};
    m.LastItem.PercentComplete = 0.1f;
    // An empty optional is written as null instead of being left out, enums are written as
    // numbers, and a double zero keeps its ".0". The float 0.1f comes out as 0.1, not with the
    // extra digits it would show as a double.
    EXPECT_EQ(ToJsonText(m),
              R"({"CurrentLevel":1,"Piority":-1,"ListBoatUnlocked":[5],"IsMusicOn":true,)"
              R"("BankSaveds":[{"type":2,"slotIndex":1,"level":2,"lastTimeSpawn":"t"}],"ItemProgressing":null,)"
              R"("LTVCurrent":0.0,"FirstTimeTicks":0,"Name":"","Tags":[],"Checkpoints":[],)"
              R"("LastItem":{"ItemType":5,"ID":0,"PercentComplete":0.1},"AchievementUserValue":""})");
}

TEST(JsonRecord, RoundTripsEveryKindOfField) {
    const UserDataModel original = Filled();
    const std::string text = ToJsonText(original);
    UserDataModel loaded;
    ASSERT_TRUE(FromJsonText(text, loaded));
    EXPECT_EQ(loaded, original);
    EXPECT_EQ(loaded.AchievementUserValue, original.AchievementUserValue) << "JSON inside a string survives";
    // Writing the loaded record again must give the same text, so repeated saves do not drift.
    EXPECT_EQ(ToJsonText(loaded), text);

    // The inner text is still JSON that reads back to the same document.
    auto inner = ParseJsonObject(loaded.AchievementUserValue);
    ASSERT_TRUE(inner);
    EXPECT_EQ((*inner)["q1"]["text"], "say \"hi\"\n");
}

TEST(JsonRecord, MissingOrWronglyTypedFieldsKeepTheirDefaults) {
    struct Case {
        const char* text;
        std::function<void(const UserDataModel&)> check;
    };
    const UserDataModel defaults;
    // A value of the wrong kind costs only its own field, and nothing is converted to fit: "12"
    // and 12.5 are not accepted as an int. 4294967296 is 2 to the 32nd, which would turn into 0 if
    // it were cut to 32 bits.
    const Case cases[] = {
        {R"({})", [&](const UserDataModel& m) { EXPECT_EQ(m, defaults); }},
        {R"({"CurrentLevel":"12","Piority":4})",
         [](const UserDataModel& m) {
             EXPECT_EQ(m.CurrentLevel, 1);
             EXPECT_EQ(m.Piority, 4) << "the rest still loads";
         }},
        {R"({"CurrentLevel":12.5})", [](const UserDataModel& m) { EXPECT_EQ(m.CurrentLevel, 1); }},
        {R"({"CurrentLevel":4294967296})", [](const UserDataModel& m) { EXPECT_EQ(m.CurrentLevel, 1); }},
        {R"({"CurrentLevel":null,"IsMusicOn":1})",
         [](const UserDataModel& m) {
             EXPECT_EQ(m.CurrentLevel, 1);
             EXPECT_TRUE(m.IsMusicOn);
         }},
        {R"({"ListBoatUnlocked":[1,"2",3],"Tags":"a"})",
         [](const UserDataModel& m) {
             // One bad element drops the whole list; [1,"2",3] does not become [1,3].
             EXPECT_TRUE(m.ListBoatUnlocked.empty());
             EXPECT_TRUE(m.Tags.empty());
         }},
        {R"({"ItemProgressing":5})", [](const UserDataModel& m) { EXPECT_FALSE(m.ItemProgressing); }},
        {R"({"ItemProgressing":{"ID":8,"PercentComplete":"half"}})",
         [](const UserDataModel& m) {
             // The optional is filled as soon as the value is an object, and the bad field inside
             // it keeps its own default.
             ASSERT_TRUE(m.ItemProgressing);
             EXPECT_EQ(m.ItemProgressing->ID, 8);
             EXPECT_EQ(m.ItemProgressing->ItemType, ShopTabType::None);
             EXPECT_EQ(m.ItemProgressing->PercentComplete, 0.0f);
         }},
        {R"({"BankSaveds":[{"level":3},{"type":1}]})",
         [](const UserDataModel& m) {
             // Elements are records too, so keys missing from them take defaults. An element that
             // is no object, like the 7 in the next case, empties the whole list.
             ASSERT_EQ(m.BankSaveds.size(), 2u);
             EXPECT_EQ(m.BankSaveds[0], (BuildingSaved{BuildingType::Barrack, 0, 3, ""}));
             EXPECT_EQ(m.BankSaveds[1].type, BuildingType::Bank);
         }},
        {R"({"BankSaveds":[{"level":3},7]})", [](const UserDataModel& m) { EXPECT_TRUE(m.BankSaveds.empty()); }},
        {R"({"LTVCurrent":2,"LastItem":[],"FirstTimeTicks":-9007199254740993})",
         [](const UserDataModel& m) {
             EXPECT_EQ(m.LTVCurrent, 2.0) << "an integer is a fine double";
             EXPECT_EQ(m.LastItem, ItemProgression{});
             // This is 2 to the 53rd plus 1, negated. A double cannot hold it, so the integer must
             // not pass through one.
             EXPECT_EQ(m.FirstTimeTicks, -9007199254740993LL);
         }},
        {R"({"LastItem":{"PercentComplete":1e39,"ID":2}})",
         [](const UserDataModel& m) {
             // 1e39 lies above the largest float, about 3.4e38; the field stays at 0 instead of
             // becoming infinity.
             EXPECT_EQ(m.LastItem.PercentComplete, 0.0f) << "too big for a float";
             EXPECT_EQ(m.LastItem.ID, 2);
         }},
        {R"({"Unknown":1,"Name":"n","Extra":{"deep":[1]}})",
         [](const UserDataModel& m) { EXPECT_EQ(m.Name, "n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UserDataModel m;
        // Loading reports success even where fields were skipped; false is kept for text that is
        // not an object.
        ASSERT_TRUE(FromJsonText(c.text, m));
        c.check(m);
    }
}

TEST(JsonRecord, TextThatIsNoObjectLeavesTheRecordAlone) {
    // The last text only lacks its closing brace. Its level 3 must not reach the record, which
    // still has to hold 42.
    for (const char* text : {"", "not json", "[1,2]", "12", "null", R"({"CurrentLevel":3)"}) {
        UserDataModel m = Filled();
        EXPECT_FALSE(FromJsonText(text, m)) << text;
        EXPECT_EQ(m, Filled()) << text;
    }
}

TEST(JsonRecord, InvalidUtf8GivesAnEmptyTextAndAnError) {
    UserDataModel m;
    // The byte 0xff never occurs in UTF-8. The space after it also ends the hex escape, which
    // would otherwise take in the "b" of "byte".
    m.Name = "bad \xff byte";
    LogCapture capture;
    EXPECT_EQ(ToJsonText(m), "");
    EXPECT_TRUE(capture.Contains("JsonRecord: cannot write"));
}

// Comma decimal point and dot grouping, for the C++ streams.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, so digits are grouped in threes.
    std::string do_grouping() const override { return "\3"; }
};

// Switches the C locale to a comma-decimal one (when the system has one or the build made one)
// and the global C++ locale to comma numbers, for one scope.
class CommaLocale {
public:
    // The locale object takes ownership of the facet, so there is no delete. A locale built this
    // way has no name, and making it global leaves the C locale as it was; that is why setlocale
    // is called separately.
    CommaLocale() : m_previous(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))) {
        // The first name the system accepts is used.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) return;
        }
        if (std::string(OSTRIVO_TEST_LOCPATH).empty()) return;
        ::setenv("LOCPATH", OSTRIVO_TEST_LOCPATH, 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaLocale() {
        // "C" is the locale every program starts with.
        std::setlocale(LC_ALL, "C");
        std::locale::global(m_previous);
    }
    // Asks the C library for the active decimal point, since none of the switches above may have
    // worked.
    static bool CHasComma() { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::locale m_previous;
};

TEST(JsonRecord, NumbersIgnoreTheLocale) {
    const UserDataModel original = Filled();
    // Written before the switch, as the reference for the text made under the comma locale.
    const std::string classicText = ToJsonText(original);

    // Lasts to the end of the test, and its destructor restores the locales even when an ASSERT
    // returns early.
    CommaLocale comma;
    std::ostringstream cxx;
    cxx << 1234.5;
    // Proves that the switch took effect; without it the checks below would pass for no reason.
    ASSERT_EQ(cxx.str(), "1.234,5") << "the C++ locale really uses commas";
    if (CommaLocale::CHasComma()) {
        char c[16];
        std::snprintf(c, sizeof c, "%.1f", 0.5);
        ASSERT_STREQ(c, "0,5") << "the C locale really uses commas";
    } else {
        std::printf("note: no comma-decimal C locale here; only the C++ locale was switched\n");
    }

    EXPECT_EQ(ToJsonText(original), classicText);
    UserDataModel loaded;
    ASSERT_TRUE(FromJsonText(classicText, loaded));
    EXPECT_EQ(loaded, original);

    UserDataModel fromText;
    ASSERT_TRUE(FromJsonText(R"({"LTVCurrent":1234.5,"LastItem":{"PercentComplete":0.25}})", fromText));
    EXPECT_EQ(fromText.LTVCurrent, 1234.5);
    EXPECT_EQ(fromText.LastItem.PercentComplete, 0.25f);
    // The exact digits are checked too, because a writer and reader that both used commas could
    // still round trip.
    EXPECT_NE(classicText.find(R"("PercentComplete":0.35)"), std::string::npos) << classicText;
    EXPECT_NE(classicText.find(R"("Checkpoints":[0.1,1e-07,12345.678])"), std::string::npos) << classicText;
}

TEST(JsonRecord, FloatsAreWrittenShortAndReadBackExactly) {
    // The values include a third, which has no finite binary form, the largest finite float, and
    // 16777217, which is one above 2 to the 24th and already rounds to 16777216 as a float.
    for (float value : {0.1f, 0.35f, 1.0f / 3.0f, 16777217.0f, 1e-30f, 3.4028235e38f, -0.0f}) {
        UserDataModel m;
        m.LastItem.PercentComplete = value;
        UserDataModel back;
        ASSERT_TRUE(FromJsonText(ToJsonText(m), back));
        EXPECT_EQ(back.LastItem.PercentComplete, value) << ToJsonText(m);
    }
}

}  // namespace
}  // namespace engine
