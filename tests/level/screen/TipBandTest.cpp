// The band of tips under the top badges holds one tip at a time: on a level where a new player
// meets pirates and a limit together, the pirate tip and the limit's first tip both show, one
// after the other, and never over each other.
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/events/EventInGameConfig.h"
#include "tests/level/screen/LevelScreenFixture.h"

namespace ostrivo {
namespace {

using namespace testing_screen;

struct BandCase {
    const char* name;
    int level;
};
// Level024: pirates and a time limit; Level052: pirates and a step limit with bomb boats on the
// largest board.
constexpr BandCase kCases[] = {{"PiratesAndTime", 23}, {"PiratesAndStepOn6x10", 51}};

class TipBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(TipBand, ThePirateTipAndTheLimitTipTakeTurns) {
    LevelScreen screen(GetParam().level, "boat", kWindows[1]);
    ASSERT_TRUE(screen.Ok()) << screen.Error();
    engine::Transform* root = Screen();
    ASSERT_NE(root, nullptr);
    bool pirateSeen = false, limitSeen = false, limitAfterPirate = false;
    for (int frame = 0; frame < 16 * 60; ++frame) {
        // The first move puts the tips away, as a boat that starts to drive does.
        if (frame == 5 * 60) EventDispatcher::Instance()->PostEvent(EventInGameConfig::OnDisableTutorial, {});
        screen.Runner().RunFrames(1);
        const auto pirate = WidgetBox(root, "UI_Tutorial/TutorialBox");
        const auto limit = WidgetBox(root, "LimitPoint/UI_LimitPanel/LimitTip");
        ASSERT_FALSE(pirate && limit) << "frame " << frame << ": the tutorial tip " << *pirate << " and the limit tip " << *limit
                                      << " show together";
        pirateSeen = pirateSeen || pirate.has_value();
        limitSeen = limitSeen || limit.has_value();
        limitAfterPirate = limitAfterPirate || (limit && pirateSeen);
    }
    EXPECT_TRUE(pirateSeen) << "a new player is told about the pirates";
    EXPECT_TRUE(limitSeen) << "and about the limit";
    EXPECT_TRUE(limitAfterPirate) << "the limit tip waits for the band, it is not dropped";
}

INSTANTIATE_TEST_SUITE_P(Levels, TipBand, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrivo
