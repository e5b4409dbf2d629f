/*
 * Carries out level play's service calls by forwarding them to the game's managers, converting
 * arguments where a manager wants another form. Dialogs take a second path: they are opened
 * through LevelDialogs or UIPopupBuyBooster with the level's context, and some are then set up
 * through their component. The context is held weakly because LevelContext owns its services by
 * shared_ptr; a strong pointer back would keep both alive for good. SetContext therefore has to
 * run before a dialog is opened, or lock() yields null.
 */
#include "level/GameLevelServices.h"

#include <utility>

#include "core/achievements/BoatAchievementManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/SceneID.h"
#include "core/visuals/UIBannerAutoResize.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "level/LevelContext.h"
#include "level/booster/UIPopupBuyBooster.h"
#include "level/ui/LevelDialogs.h"
#include "online/NakamaManager.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

// Finds the component through which the level sets up an opened dialog. A null object gives null
// without a warning, while an object that lacks the component gives null with one and is not
// closed here, so callers must check the result.
template <class T>
T* Dialog(engine::GameObject* go, const char* path) {
    if (!go) return nullptr;
    T* dialog = go->GetComponent<T>();
    if (!dialog) engine::Log::Warning(std::string("level: the dialog ") + path + " cannot be set up by the level");
    return dialog;
}

}  // namespace

void GameLevelServices::PlaySound(const std::string& path) {
    // The audio module is reached only when there is a current engine; otherwise the sound is
    // skipped.
    if (!engine::Engine::TryCurrent()) return;
    engine::AudioModule::Current().PlayOneShot(path);
}

void GameLevelServices::StopSound(const std::string& path) { SoundManager::Instance()->StopSound(path); }

void GameLevelServices::PlaySoundBackground(int playType, bool isForceSound) {
    // The interface carries the play type as a plain int and the cast checks nothing, so callers
    // must pass a number that GamePlayType defines.
    SoundManager::Instance()->PlaySoundBackground(static_cast<GamePlayType>(playType), isForceSound);
}

void GameLevelServices::StopSoundBackground() { SoundManager::Instance()->StopSoundBackground(); }

void GameLevelServices::PlayButtonSound() { SoundManager::Instance()->PlayButtonSound(); }

// Differs from PlayButtonSound in that it first triggers the game manager's button response and
// then plays the sound through the audio module, not the sound manager.
void GameLevelServices::PlayButtonSoundEx() {
    GameManager::Instance()->OntriggerButton();
    PlaySound("event:/Master/button_sound");
}

void GameLevelServices::OnTriggerVibration() { GameManager::Instance()->OnTriggerVibration(); }

void GameLevelServices::OntriggerButton() { GameManager::Instance()->OntriggerButton(); }

void GameLevelServices::LogEvent(const std::string& name, const Params& params) {
    TrackingManager::Parameters parameters;
    for (const auto& [key, value] : params) parameters.push_back({key, value});
    TrackingManager::Instance()->LogEvent(name, std::move(parameters));
}

// The accumulated call takes one flat list with each key directly before its value: level=3 and
// mode=boat become level, 3, mode, boat. Both pushes must stay together, or all later pairs shift.
void GameLevelServices::LogAccumulatedEvent(const std::string& name, const Params& params) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params) {
        pairs.push_back(key);
        pairs.push_back(value);
    }
    TrackingManager::Instance()->LogEventAccumulated(name, pairs);
}

void GameLevelServices::LogLevelStart(int level) { TrackingManager::Instance()->LogLevelStart(level); }

void GameLevelServices::LogLevelCompleted(int level) { TrackingManager::Instance()->LogLevelCompleted(level); }

void GameLevelServices::LogCheckpoint(int index) { TrackingManager::Instance()->LogCheckpoint(index); }

void GameLevelServices::LogLevelFail(int level) { TrackingManager::Instance()->LogLevelFail(level); }

void GameLevelServices::LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) {
    TrackingManager::Instance()->LogBoosterEarn(type, value, source, levelOffset);
}

void GameLevelServices::LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) {
    TrackingManager::Instance()->LogBoosterSpend(type, value, source, levelOffset);
}

void GameLevelServices::LogAchievement(std::string_view id, int value, bool saveData) {
    BoatAchievementManager::Instance()->LogAchievement(id, value, saveData);
}

void GameLevelServices::LogAchievementDailySequence(std::string_view id, int value, bool saveData) {
    BoatAchievementManager::Instance()->LogAchievementDailySequence(id, value, saveData);
}

// Only raises the counter by one; showing an ad is a separate call.
void GameLevelServices::CountGamePlayAds() { AdsManager::Instance()->CountGamePlayAds += 1; }

bool GameLevelServices::ShowInterstitialAdsBoat(const std::string& placement) {
    return AdsManager::Instance()->ShowInterstitialAdsBoat(placement);
}

void GameLevelServices::ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                          bool showAdsNotAvailable) {
    AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
}

void GameLevelServices::ShowBanner() { AdsManager::Instance()->ShowBanner(); }

void GameLevelServices::HideBanner() { AdsManager::Instance()->HideBanner(); }

void GameLevelServices::ResizeBoard() {
    // The locked pointer keeps the context alive until the resize is done. An expired context or a
    // scene without a banner part makes this a no-op.
    const std::shared_ptr<LevelContext> context = m_context.lock();
    if (UIBannerAutoResize* banner = context ? context->Banner.get() : nullptr) banner->ResizeBoard();
}

// The id is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// if the caller's string went away while the task is suspended.
engine::Task<LevelServices::ScoreResult> GameLevelServices::UpdateScore(int score, std::string leaderboardId) {
    co_return co_await NakamaManager::Instance()->UpdateScore(score, std::move(leaderboardId));
}

void GameLevelServices::LoadHomeScene() { KSSceneManager::Instance()->LoadScene(SceneID::MenuHome, {}, true); }

void GameLevelServices::LoadMiniGame() { GameUtils::LoadMiniGame(); }

void GameLevelServices::CloseNewestPopUp() {
    // There may be no popup manager, in which case there is nothing to close.
    if (UIPopUpManager* manager = UIPopUpManager::Instance()) manager->CloseNewestPopUp();
}

// Returns null when the dialog did not open and also when it opened without the expected
// component, so the caller has to check before filling it in.
LevelEndGameDialog* GameLevelServices::OpenEndGame(bool scaleSmallToBig) {
    const char* path = OstrivoConfig::UI_POPUP_ENG_GAME;
    return Dialog<LevelEndGameDialog>(
        LevelDialogs::Open(m_context.lock(), path, true, scaleSmallToBig ? PopUpAppearType::ScaleSmallToBig : PopUpAppearType::None),
        path);
}

void GameLevelServices::OpenTimeUp() {
    const char* path = OstrivoConfig::UI_POPUP_TIME_UP;
    // Setup runs only on a dialog that both opened and carries the component.
    if (auto* dialog = Dialog<LevelTimeUpDialog>(LevelDialogs::Open(m_context.lock(), path, true), path)) dialog->Setup();
}

// This dialog gets nothing from the level beyond its context, so the result of opening it is
// dropped.
void GameLevelServices::OpenRateUs() { LevelDialogs::Open(m_context.lock(), OstrivoConfig::UI_POPUP_RATEUS, true); }

void GameLevelServices::OpenUseBooster(int playCount) {
    const char* path = OstrivoConfig::UI_POPUP_USE_BOOSTER;
    if (auto* dialog = Dialog<LevelUseBoosterDialog>(LevelDialogs::Open(m_context.lock(), path, true), path)) {
        // The play count can be handed over only after opening, since the component that takes it
        // belongs to the opened object.
        dialog->ShowPopupByPlayCount(playCount);
    }
}

void GameLevelServices::OpenBuyBooster(TypeBoosterIngame type) {
    UIPopupBuyBooster::Open(m_context.lock(), type);
}

void GameLevelServices::OpenShopInGame() {
    // Without an opened shop no event goes out. Opening has to come first, because the shop itself
    // must exist to hear the event.
    if (!LevelDialogs::Open(m_context.lock(), OstrivoConfig::UI_POPUP_SHOP, true)) return;
    // The shop hears it is over the buy dialog: its close refreshes that dialog.
    PostEvent(nullptr, EventInGameConfig::OnOpenPopupShop, true);
}

}  // namespace ostrivo
