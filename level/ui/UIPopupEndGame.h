#pragma once
#include <array>
#include <string>

#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"
#include "level/GameState.h"
#include "level/LevelServices.h"
#include "core/dialogs/UIPopUp.h"
#include "level/LevelContext.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ostrivo {

class UIInGame;
class UISlotManager;
class UILimitedTimeManager;

// The dialog that ends every level attempt: the win views (with or without a next button), the
// replay-only lose view and the continue view. A win writes the pending rewards, raises the level
// and submits it to the all-time leaderboard; the ad-reward button gives a booster per ad; next,
// replay and home lead on behind the cloud transition.
class UIPopupEndGame : public UIPopUp, public LevelEndGameDialog, public LevelPart {
public:
    enum View { ViewWin = 0, ViewLose = 1, ViewContinue = 2, ViewWinNext = 3 };

    static constexpr int PendingCoinsPerWin = 50;
    static constexpr int PendingStarsPerWin = 1;
    static constexpr int ScoreSubmitInterval = 300;  // seconds between submissions
    static constexpr const char* LeaderboardAllTime = "leaderboard_all_time";
    static constexpr const char* TextReachLevel = "You reach level ";

    int m_coinUseSlotValue = 1000;
    // Booster pictures by TypeBoosterIngame; index 5 is the remove booster of the dinosaur theme.
    std::array<std::string, 6> m_arrayIconReward{"icon_addslot", "icon_shuffle",  "icon_remove",
                                                 "icon_revival", "icon_addtime", "icon_remove_dino"};
    static constexpr std::array<const char*, 2> m_titleRevivalContent{"OUT OF SPACE", "OUT OF MOVE"};
    static constexpr std::array<const char*, 2> m_revivalContent{
        "Remember to match the boats in pairs", "Escape all bomb boat before out of move. Remember this!"};

    void OnEnable() override;
    void Start() override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // Win only: the level screen, the win streak.
    void Setup(UIInGame* uiIngame);
    // LevelEndGameDialog: the level screen of the scene.
    void Setup() override;
    void SetStateContinue(StateContinue state, int currentPlayCount) override;
    void DisPlayEndGame(UISlotManager* uiSlotManager, bool isGameWin, UILimitedTimeManager* uiLimit) override;
    void DisplayContentRevival(int typeContinue) override;

    void OnButtonNext();
    void OnButtonReplay();
    void OnButtonHome();
    void OnButtonAds();
    void OnButtonContinueRevival();

    // Runs without being awaited: at most one submission per 300 s.
    engine::Task<> SubmitScore();

    // What the dialog shows and keeps.
    int ShownView() const;
    bool IsNextButtonShown() const;
    // 0 use owned, 1 ad, 2 coins: whether each continue button shows.
    bool IsContinueButtonShown(int index) const;
    bool IsCoinCounterShown() const;
    bool IsRewardButtonShown() const;
    TypeBoosterIngame RewardType() const { return m_rewardType; }
    int LimitLevelBackToHome() const { return m_limitLevelBackToHome; }
    int CountLevelPlaying() const { return m_countLevelPlaying; }
    StateContinue ContinueState() const { return m_continueState; }
    int CurrentPlayCount() const { return m_currentPlayCount; }
    int Score() const { return m_score; }

private:
    void Inited();
    void RefreshView(bool isWin);
    void FillContinueButtons();
    void GetReWardByLevel();
    void SetupRewardAds();
    void ShowRewardButtons(bool show);
    // Next and replay: the cloud closes, the level starts again 0.7 s later.
    void StartLevelAfterClouds();
    void RevivalContinue();
    void SlotContinue();
    void PlayFigure(engine::SkeletonGraphic* figure, const char* first, const char* loop);

    std::array<engine::Ref<engine::GameObject>, 4> m_panelWinLose;
    std::array<engine::Ref<engine::GameObject>, 3> m_arrayButtonPlay;
    engine::Ref<engine::GameObject> m_buttonNextLevel;
    std::array<engine::Ref<engine::GameObject>, 2> m_buttonReward;
    std::array<engine::Ref<engine::SkeletonGraphic>, 2> m_animButtonReward;
    engine::Ref<engine::Image> m_iconRewardAds;
    engine::Ref<engine::Image> m_iconRewardAdsNext;
    engine::Ref<engine::Text> m_textLevel;
    engine::Ref<engine::Text> m_textLevelReach;
    engine::Ref<engine::Text> m_textCountOfSlot;
    engine::Ref<engine::Text> m_textCoinValue;
    engine::Ref<engine::Text> m_textContentTitle;
    engine::Ref<engine::Text> m_textContenRevival;
    engine::Ref<engine::GameObject> m_objCoin;
    engine::Ref<engine::SkeletonGraphic> m_animEndGame;
    engine::Ref<engine::SkeletonGraphic> m_animButtonEndGame;
    engine::Ref<engine::SkeletonGraphic> m_animItemEndGameContinue;
    engine::Ref<engine::SkeletonGraphic> m_animEndGameNext;

    bool m_isButtonClicked = false;
    bool m_isFirstLevel = false;
    int m_currentLevel = 0;
    bool m_isInited = false;
    int m_limitLevelBackToHome = 0;
    int m_countLevelPlaying = 0;
    StateContinue m_continueState = StateContinue::ContinueRevival;
    int m_currentPlayCount = 0;
    TypeBoosterIngame m_rewardType = TypeBoosterIngame::AddSlot;
    int m_score = 0;
    bool m_isWin = false;
    engine::Ref<UISlotManager> m_uiSlotManager;
    engine::Ref<UIInGame> m_uiInGame;
};

}  // namespace ostrivo
