/*
 * Forwards the level screen's outside calls to the game's managers, mostly one thin method per
 * call. A manager's instance is fetched at the moment of the call, so it has to exist by then.
 * LevelUiSeams decides which object answers: the installed replacement, or the default one when
 * none is set.
 */
#include "level/ui/LevelUiServices.h"

#include "core/achievements/BoatAchievementManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/SceneID.h"
#include "core/sound/SoundManager.h"
#include "core/visuals/UIBannerAutoResize.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "level/booster/BoosterInGameController.h"
#include "level/booster/UIPopupBuyBooster.h"
#include "online/NakamaManager.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

LevelUiServices g_managers;
// Not owned here. Whoever installs a replacement has to set null again before destroying it, or
// Services would hand out a dead object.
LevelUiServices* g_services = nullptr;

}  // namespace

bool LevelUiServices::ShowInterstitialAdsBoat(const std::string& placement) {
    return AdsManager::Instance()->ShowInterstitialAdsBoat(placement);
}

void LevelUiServices::ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                        bool showAdsNotAvailable) {
    // The callbacks are moved on, so nothing after this line may use them.
    AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
}

void LevelUiServices::ShowBanner() { AdsManager::Instance()->ShowBanner(); }

void LevelUiServices::HideBanner() { AdsManager::Instance()->HideBanner(); }

void LevelUiServices::ResizeBoard() {
    // Looked up on every call, because a scene may have no resizer; the request then does nothing.
    if (auto* resizer = engine::FindObjectOfType<UIBannerAutoResize>()) resizer->ResizeBoard();
}

void LevelUiServices::LogCheckpoint(int index) { TrackingManager::Instance()->LogCheckpoint(index); }

void LevelUiServices::LogLevelFail(int level) { TrackingManager::Instance()->LogLevelFail(level); }

void LevelUiServices::LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) {
    TrackingManager::Instance()->LogBoosterEarn(type, value, source, levelOffset);
}

void LevelUiServices::LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) {
    TrackingManager::Instance()->LogBoosterSpend(type, value, source, levelOffset);
}

// The leaderboard id is taken by value so that the coroutine owns the text while it waits; a
// reference could outlive the caller's string.
engine::Task<LevelUiServices::ScoreResult> LevelUiServices::UpdateScore(int score, std::string leaderboardId) {
    co_return co_await NakamaManager::Instance()->UpdateScore(score, std::move(leaderboardId));
}

void LevelUiServices::LogAchievement(std::string_view id, int value, bool saveData) {
    BoatAchievementManager::Instance()->LogAchievement(id, value, saveData);
}

void LevelUiServices::LogAchievementDailySequence(std::string_view id, int value, bool saveData) {
    BoatAchievementManager::Instance()->LogAchievementDailySequence(id, value, saveData);
}

void LevelUiServices::StopSound(const std::string& path) { SoundManager::Instance()->StopSound(path); }

void LevelUiServices::PlaySoundBackground(int playType, bool isForceSound) {
    // The interface carries the play type as a plain int and the cast checks no range, so callers
    // must pass a GamePlayType value, as UIInGame does.
    SoundManager::Instance()->PlaySoundBackground(static_cast<GamePlayType>(playType), isForceSound);
}

void LevelUiServices::StopSoundBackground() { SoundManager::Instance()->StopSoundBackground(); }

void LevelUiServices::PlayButtonSound() { SoundManager::Instance()->PlayButtonSound(); }

void LevelUiServices::OntriggerButton() { GameManager::Instance()->OntriggerButton(); }

void LevelUiServices::LoadHomeScene() { KSSceneManager::Instance()->LoadScene(SceneID::MenuHome, {}, true); }

void LevelUiServices::LoadMiniGame() { GameUtils::LoadMiniGame(); }

void LevelUiServices::StartRemoveSequence() {
    // The sequence belongs to a controller in the scene. Without one the request is logged and
    // dropped.
    if (BoosterInGameController* booster = engine::FindObjectOfType<BoosterInGameController>()) {
        booster->StartRemoveSequence(false);
    } else {
        engine::Log::Error("level: no remove booster in this scene");
    }
}

void LevelUiServices::OpenBuyBooster(TypeBoosterIngame type) { UIPopupBuyBooster::Open(type); }

// The choice is made anew on each call, so callers should ask again rather than keep the reference
// across a SetServices.
LevelUiServices& LevelUiSeams::Services() { return g_services ? *g_services : g_managers; }

void LevelUiSeams::SetServices(LevelUiServices* services) { g_services = services; }

}  // namespace ostrivo
