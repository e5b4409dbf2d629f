#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/events/SingletonMono.h"
#include "engine/runtime/Log.h"

namespace engine {
class EncryptedFileStore;
}

namespace ostrivo {

struct KSDebugDataModel;

// The application switches set in the start-up scene.
struct KSGameConfigSettings {
    int FirstSongID = 0;
    int APKVersionConfig = 0;
    bool IsWaitRemoteConfigLoaded = true;
    float TimeWaitLoadRemoteConfig = 5;  // seconds
    bool IsCheckGameConsent = false;
    std::string PathPopupGameConsent = "UI_Popup_GameConsent";
    // Honoured only in builds with the debug tools; forced off in every other build.
    bool IsDebugMode = false;
    std::vector<std::string> URLStorages;
    std::vector<int> ListLTVDay{0, 3};
    std::vector<double> ListLTVCheckpoint{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
};

// The application configuration. Created with the start-up scene: it fixes the frame rate, keeps
// the screen awake and applies what the build allows (debug mode, log output), then loads the
// debug settings when debug mode is on.
class KSGameConfig : public SingletonMono<KSGameConfig>, public KSGameConfigSettings {
public:
    // What a kind of build allows. The debug tools exist only where OSTRIVO_DEBUG_TOOLS was set;
    // release builds (NDEBUG) without them keep only warnings and errors, so that what happened to
    // a player's files (a save moved aside, a backup used) still reaches the log.
    struct BuildFlavour {
        bool debugTools = false;
        bool release = false;
        engine::LogLevel MinLogLevel() const {
            return !release || debugTools ? engine::LogLevel::Info : engine::LogLevel::Warning;
        }
    };

    // The debug settings; none until loaded (debug mode only).
    std::unique_ptr<KSDebugDataModel> DebugConfig;

    KSGameConfig();
    explicit KSGameConfig(KSGameConfigSettings settings);
    ~KSGameConfig() override;

    void Awake() override;

    // The flavour this library was compiled as.
    static BuildFlavour ThisBuild();

    // Target frame rate: the screen's refresh rate, at least 60.
    void FixFPSIssue();
    void SetupScreen();
    void SetupDebugMode() { SetupDebugMode(ThisBuild()); }
    void SetupDebugMode(BuildFlavour flavour);
    // Debug mode only: "debug_data" into DebugConfig (a new record when missing; a new record and
    // the file deleted when it cannot be read), then written back.
    void LoadCachedDebug();
    bool IsSkipAds() const;
    // The debug settings' country when debug mode is on and one is set, else empty.
    std::string DebugCountry() const;

    // The store every save file of the game is written with (the per-install key of the
    // credential store; no password is built in). Null until the data folder is configured.
    static engine::EncryptedFileStore* SaveSetting();
};

}  // namespace ostrivo
