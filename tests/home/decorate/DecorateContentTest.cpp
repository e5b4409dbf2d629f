/*
 * Loads the shipped decoration table and checks it against the layouts, sprites and level maps
 * under the resource root. SetUp parses the table afresh for each test, on top of the scene
 * fixture that registers the layout components. The tests then compare areas and items with what
 * the layout loader instantiates or with the files on disk. An area's position in the table
 * matters, because it picks the layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/config/OstrivoConfig.h"
#include "core/data/GameDataFilePath.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/LayoutLoader.h"
#include "home/decorate/DecorateManager.h"
#include "home/decorate/DecorateRules.h"
#include "home/decorate/ItemDecorateHome.h"
#include "home/decorate/UIPopupUpgradeDecor.h"
#include "tests/home/decorate/DecorateSceneFixture.h"

namespace testing_home {
namespace {

// The shipped areas, their layouts and their prices agree with each other and with the levels.
class DecorateContentTest : public DecorateSceneTest {
protected:
    ostrivo::ListDecorateItemDataModel m_table;

    // The base runs first because it registers the components of the layouts. A missing or
    // unparsable table is a fatal failure here, and the test body is then skipped.
    void SetUp() override {
        DecorateSceneTest::SetUp();
        const auto text = engine::Resources::LoadText(ostrivo::GameDataFilePath::DECORATE_DATA_PATH);
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(engine::FromJsonText(*text, m_table));
    }
};

TEST_F(DecorateContentTest, EveryAreaHasALayoutWithOneViewPerItem) {
    ASSERT_GE(m_table.ListDecorate.size(), 3u);
    for (std::size_t a = 0; a < m_table.ListDecorate.size(); ++a) {
        const auto& area = m_table.ListDecorate[a];
        SCOPED_TRACE(area.DecorateName);
        EXPECT_GE(area.ListItemInDecorate.size(), 6u);
        EXPECT_LE(area.ListItemInDecorate.size(), 10u);
        // Layout names count from one while area ids count from zero: the first area, a = 0, loads
        // the path ending in 1, and its manager must carry the id 0.
        const std::string path = std::string(ostrivo::OstrivoConfig::DecoratePath) + std::to_string(a + 1);
        std::string error;
        engine::GameObject* layout = engine::LayoutLoader::Instantiate(path, nullptr, &error);
        ASSERT_NE(layout, nullptr) << error;
        auto* manager = layout->GetComponent<ostrivo::DecorateManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->m_decorID, static_cast<int>(a));
        EXPECT_EQ(manager->ViewCount(), static_cast<int>(area.ListItemInDecorate.size()));
        // The count alone would pass with a view under the wrong index, so each item is also
        // looked up by its own.
        for (const auto& item : area.ListItemInDecorate) {
            EXPECT_NE(manager->View(ostrivo::DecorateRules::IndexOf(item)), nullptr) << item.ItemName;
        }
    }
}

TEST_F(DecorateContentTest, TheBuildDialogHasAPictureForEveryItem) {
    std::string error;
    engine::GameObject* go = engine::LayoutLoader::Instantiate(ostrivo::OstrivoConfig::UI_POPUP_UPGRADE_DECORATE, nullptr, &error);
    ASSERT_NE(go, nullptr) << error;
    auto* dialog = go->GetComponent<ostrivo::UIPopupUpgradeDecor>();
    ASSERT_NE(dialog, nullptr);
    for (const auto& area : m_table.ListDecorate) {
        for (const auto& item : area.ListItemInDecorate) {
            const std::string picture = dialog->PictureFor(item.AvatarID);
            ASSERT_FALSE(picture.empty()) << item.ItemName;
            bool found = false;
            // Only the file name without its extension is compared, so a picture may lie in any
            // folder below Sprites.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root() / "Sprites")) {
                if (entry.path().stem() == picture) found = true;
            }
            EXPECT_TRUE(found) << picture;
        }
    }
}

// A won level pays one star; the first area is finished within the first shipped levels, and
// each later area asks for more play than the one before.
TEST_F(DecorateContentTest, PricesFitTheStarsTheLevelsPay) {
    int levels = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root() / "BoatMaps")) {
        if (entry.path().extension() == ".tmx") ++levels;
    }
    // Starting at 0 makes a free first area fail too, since its price must be strictly greater.
    int previous = 0;
    int total = 0;
    for (const auto& area : m_table.ListDecorate) {
        int price = 0;
        for (const auto& item : area.ListItemInDecorate) price += item.Price;
        EXPECT_GT(price, previous) << area.DecorateName;
        previous = price;
        total += price;
    }
    int first = 0;
    for (const auto& item : m_table.ListDecorate.front().ListItemInDecorate) first += item.Price;
    EXPECT_LE(first, 15);
    // With areas priced 10, 14 and 20, for example, the total is 44 and at least 44 map files are
    // needed.
    EXPECT_LE(total, levels);
}

}  // namespace
}  // namespace testing_home
