// The level screen as laid out for every kind of level, both themes and three window shapes: every
// HUD panel and every slot of the bar on the screen, no two panels over each other, and the boats
// between the top badges and the bar.
#include <cmath>
#include <string>
#include <vector>

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Camera.h"
#include "level/boat/BoatController.h"
#include "level/boat/templates/BoardTemplates.h"
#include "tests/level/screen/LevelScreenFixture.h"

namespace ostrivo {
namespace {

using namespace testing_screen;

struct LevelKind {
    const char* name;
    int level;  // the level index whose shipped map is of this kind
};
// Level001 is the tutorial, Level005 plain, Level016 brings pirates, Level029 has a time limit and
// Level027 a step limit with bomb boats, both without pirates (resources/BoatMaps/README.md); each
// limit is the first of its kind a fresh player meets, so its tip shows.
constexpr LevelKind kKinds[] = {{"Tutorial", 0}, {"Plain", 4}, {"Pirates", 15}, {"Time", 28}, {"Step", 26}};
constexpr const char* kThemes[] = {"boat", "dino"};

// Panels at the top of the screen, then the bar and the boosters at the bottom, by path under the
// screen's root; a panel that is not shown on a level is skipped.
const std::vector<std::string> kTopPanels = {
    "TopBar/BtnPause", "TopBar/LevelBadge/TextLevel", "TopBar/TotalBadge", "TopBar/BtnShop",
    "TimeBooster/BtnAddTime", "LimitPoint/UI_LimitPanel/LimitPanel", "LimitPoint/UI_LimitPanel/LimitTip",
    "UI_Tutorial/TutorialBox"};
const std::vector<std::string> kBottomPanels = {"SlotPoint/SlotBar", "BottomBar/BtnAddSlot", "BottomBar/BtnShuffle",
                                                "BottomBar/BtnRemove", "BottomBar/BtnDailyReward"};

using Param = std::tuple<LevelKind, const char*, Window>;

class LevelScreenLayout : public ::testing::TestWithParam<Param> {};

TEST_P(LevelScreenLayout, PanelsAndSlotsOnScreenApartAndTheBoardBetweenThem) {
    const auto& [kind, theme, window] = GetParam();
    LevelScreen screen(kind.level, theme, window);
    ASSERT_TRUE(screen.Ok()) << screen.Error();
    screen.Seconds(4);  // the camera's zoom, the buttons' slide-in and the first tips are done
    const glm::vec2 size = screen.Size();
    engine::Transform* root = Screen();
    ASSERT_NE(root, nullptr);

    std::vector<std::pair<std::string, Box>> shown;
    for (const auto* list : {&kTopPanels, &kBottomPanels}) {
        for (const std::string& path : *list) {
            if (auto box = WidgetBox(root, path)) shown.emplace_back(path, *box);
        }
    }
    ASSERT_TRUE(WidgetBox(root, "TopBar/BtnPause")) << "the pause button is on every level";
    ASSERT_TRUE(WidgetBox(root, "SlotPoint/SlotBar")) << "the bar is on every level";
    for (const auto& [path, box] : shown) EXPECT_TRUE(box.Inside(size)) << path << " " << box << " off a " << size.x << "x" << size.y << " screen";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second))
                << shown[i].first << " " << shown[i].second << " covers " << shown[j].first << " " << shown[j].second;
        }
    }

    // All six slots, the sixth included, lie inside the screen and apart.
    std::vector<Box> slots;
    for (int i = 0; i < 6; ++i) {
        auto box = WidgetBox(root, "SlotPoint/SlotBar/SlotFrame" + std::to_string(i));
        ASSERT_TRUE(box) << "slot frame " << i;
        EXPECT_TRUE(box->Inside(size)) << "slot " << i << " " << *box;
        if (!slots.empty()) {
            EXPECT_GT(box->min.x, slots.back().max.x - 1) << "slot " << i << " follows slot " << i - 1;
        }
        slots.push_back(*box);
    }

    // Every boat lies below the lowest top panel and above the bar.
    float topLimit = size.y, bottomLimit = 0;
    for (const auto& [path, box] : shown) {
        const bool top = std::find(kTopPanels.begin(), kTopPanels.end(), path) != kTopPanels.end();
        if (top) topLimit = std::min(topLimit, box.min.y);
        if (!top) bottomLimit = std::max(bottomLimit, box.max.y);
    }
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    int boats = 0;
    for (BoatController* boat : engine::FindObjectsOfType<BoatController>()) {
        if (boat->IsOutOfPacking || !boat->gameObject()->activeInHierarchy()) continue;
        ++boats;
        const glm::vec3 p = boat->transform()->position();
        // Up the screen a boat reaches half its length when it lies along the board, half its
        // beam when across it.
        const float heading = boat->transform()->eulerAngles().y;
        const bool along = std::fmod(std::round(heading / 90.0f), 2.0f) == 0;
        const float reach = (along ? BoardTemplates::HalfLength(boat->BoatType) : BoardTemplates::BoatHalfWidth) *
                            OstrivoConfig::MapScaleValue;
        const float high = camera->WorldToScreenPoint(p + glm::vec3(0, 0, reach)).y;
        const float low = camera->WorldToScreenPoint(p - glm::vec3(0, 0, reach)).y;
        EXPECT_LE(high, topLimit + 1) << "boat " << boat->BoatOder << " reaches under the top panels";
        EXPECT_GE(low, bottomLimit - 1) << "boat " << boat->BoatOder << " reaches under the bar";
        const float x = camera->WorldToScreenPoint(p).x;
        EXPECT_GT(x, 0) << "boat " << boat->BoatOder << " off the left of the screen";
        EXPECT_LT(x, size.x) << "boat " << boat->BoatOder << " off the right of the screen";
    }
    EXPECT_GT(boats, 0) << "the level has boats on the board";
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kThemes),
                                            ::testing::ValuesIn(kWindows)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param) + "_" +
                                    std::get<2>(info.param).name;
                         });

}  // namespace
}  // namespace ostrivo
