/*
 * Tests the reward dialog alone: the timing of its Get button and the picture it chooses.
 * SetupReward has to come before Get, since it sets the booster and the point given for the
 * flight; Get then leads to the callback and the close.
 */
#include <gtest/gtest.h>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/runtime/GameObject.h"
#include "level/ui/UIPopUpTakeReward.h"
#include "tests/level/ui/LevelUiFixture.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

class UIPopUpTakeRewardTest : public LevelUiTest {
protected:
    UIPopUpTakeReward* OpenReward() {
        return LevelDialogs::Open<UIPopUpTakeReward>(m_context, OstrivoConfig::UI_POPUP_TAKE_REWARD, false);
    }
};

TEST_F(UIPopUpTakeRewardTest, GetFliesOnceAndClosesOneAndAHalfSecondsAfterTheFirstPress) {
    m_bus.Listen(Config::OnEnableButtonInGame);
    UIPopUpTakeReward* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    Frames(1);
    engine::Transform* holder = reward->transform()->Find("RewardHolder");
    // Read before Get moves the holder, to compare with after the close.
    const glm::vec3 rest = holder->localPosition();
    reward->SetupReward(TypeBoosterIngame::Revival, glm::vec3(100, 200, 0), true);
    EXPECT_EQ(reward->RewardPicture(), "icon_revival");
    int opened = 0;
    reward->AcctionAfterTakeReward([&] { ++opened; });

    reward->OnButtonGet();
    Seconds(0.5);
    // This second press at 0.5 s must not restart the clock. The checks fall at 1.4 s, still open,
    // and at 1.6 s, closed; a restart would put the close at 2.0 s.
    reward->OnButtonGet();
    EXPECT_EQ(m_bus.Count(std::string(Config::OnEnableButtonInGame)), 1);
    Seconds(0.9);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(IsOpen(OstrivoConfig::UI_POPUP_TAKE_REWARD));
    Seconds(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(IsOpen(OstrivoConfig::UI_POPUP_TAKE_REWARD));
    EXPECT_EQ(holder->localPosition(), rest) << "the holder is back for the next showing";
    EXPECT_FALSE(reward->IsRewardTaked());
    // Waits well past a close counted from the second press, to show that the callback does not
    // run again.
    Seconds(2);
    EXPECT_EQ(opened, 1);
}

TEST_F(UIPopUpTakeRewardTest, RemoveBoosterHasItsOwnPictureInTheDinosaurTheme) {
    UIPopUpTakeReward* reward = OpenReward();
    reward->SetupReward(TypeBoosterIngame::Remove, glm::vec3(0), false);
    EXPECT_EQ(reward->RewardPicture(), "icon_remove");
    Profile().SetIsUseSpine2D(true);
    // The picture is chosen in SetupReward, so a theme change shows after the next call. Add-slot
    // keeps its usual picture in this theme.
    reward->SetupReward(TypeBoosterIngame::Remove, glm::vec3(0), false);
    EXPECT_EQ(reward->RewardPicture(), "icon_remove_dino");
    reward->SetupReward(TypeBoosterIngame::AddSlot, glm::vec3(0), false);
    EXPECT_EQ(reward->RewardPicture(), "icon_addslot");
}

}  // namespace
}  // namespace ostrivo
