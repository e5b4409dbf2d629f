/*
 * Shows how a level ended and leads on to the next level, a replay, home or a continued game. A
 * caller runs Setup first, then SetStateContinue for a loss, then DisPlayEndGame, which on a win
 * stores coins, stars and level before RefreshView picks one view. The buttons work through posted
 * events, LevelTransition delays and rewarded-video callbacks. m_currentLevel keeps the level as
 * it was at Setup, while the profile's own level moves on with a win.
 */
#include "level/ui/UIPopupEndGame.h"

#include <charconv>
#include <cstdint>

#include "core/achievements/AchievementID.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/sound/SoundsNameConfig.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "level/MainGameController.h"
#include "level/limit/UILimitedTimeManager.h"
#include "level/matchbar/UISlotManager.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelTransition.h"
#include "level/ui/LevelUiFeatures.h"
#include "level/ui/LevelUiRegistry.h"
#include "level/ui/LevelUiServices.h"
#include "level/ui/UIInGame.h"
#include "level/ui/UIPopUpTakeReward.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;
constexpr const char* kFigure = "EndGame";
constexpr const char* kLoseFigure = "EndGameLose";
// Delay handed over with the looping animation that PlayFigure queues behind the first one.
constexpr float kLoopAfter = 2.0f;
// Sent with the load event on a revival, and negated with the slot event.
constexpr int kRevivalBoatsBack = 3;
constexpr int kContinueStepsBack = 10;

// Without preferences the key's own default is returned, so callers need no check; SetPref drops
// the write in that case.
int GetPref(IntPrefKey key) {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    return prefs ? KSPlayerPrefsDefine::GetInt(*prefs, key) : key.absent;
}

void SetPref(IntPrefKey key, int value) {
    if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(key, value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

const RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again: "boat" found at 4 becomes "dinosaur" and the next search starts at 12. The
// searched text must not be empty, since an empty one matches everywhere and the loop would not
// end. Case counts, so "Boat" stays.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void AddOwned(TypeBoosterIngame type, int amount) {
    ProfileManager* p = ProfileManager::Instance();
    switch (type) {
        case TypeBoosterIngame::AddSlot: p->SetAddSlotCount(p->AddSlotCount() + amount); break;
        case TypeBoosterIngame::Shuffle: p->SetShuffleCount(p->ShuffleCount() + amount); break;
        case TypeBoosterIngame::Remove: p->SetRemoveBoatCount(p->RemoveBoatCount() + amount); break;
        case TypeBoosterIngame::Revival: p->SetReviveCount(p->ReviveCount() + amount); break;
        case TypeBoosterIngame::AddTime: p->SetMoreTimeCount(p->MoreTimeCount() + amount); break;
        // Coins are not counted here; GetReWardByLevel refuses this kind, so the ad reward does
        // not bring it.
        case TypeBoosterIngame::Coin: break;
    }
}

}  // namespace

void UIPopupEndGame::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonNext", this, &UIPopupEndGame::OnButtonNext);
    binder.Bind("OnButtonReplay", this, &UIPopupEndGame::OnButtonReplay);
    binder.Bind("OnButtonHome", this, &UIPopupEndGame::OnButtonHome);
    binder.Bind("OnButtonAds", this, &UIPopupEndGame::OnButtonAds);
    binder.Bind("OnButtonContinueRevival", this, &UIPopupEndGame::OnButtonContinueRevival);
}

void UIPopupEndGame::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_panelWinLose = {layout.FindObject("ViewWin"), layout.FindObject("ViewLose"), layout.FindObject("ViewContinue"),
                      layout.FindObject("ViewWinNext")};
    m_arrayButtonPlay = {layout.FindObject("BtnContinueBooster"), layout.FindObject("BtnContinueAds"),
                         layout.FindObject("BtnContinueCoin")};
    m_buttonNextLevel = layout.FindObject("BtnNext");
    m_buttonReward = {layout.FindObject("BtnRewardAds"), layout.FindObject("BtnRewardAdsNext")};
    m_animButtonReward = {layout.Find<engine::SkeletonGraphic>("GlowRewardAds"),
                          layout.Find<engine::SkeletonGraphic>("GlowRewardAdsNext")};
    m_iconRewardAds = layout.Find<engine::Image>("IconRewardAds");
    m_iconRewardAdsNext = layout.Find<engine::Image>("IconRewardAdsNext");
    m_textLevel = layout.Find<engine::Text>("TextLevel");
    m_textLevelReach = layout.Find<engine::Text>("TextLevelReach");
    m_textCountOfSlot = layout.Find<engine::Text>("TextCountOfSlot");
    m_textCoinValue = layout.Find<engine::Text>("TextCoinValue");
    m_textContentTitle = layout.Find<engine::Text>("TextContentTitle");
    m_textContenRevival = layout.Find<engine::Text>("TextContentRevival");
    m_objCoin = layout.FindObject("CoinCounter");
    m_animEndGame = layout.Find<engine::SkeletonGraphic>("AnimEndGame");
    m_animButtonEndGame = layout.Find<engine::SkeletonGraphic>("AnimButtonEndGame");
    m_animItemEndGameContinue = layout.Find<engine::SkeletonGraphic>("AnimItemEndGameContinue");
    m_animEndGameNext = layout.Find<engine::SkeletonGraphic>("AnimEndGameNext");
    if (auto figure = LevelUiFigure(kFigure)) {
        for (engine::SkeletonGraphic* g : {m_animButtonEndGame.get(), m_animEndGameNext.get(), m_animButtonReward[0].get(),
                                           m_animButtonReward[1].get()}) {
            g->SetSkeletonData(figure);
        }
    }
    // A lost level is never shown the winner's medal.
    if (auto figure = LevelUiFigure(kLoseFigure)) {
        for (engine::SkeletonGraphic* g : {m_animEndGame.get(), m_animItemEndGameContinue.get()}) g->SetSkeletonData(figure);
    }
}

void UIPopupEndGame::OnEnable() {
    UIPopUp::OnEnable();
    // Next, replay and home share this flag, and the first press of the three wins. Enabling the
    // dialog is what allows a press again.
    m_isButtonClicked = false;
    // Read once per enabling and kept, so that raising the level while the dialog shows does not
    // change which first-game events the buttons log.
    m_isFirstLevel = ProfileManager::Instance()->Level() == 0;
}

void UIPopupEndGame::Start() {
    LevelDialogs::AddCloseButtonTick(*this);
    UIPopUp::Start();
    if (m_isFirstLevel) LevelSeams::Services().LogEvent(TrackingEventName::FIRST_GAME_RESULT);
}

// Plays the first animation once and, when a loop name is given, queues the loop behind it on the
// same track. A null loop leaves it at the single run. A figure that is missing or has no valid
// skeleton is skipped.
void UIPopupEndGame::PlayFigure(engine::SkeletonGraphic* figure, const char* first, const char* loop) {
    if (!figure || !figure->valid()) return;
    figure->animationState().SetAnimation(0, first, false);
    if (loop) figure->animationState().AddAnimation(0, loop, true, kLoopAfter);
}

// ---- Set-up by the level controller ----

void UIPopupEndGame::Setup(UIInGame* uiIngame) {
    // The order matters: Inited reads m_currentLevel and sets the play count to zero, so the level
    // is taken before it and the count raised after it. The first Setup therefore leaves the count
    // at 1, the second at 2.
    m_currentLevel = ProfileManager::Instance()->Level();
    Inited();
    m_uiInGame = uiIngame;
    m_countLevelPlaying += 1;
}

void UIPopupEndGame::Setup() { Setup(engine::FindObjectOfType<UIInGame>(true)); }

void UIPopupEndGame::Inited() {
    if (m_isInited) return;
    m_isInited = true;
    // Fixed by the first Setup and not worked out again: a dialog first set up at level 9 keeps
    // the limit of 5 even when later levels pass 10, and one first set up at level 10 gets 50.
    m_limitLevelBackToHome = m_currentLevel < 10 ? 5 : 50;
    m_countLevelPlaying = 0;
    const RemoteConfigDataModel& remote = Remote();
    // With the remote switch on, the limit falls to 0 until the level reaches NextAfterTutTG. With
    // a value of 7, level 3 gets 0 and level 7 keeps 5; a negative value gives 0 at every level.
    // Zero makes RefreshView show ViewWin instead of ViewWinNext and stops the GAME_FLOW events.
    if (remote.IsUseTollgroveFolow && !(remote.NextAfterTutTG >= 0 && m_currentLevel >= remote.NextAfterTutTG)) {
        m_limitLevelBackToHome = 0;
    }
}

// For a loss this has to come before DisPlayEndGame, because RefreshView chooses the lose or
// continue view from the state stored here. Replay needs no item animation, as that figure belongs
// to the continue choices.
void UIPopupEndGame::SetStateContinue(StateContinue state, int currentPlayCount) {
    m_continueState = state;
    m_currentPlayCount = currentPlayCount;
    if (state == StateContinue::Replay) return;
    engine::SkeletonGraphic* item = m_animItemEndGameContinue.get();
    if (item && item->valid()) {
        item->animationState().SetAnimation(0, state == StateContinue::ContinueRevival ? "idle_revival" : "idle_continue2",
                                            true);
    }
}

void UIPopupEndGame::DisPlayEndGame(UISlotManager* uiSlotManager, bool isGameWin, UILimitedTimeManager* uiLimit) {
    LevelUiSeams::Services().StopSound(SoundsNameConfig::MEDIUM_BOAT_RUNNING_PATHS);
    // Only worked out here: a win stores the sum, a loss leaves the stored coins as they are.
    m_score = GetPref(Prefs::COIN_EARNER) + PendingCoinsPerWin;
    const int stars = GetPref(Prefs::STAR_EARNER);
    if (m_isFirstLevel) SetPref(Prefs::FIRST_TIME_PLAY_LEVEL1, 1);
    SetPref(Prefs::CAN_OPEN_BUTTON_TOOL, 1);
    m_uiSlotManager = uiSlotManager;
    ProfileManager* profile = ProfileManager::Instance();
    LevelUiServices& services = LevelUiSeams::Services();
    if (isGameWin) {
        // The kind is drawn before SetupRewardAds, which shows the picture of the drawn kind.
        GetReWardByLevel();
        SetupRewardAds();
        SetPref(Prefs::COIN_EARNER, m_score);
        SetPref(Prefs::STAR_EARNER, stars + PendingStarsPerWin);
        // Stored levels count from 0, shown ones from 1. A win on stored level 4 writes 5, logs
        // checkpoint 5 and is labelled with level 6. SubmitScore, the checkpoint and RefreshView
        // all read the raised value, so they must stay below this line.
        profile->SetLevel(profile->Level() + 1);  // a forced save
        profile->SetCurrentReplayCount(0);
        SubmitScore();
        SetPref(Prefs::IS_PASSED_LEVEL_OVER, 0);
        services.LogCheckpoint(profile->Level());
        // The time limit is asked first, so a level with both limits logs only the time
        // achievement. Without a limit manager neither is logged.
        if (uiLimit && uiLimit->IsLimitTime()) {
            services.LogAchievement(AchievementID::COMPLETE_LEVEL_TIME_LIMIT, 1, true);
        } else if (uiLimit && uiLimit->IsLimitSStep()) {
            services.LogAchievement(AchievementID::COMPLETE_LEVEL_STEP_LIMIT, 1, true);
        }
        RefreshView(true);
        services.LogAchievementDailySequence(AchievementID::COMPLETE_LEVEL, 1, true);
        services.LogAchievement(AchievementID::COMPLETE_LEVEL_IN_A_ROW, 1, false);
    } else {
        RefreshView(false);
        // The level was not raised on a loss, hence the added 1: losing on stored level 4 logs 5,
        // the same number a win there passes to LogCheckpoint.
        services.LogLevelFail(profile->Level() + 1);
    }
}

// An index outside the titles leaves both texts unchanged. The wording is changed in a copy, so
// the stored text keeps "boat" for a later call under the other theme.
void UIPopupEndGame::DisplayContentRevival(int typeContinue) {
    if (typeContinue < 0 || typeContinue >= static_cast<int>(m_titleRevivalContent.size())) return;
    const auto index = static_cast<std::size_t>(typeContinue);
    std::string content = m_revivalContent[index];
    if (ProfileManager::Instance()->IsUseSpine2D()) ReplaceAll(content, "boat", "dinosaur");
    SetText(m_textContentTitle, m_titleRevivalContent[index]);
    SetText(m_textContenRevival, std::move(content));
}

// ---- Views ----

void UIPopupEndGame::RefreshView(bool isWin) {
    m_isWin = isWin;
    // All views go off first, so at most one is on afterwards; ShownView relies on that. The coin
    // counter is hidden here too, and only FillContinueButtons turns it on again, which is why
    // that call comes later.
    for (auto& view : m_panelWinLose) SetShown(view, false);
    SetShown(m_objCoin, false);
    LevelUiSeams::Services().StopSoundBackground();
    if (isWin) {
        SetShown(m_panelWinLose[m_limitLevelBackToHome == 0 ? ViewWin : ViewWinNext], true);
        PlayFigure(m_animEndGameNext.get(), "animation", nullptr);
        const std::string reach = TextReachLevel + std::to_string(ProfileManager::Instance()->Level() + 1);
        SetText(m_textLevel, reach);
        SetText(m_textLevelReach, reach);
        // With a limit of 5 the button shows for play counts 1 to 4 and is gone at the fifth,
        // where the view no longer offers the next level. With a limit of 0 it is hidden from the
        // first win on.
        SetShown(m_buttonNextLevel, m_countLevelPlaying < m_limitLevelBackToHome);
        return;
    }
    // Replay means that no continue is offered: the play count starts over and the plain lose view
    // appears. The other states fall through to the continue view.
    if (m_continueState == StateContinue::Replay) {
        m_currentPlayCount = 0;
        PlayFigure(m_animEndGame.get(), "xuat_hien", "idle");
        PlayFigure(m_animButtonEndGame.get(), "xuat_hien2", "idle2");
        SetShown(m_panelWinLose[ViewLose], true);
        LevelSeams::Services().PlaySound(SoundsNameConfig::SOUND_END_GAME_LOSE_SHARK);
        return;
    }
    SetShown(m_panelWinLose[ViewContinue], true);
    FillContinueButtons();
    LevelSeams::Services().PlaySound(SoundsNameConfig::SOUND_END_GAME_LOSE);
}

// Offers exactly one way to pay: an owned booster first, then coins, and an ad only when the coins
// fall short. RevivalContinue and SlotContinue test in the same order with the same bounds, so the
// button shown matches what a press does. Coins equal to the price count as enough in both places.
// Changing one side means changing the other.
void UIPopupEndGame::FillContinueButtons() {
    ProfileManager* profile = ProfileManager::Instance();
    const int owned = m_continueState == StateContinue::ContinueRevival ? profile->ReviveCount() : profile->AddSlotCount();
    for (auto& button : m_arrayButtonPlay) SetShown(button, false);
    if (owned > 0) {
        SetShown(m_arrayButtonPlay[0], true);
        SetText(m_textCountOfSlot, std::to_string(owned));
    } else if (profile->Coin() < m_coinUseSlotValue) {
        SetShown(m_arrayButtonPlay[1], true);
    } else {
        SetShown(m_arrayButtonPlay[2], true);
        SetShown(m_objCoin, true);
        SetText(m_textCoinValue, std::to_string(profile->Coin()));
    }
}

// The index follows the order in which OnLayoutLoaded fills the views; -1 means that none is on.
int UIPopupEndGame::ShownView() const {
    for (int i = 0; i < 4; ++i) {
        if (IsShown(m_panelWinLose[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

bool UIPopupEndGame::IsNextButtonShown() const {
    // The view is tested as well because the button's own flag is written only on a win and keeps
    // its old value while another view shows.
    return IsShown(m_panelWinLose[ViewWinNext]) && IsShown(m_buttonNextLevel);
}

bool UIPopupEndGame::IsContinueButtonShown(int index) const {
    return index >= 0 && index < 3 && IsShown(m_arrayButtonPlay[static_cast<std::size_t>(index)]);
}

bool UIPopupEndGame::IsCoinCounterShown() const { return IsShown(m_objCoin); }

bool UIPopupEndGame::IsRewardButtonShown() const { return IsShown(m_buttonReward[0]) && IsShown(m_buttonReward[1]); }

// ---- The ad reward ----

void UIPopupEndGame::GetReWardByLevel() {
    const RemoteConfigDataModel& remote = Remote();
    auto refused = [&](TypeBoosterIngame type) {
        switch (type) {
            case TypeBoosterIngame::Coin: return true;
            // Never a booster whose button is not in the game yet.
            case TypeBoosterIngame::Shuffle: return !LevelUiFeatures::Shuffle || m_currentLevel < remote.LevelToShowShuffle;
            case TypeBoosterIngame::Remove: return !LevelUiFeatures::Remove || m_currentLevel < remote.LevelToShowOctopus;
            default: return false;
        }
    };
    TypeBoosterIngame type;
    do {
        type = static_cast<TypeBoosterIngame>(engine::Random::Range(0, 6));
    } while (refused(type));
    m_rewardType = type;
}

void UIPopupEndGame::SetupRewardAds() {
    std::size_t index = static_cast<std::size_t>(m_rewardType);
    // Entry 5 is free for the other Remove picture because the draw refuses coins.
    if (m_rewardType == TypeBoosterIngame::Remove && ProfileManager::Instance()->IsUseSpine2D()) index = 5;
    auto sprite = engine::Sprite::Find(m_arrayIconReward[index]);
    for (engine::Image* icon : {m_iconRewardAds.get(), m_iconRewardAdsNext.get()}) {
        // When the picture is not found, the icons keep their last one, while the buttons below
        // are still shown.
        if (!icon || !sprite) continue;
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
    ShowRewardButtons(true);
    for (auto& glow : m_animButtonReward) PlayFigure(glow.get(), "animation", nullptr);
}

void UIPopupEndGame::ShowRewardButtons(bool show) {
    for (auto& button : m_buttonReward) SetShown(button, show);
}

void UIPopupEndGame::OnButtonAds() {
    LevelSeams::Services().PlayButtonSoundEx();
    if (m_isFirstLevel) LevelSeams::Services().LogEvent(TrackingEventName::FIRST_GAME_RESULT_ACTION, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::ADS}});
    // The dialog may be gone by the time the video ends, so each callback tests this reference
    // before it touches a member.
    engine::Ref<UIPopupEndGame> self(this);
    LevelUiSeams::Services().ViewRewardedVideo(
        [self] {
            if (!self) return;
            // Copied, because drawing the next offer overwrites m_rewardType.
            const TypeBoosterIngame type = self->m_rewardType;
            // The booster is credited before the reward dialog opens, so it is owned even when
            // that dialog cannot be opened.
            AddOwned(type, 1);
            LevelUiSeams::Services().LogBoosterEarn(type, 1, TrackingEventParameterValue::ADS, 0);
            auto* reward = LevelDialogs::Open<UIPopUpTakeReward>(OstrivoConfig::UI_POPUP_TAKE_REWARD, false);
            // The ad buttons stay hidden while the reward dialog runs, so the same offer cannot be
            // taken twice. The action below brings them back together with a freshly drawn kind.
            self->ShowRewardButtons(false);
            auto again = [self] {
                if (!self) return;
                self->ShowRewardButtons(true);
                self->GetReWardByLevel();
                self->SetupRewardAds();
            };
            // With no dialog there is nobody to run the action later, so the next offer is made at
            // once.
            if (!reward) {
                again();
                return;
            }
            UIInGame* screen = self->m_uiInGame.get();
            ButtonBoosterBehaviour* button = nullptr;
            // Only these three kinds have a booster button on the level screen. Revival and
            // AddTime, or a button that is not there, fly to the fixed booster point instead, and
            // to the origin when there is no level screen.
            if (screen && (type == TypeBoosterIngame::AddSlot || type == TypeBoosterIngame::Shuffle ||
                           type == TypeBoosterIngame::Remove)) {
                button = screen->GetPositionBossterBtn(type);
            }
            if (button) {
                reward->SetupReward(type, button, true);
            } else {
                reward->SetupReward(type, screen ? screen->GetPositionBosster() : glm::vec3(0), true);
            }
            reward->AcctionAfterTakeReward(again);
        },
        {}, "result_reward_ads", true);
}

// ---- Next, replay, home ----

void UIPopupEndGame::StartLevelAfterClouds() {
    LevelSeams::Services().PlayButtonSoundEx();
    LevelTransition::CloseClouds(this);
    SetPref(Prefs::IS_REPLAY_LEVEL, 1);
    engine::Ref<UIPopupEndGame> self(this);
    LevelTransition::After(this, LevelTransition::LevelStartDelay, [self] {
        PostEvent(self.get(), EventInGameConfig::OnLoadCurrentLevel);
        PostEvent(self.get(), EventInGameConfig::ExtendSlotIngame);
        PostEvent(self.get(), EventInGameConfig::OnEnableButtonInGame);
        LevelUiSeams::Services().ShowInterstitialAdsBoat();
        self->ClosePopUp(true, false);
    });
}

void UIPopupEndGame::OnButtonNext() {
    // Stops a second press from queueing a second level start during the delay.
    if (m_isButtonClicked) return;
    m_isButtonClicked = true;
    StartLevelAfterClouds();
    if (m_limitLevelBackToHome != 0) {
        LevelSeams::Services().LogEvent(TrackingEventName::GAME_FLOW, {{TrackingEventParameterName::TYPE, TrackingEventParameterValue::NEXT}, {TrackingEventParameterName::VALUE, std::to_string(m_countLevelPlaying)}});
    }
    if (m_isFirstLevel) LevelSeams::Services().LogEvent(TrackingEventName::FIRST_GAME_RESULT_ACTION, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::NEXT}});
}

void UIPopupEndGame::OnButtonReplay() {
    if (m_isButtonClicked) return;
    m_isButtonClicked = true;
    StartLevelAfterClouds();
}

void UIPopupEndGame::OnButtonHome() {
    if (m_isButtonClicked) return;
    LevelSeams::Services().LogEvent(TrackingEventName::GAME_RESULT_ACTION, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::HOME}});
    if (m_limitLevelBackToHome != 0) {
        LevelSeams::Services().LogEvent(TrackingEventName::GAME_FLOW, {{TrackingEventParameterName::TYPE, TrackingEventParameterValue::HOME}, {TrackingEventParameterName::VALUE, std::to_string(m_countLevelPlaying)}});
    }
    m_isButtonClicked = true;
    LevelSeams::Services().PlayButtonSoundEx();
    LevelTransition::CloseClouds(this);
    // The callback captures nothing, so loading the home scene does not depend on this dialog
    // still being alive.
    LevelTransition::After(this, LevelTransition::HomeDelay, [] {
        LevelTransition::KillTweensAndLoadHome();
        LevelUiSeams::Services().ShowInterstitialAdsBoat();
    });
}

// ---- Continue ----

void UIPopupEndGame::OnButtonContinueRevival() {
    LevelSeams::Services().PlayButtonSoundEx();
    // Any state other than ContinueSlot is treated as a revival.
    if (m_continueState != StateContinue::ContinueSlot) {
        RevivalContinue();
    } else {
        SlotContinue();
    }
    PostEvent(this, EventInGameConfig::AddStepLeft, kContinueStepsBack);
}

// Pays with an owned revival, else with coins, else with a video. Each way posts the load event
// with 3 and the slot event with -3, sets the level going and closes last. With 1 revival owned
// the coins stay untouched, however many there are.
void UIPopupEndGame::RevivalContinue() {
    ProfileManager* profile = ProfileManager::Instance();
    LevelUiServices& services = LevelUiSeams::Services();
    if (profile->ReviveCount() > 0) {
        PostEvent(this, EventInGameConfig::OnEnableButtonInGame);
        PostEvent(this, EventInGameConfig::OnLoadCurrentLevel, kRevivalBoatsBack);
        profile->SetReviveCount(profile->ReviveCount() - 1);
        PostEvent(this, EventInGameConfig::ExtendSlotIngame, -kRevivalBoatsBack);
        MainGameController::ContinueMainGameState();
        services.LogAchievement(AchievementID::USE_REVIVAL, 1, true);
        ClosePopUp(true, false);
        services.LogBoosterSpend(TypeBoosterIngame::Revival, 1, TrackingEventParameterValue::MAIN_GAME, 0);
        return;
    }
    if (profile->Coin() >= m_coinUseSlotValue) {
        PostEvent(this, EventInGameConfig::OnEnableButtonInGame);
        PostEvent(this, EventInGameConfig::OnLoadCurrentLevel, kRevivalBoatsBack);
        profile->CurrencyCoinSpend(m_coinUseSlotValue, TrackingEventParameterValue::BOOSTER_REVIVE, profile->Level());
        MainGameController::ContinueMainGameState();
        PostEvent(this, EventInGameConfig::ExtendSlotIngame, -kRevivalBoatsBack);
        services.LogAchievement(AchievementID::USE_REVIVAL, 1, true);
        ClosePopUp(true, false);
        return;
    }
    engine::Ref<UIPopupEndGame> self(this);
    // Here the game goes on only in the reward callback; neither a booster nor coins are taken on
    // this way.
    services.ViewRewardedVideo(
        [self] {
            if (!self) return;
            PostEvent(self.get(), EventInGameConfig::OnEnableButtonInGame);
            PostEvent(self.get(), EventInGameConfig::OnLoadCurrentLevel, kRevivalBoatsBack);
            MainGameController::ContinueMainGameState();
            PostEvent(self.get(), EventInGameConfig::ExtendSlotIngame, -kRevivalBoatsBack);
            self->ClosePopUp(true, false);
        },
        {}, "result_continue", true);
}

// The level controller never offers it; kept as the revival's mirror for an extra slot.
void UIPopupEndGame::SlotContinue() {
    // Takes the same three ways to pay as RevivalContinue, but loads with -1 and extends the slots
    // by 1, where the revival sends 3 and -3.
    ProfileManager* profile = ProfileManager::Instance();
    LevelUiServices& services = LevelUiSeams::Services();
    if (profile->AddSlotCount() > 0) {
        PostEvent(this, EventInGameConfig::OnEnableButtonInGame);
        PostEvent(this, EventInGameConfig::OnLoadCurrentLevel, -1);
        profile->SetAddSlotCount(profile->AddSlotCount() - 1);
        PostEvent(this, EventInGameConfig::ExtendSlotIngame, 1);
        MainGameController::ContinueMainGameState();
        ClosePopUp(true, false);
        services.LogBoosterSpend(TypeBoosterIngame::AddSlot, 1, TrackingEventParameterValue::MAIN_GAME, 0);
        return;
    }
    if (profile->Coin() >= m_coinUseSlotValue) {
        PostEvent(this, EventInGameConfig::OnEnableButtonInGame);
        PostEvent(this, EventInGameConfig::OnLoadCurrentLevel, -1);
        profile->CurrencyCoinSpend(m_coinUseSlotValue, TrackingEventParameterValue::BOOSTER_EXTRASLOT, profile->Level());
        MainGameController::ContinueMainGameState();
        PostEvent(this, EventInGameConfig::ExtendSlotIngame, 1);
        ClosePopUp(true, false);
        return;
    }
    engine::Ref<UIPopupEndGame> self(this);
    services.ViewRewardedVideo(
        [self] {
            if (!self) return;
            PostEvent(self.get(), EventInGameConfig::OnEnableButtonInGame);
            PostEvent(self.get(), EventInGameConfig::OnLoadCurrentLevel, -1);
            MainGameController::ContinueMainGameState();
            PostEvent(self.get(), EventInGameConfig::ExtendSlotIngame, 1);
            self->ClosePopUp(true, false);
        },
        {}, "result_continue", true);
}

// ---- Score submission ----

engine::Task<> UIPopupEndGame::SubmitScore() {
    // A local copy of the key, because it is needed again after the wait. Beyond the wait only
    // this copy and static calls are used, and no member of the dialog.
    const std::string key(Prefs::LAST_TIME_SUBMIT_SCORE_ALL_TIME_LEADERBOARD);
    try {
        engine::Preferences* prefs = SaveSetting::Prefs();
        if (prefs && prefs->HasKey(key)) {
            const std::string stored = prefs->GetString(key);
            std::int64_t last = 0;
            // The whole text has to be a number: "12x" yields 12 but stops short of the end, and
            // an empty text yields an error, so both are unreadable.
            const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
            // An unreadable time counts as none: it must not stop submissions for good.
            const bool readable = error == std::errc() && end == stored.data() + stored.size();
            // In whole seconds this means less than ScoreSubmitInterval has passed; at exactly the
            // interval the score is sent again.
            if (readable && engine::WallClock::UnixSeconds() - last <= ScoreSubmitInterval - 1) co_return;
        }
        co_await LevelUiSeams::Services().UpdateScore(ProfileManager::Instance()->Level(), LeaderboardAllTime);
        // The preferences are fetched again, since the pointer from before the wait may no longer
        // hold. The time is written only after the update has come back without an exception, so a
        // failed one does not start the interval.
        if (engine::Preferences* after = SaveSetting::Prefs()) {
            after->SetString(key, std::to_string(engine::WallClock::UnixSeconds()));
        }
    } catch (...) {
        // Quietly: the time stays unstored, so the next win tries again.
    }
}

}  // namespace ostrivo
