/*
 * Gives scenes and dialogs one set of static helpers for scene loading, haptics, number text and
 * calls into managers above the core. Those calls go through the shared hook record returned by
 * Hooks(): each wrapper looks up its entry at the moment of the call, so wiring done later takes
 * effect at once, and an empty entry yields a fixed answer. The scene loaders stop the song and
 * clear the pool before asking for the new scene. The class holds no other state of its own.
 */
#include "core/startup/GameUtils.h"

#include <cstdio>

#include "core/config/UIButtonGMTool.h"
#include "core/debug/FPS.h"
#include "core/debug/GMManager.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/GameManager.h"
#include "core/startup/KSSceneManager.h"
#include "core/startup/LoadingSceneController.h"
#include "core/startup/UILoadingScreen.h"
#include "core/startup/SceneID.h"
#include "core/config/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/dialogs/UIPopUpNotification.h"
#include "core/dialogs/UIPopUpRateUs.h"
#include "core/dialogs/UIPopUpUpdateGame.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/ui/LayoutRegistry.h"

namespace ostrivo {
namespace {

// The buffer holds even the largest float written with two decimals plus a one-letter suffix, and
// snprintf would cut longer text instead of overrunning.
std::string TwoDecimals(float value, const char* suffix) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f%s", static_cast<double>(value), suffix);
    return text;
}

// Must run before the scene change, so that the next scene does not receive instances destroyed
// along with the old one. Without a running engine it does nothing.
void ReleasePooledObjects() {
    // The pool forgets its instances; they go with the scene being left.
    if (engine::Engine* running = engine::Engine::TryCurrent()) running->pool().Forget();
}

}  // namespace

// Built on first use and returned by reference, so filling an entry changes what all later calls
// see.
GameHooks& GameUtils::Hooks() {
    static GameHooks hooks;
    return hooks;
}

// Each string is the key by which a layout names its component, so it must match the layouts
// exactly. Register before loading a layout that uses one.
void GameUtils::RegisterLayoutComponents() {
    engine::LayoutRegistry::Register<GameInitializer>("GameInitializer");
    engine::LayoutRegistry::Register<LoadingSceneController>("LoadingSceneController");
    engine::LayoutRegistry::Register<UILoadingScreen>("UILoadingScreen");
    engine::LayoutRegistry::Register<UIPopUpManager>("UIPopUpManager");
    engine::LayoutRegistry::Register<UIPopUpNotification>("UIPopUpNotification");
    engine::LayoutRegistry::Register<UIPopUpRateUs>("UIPopUpRateUs");
    engine::LayoutRegistry::Register<UIPopUpUpdateGame>("UIPopUpUpdateGame");
    engine::LayoutRegistry::Register<GMManager>("GMManager");
    engine::LayoutRegistry::Register<FPS>("FPS");
    engine::LayoutRegistry::Register<UIButtonGMTool>("UIButtonGMTool");
}

void GameUtils::LoadMiniGame() {
    SoundManager::Instance()->StopSong();
    ReleasePooledObjects();
    KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true);
}

void GameUtils::LoadMainScene() {
    SoundManager::Instance()->StopSong();
    ReleasePooledObjects();
    SoundManager::Instance()->PlaySoundBackground(GamePlayType::Normal, true);
    KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true);
}

void GameUtils::VibrateMedium() {
    if (GameManager::Instance()->IsVibration()) engine::Haptics::PlayPreset(engine::HapticPreset::MediumImpact);
}

// The largest unit is tested first. Rounding happens after the unit is chosen, so 999999 becomes
// "1000.00K", not "1.00M". Negative numbers fall through all the tests and are written in full:
// -1500 gives "-1500".
std::string GameUtils::NumberString(int number) {
    const float n = static_cast<float>(number);
    if (n >= 1e9f) return TwoDecimals(n / 1e9f, "B");
    if (n >= 1e6f) return TwoDecimals(n / 1e6f, "M");
    if (n >= 1000.0f) return TwoDecimals(n / 1000.0f, "K");
    return std::to_string(number);
}

// The one query here whose missing hook answers true, so a caller waiting for consent is not held
// up when no ad manager is wired.
bool GameUtils::IsConsentCompleted() {
    const auto& hook = Hooks().IsConsentCompleted;
    return !hook || hook();
}

// The missing hook is tested first, because calling an empty std::function would throw
// std::bad_function_call.
bool GameUtils::IsAppOpenAdsLoaded() {
    const auto& hook = Hooks().IsAppOpenAdsLoaded;
    return hook && hook();
}

void GameUtils::ShowAppOpenAds() {
    if (auto& hook = Hooks().ShowAppOpenAds) hook();
}

bool GameUtils::IsLoadRemoteCompleted() {
    const auto& hook = Hooks().IsLoadRemoteCompleted;
    return hook && hook();
}

// An unwired event is dropped without a log line, as in the other logging wrappers below, whereas
// GameManager warns about its own missing services.
void GameUtils::LogEventAccumulated(std::string_view eventName) {
    if (auto& hook = Hooks().LogEventAccumulated) hook(eventName);
}

void GameUtils::LogEvent(std::string_view eventName, const GameHooks::EventParams& params) {
    if (auto& hook = Hooks().LogEvent) hook(eventName, params);
}

void GameUtils::LogVirtualCurrencyEarn(std::string_view currency, long long value, std::string_view source, int level) {
    if (auto& hook = Hooks().LogVirtualCurrencyEarn) hook(currency, value, source, level);
}

void GameUtils::LogVirtualCurrencySpend(std::string_view currency, long long value, std::string_view itemName, int level) {
    if (auto& hook = Hooks().LogVirtualCurrencySpend) hook(currency, value, itemName, level);
}

void GameUtils::LogBoosterEarn(int boosterType, int value, std::string_view source, int isAddIndexLevel) {
    if (auto& hook = Hooks().LogBoosterEarn) hook(boosterType, value, source, isAddIndexLevel);
}

void GameUtils::SetCurrentScreen(std::string_view screenName) {
    if (auto& hook = Hooks().SetCurrentScreen) hook(screenName);
}

void GameUtils::PlayButtonSound() { SoundManager::Instance()->PlayButtonSound(); }

float GameUtils::SoundDownloadProgress() {
    const auto& hook = Hooks().SoundDownloadProgress;
    return hook ? hook() : 0.0f;
}

std::string GameUtils::Localize(std::string_view term) { return ScriptLocalization::Get(term); }

}  // namespace ostrivo
