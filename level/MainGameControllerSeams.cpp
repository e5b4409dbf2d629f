/*
 * Connects level play to the game's dialogs, audio, haptics, analytics and ad counter. Callers go
 * through LevelSeams, which returns an installed implementation when there is one and otherwise a
 * default held here. The default popups ask the scene's popup manager to create a dialog, then
 * look up the component behind the interface that level play needs. The default services forward
 * to the game's managers, and the install pointers are plain globals shared by every caller.
 */
#include "level/MainGameControllerSeams.h"

#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/dialogs/PopUpAppearType.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/services/AnalyticsService.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

namespace ostrivo {
namespace {

constexpr float kAppearSeconds = 0.4f;

// The scene's popup manager: every dialog at the origin, scale kept, dark background, normal parent.
class ScenePopups final : public LevelPopups {
public:
    void CloseNewestPopUp() override {
        if (UIPopUpManager* manager = UIPopUpManager::Instance()) manager->CloseNewestPopUp();
    }
    LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) override {
        return Open<LevelEndGameDialog>(OstrivoConfig::UI_POPUP_ENG_GAME,
                                        scaleSmallToBig ? PopUpAppearType::ScaleSmallToBig : PopUpAppearType::None);
    }
    void OpenTimeUp() override {
        if (auto* dialog = Open<LevelTimeUpDialog>(OstrivoConfig::UI_POPUP_TIME_UP, PopUpAppearType::None)) dialog->Setup();
    }
    // Nothing is called on this dialog after it opens, so the lookup asks for the base Component
    // instead of an interface of its own.
    void OpenRateUs() override { Open<engine::Component>(OstrivoConfig::UI_POPUP_RATEUS, PopUpAppearType::None); }
    void OpenUseBooster(int playCount) override {
        if (auto* dialog = Open<LevelUseBoosterDialog>(OstrivoConfig::UI_POPUP_USE_BOOSTER, PopUpAppearType::None)) {
            dialog->ShowPopupByPlayCount(playCount);
        }
    }

private:
    template <class T>
    static T* Open(const char* path, PopUpAppearType appear) {
        UIPopUpManager* manager = UIPopUpManager::Instance();
        if (!manager) {
            engine::Log::Warning(std::string("level: no popup manager to open ") + path);
            return nullptr;
        }
        engine::GameObject* go = manager->CreatePopUp(path, appear, kAppearSeconds, {0, 0, 0}, true, true, false);
        if (!go) return nullptr;
        T* dialog = go->GetComponent<T>();
        // The popup has already been created at this point: a missing component is logged and the
        // caller gets null, but nothing here closes the popup.
        if (!dialog) engine::Log::Warning(std::string("level: the dialog ") + path + " cannot be set up by the level");
        return dialog;
    }
};

ScenePopups g_scenePopups;
LevelServices g_standInServices;
LevelPopups* g_popups = nullptr;
LevelServices* g_services = nullptr;

}  // namespace

void LevelServices::PlaySound(const std::string& path) {
    // With no engine running the sound is dropped, because the audio module is reached only after
    // this check.
    if (!engine::Engine::TryCurrent()) return;
    engine::AudioModule::Current().PlayOneShot(path);
}

void LevelServices::OnTriggerVibration() { GameManager::Instance()->OnTriggerVibration(); }

void LevelServices::PlayButtonSoundEx() {
    GameManager::Instance()->OntriggerButton();
    // PlaySound is virtual, so a derived class that overrides it receives the button sound too.
    PlaySound("event:/Master/button_sound");
}

void LevelServices::LogEvent(const std::string& name, const Params& params) {
    TrackingManager::Parameters parameters;
    for (const auto& [key, value] : params) parameters.push_back({key, value});
    TrackingManager::Instance()->LogEvent(name, std::move(parameters));
}

void LevelServices::LogAccumulatedEvent(const std::string& name, const Params& params) {
    // Flattens the pairs to alternating keys and values: {a, 1}, {b, 2} is sent as a, 1, b, 2.
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params) {
        pairs.push_back(key);
        pairs.push_back(value);
    }
    TrackingManager::Instance()->LogEventAccumulated(name, pairs);
}

void LevelServices::LogLevelStart(int level) { TrackingManager::Instance()->LogLevelStart(level); }
void LevelServices::LogLevelCompleted(int level) { TrackingManager::Instance()->LogLevelCompleted(level); }
void LevelServices::CountGamePlayAds() { AdsManager::Instance()->CountGamePlayAds += 1; }

// Chosen again on each call, so a reference kept by a caller does not follow a later SetPopups. An
// installed object must outlive its use here or be removed with null first.
LevelPopups& LevelSeams::Popups() { return g_popups ? *g_popups : g_scenePopups; }
LevelServices& LevelSeams::Services() { return g_services ? *g_services : g_standInServices; }
void LevelSeams::SetPopups(LevelPopups* popups) { g_popups = popups; }
void LevelSeams::SetServices(LevelServices* services) { g_services = services; }

}  // namespace ostrivo
