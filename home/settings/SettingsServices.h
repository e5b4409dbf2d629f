#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ostrivo {

// What the settings and theme dialogs ask of the managers outside them. The game's body calls
// the real managers (GameSettingsServices.cpp); tests install their own.
class SettingsServices {
public:
    using Action = std::function<void()>;

    // The addresses the settings dialog opens: deployment settings of ours.
    struct Links {
        std::string Rate, MoreGame, Term, Policy, ContactUs;
    };

    virtual ~SettingsServices() = default;

    // The three switches, each stored by its owner; Change* flips and returns the new state.
    virtual bool IsSoundOn() = 0;
    virtual bool ChangeSoundSetting() = 0;
    virtual bool IsMusicOn() = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual void StartHomeMusic() = 0;
    virtual void StopHomeMusic() = 0;
    virtual bool IsVibration() = 0;
    virtual bool ChangeVibrationSetting() = 0;

    // Links, the contact e-mail's facts, and the platform's URL opener.
    virtual Links LinkAddresses() = 0;
    virtual std::string AppVersion() = 0;
    virtual std::string OperatingSystem() = 0;
    virtual std::string DeviceModel() = 0;
    // A random id made once per install for support mail: never the game server's device id.
    virtual std::string InstallId() = 0;
    virtual bool OpenURL(const std::string& url) = 0;

    // Sound: the button feedback (haptic tick, then the click) and the haptic tick alone.
    virtual void PlayButtonFeedback() = 0;
    virtual void ButtonHaptic() = 0;
    // The level under the dialog: stopped while it shows.
    virtual void SetLevelPaused(bool paused) = 0;

    // The cheat panel: debug-tools builds with debug mode on only.
    virtual bool IsDebugMode() = 0;
    virtual int Star() = 0;
    virtual void SetStar(int value) = 0;
    // Into the coin field directly: no save, no analytics; the coin change is posted.
    virtual void AddCoinsDirectly(int value) = 0;
    virtual void SetLevel(int value) = 0;
    virtual void SetCurrentDecorateMapLevel(int value) = 0;
    virtual int DecorateAreaCount() = 0;

    // The theme.
    virtual bool IsUseSpine2D() = 0;
    virtual void SetUseSpine2D(bool on) = 0;
    virtual int CountAdsUnlockTheme() = 0;
    virtual std::string FirstTimePlayGame() = 0;
    virtual int GetPrefInt(std::string_view key, int defaultValue) = 0;
    virtual void SetPrefInt(std::string_view key, int value) = 0;
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable) = 0;

    // The installed services: the game's unless a test installed its own.
    static SettingsServices& Get();
    // Null puts the game's back. The caller keeps ownership.
    static void Install(SettingsServices* services);
};

SettingsServices& GameSettingsServices();

}  // namespace ostrivo
