#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/TypeBoosterIngame.h"

namespace engine {
class GameObject;
}

namespace ostrivo {

struct LevelHomeDatamodel;
struct ListDecorateItemDataModel;
struct PendingRewardReceipt;

// Everything the home scene asks of the managers outside it. The game's implementation calls the
// real managers (HomeScene.cpp); tests hand in a fake.
class HomeServices {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // The remote switches the home screen reads.
    struct RemoteValues {
        int DailyRewardLevelShow = 3;
        bool HasFeatureLeaderboard = true;
        bool IsUseTollgroveFolow = true;
        int LevelShowMissionHome = 6;
    };

    virtual ~HomeServices() = default;

    // Profile.
    virtual int Level() = 0;
    virtual int Coin() = 0;
    virtual int Star() = 0;
    virtual void SetStar(int value) = 0;
    virtual void CurrencyCoinEarn(int value, const std::string& source, int level) = 0;
    virtual void AddBooster(TypeBoosterIngame type, int value) = 0;
    virtual int AvatarID() = 0;
    virtual int ZoneLevel() = 0;
    virtual int CurrentDecorateMapLevel() = 0;
    virtual bool IsMusicOn() = 0;
    virtual bool IsUseSpine2D() = 0;
    virtual PendingRewardReceipt LevelRewardReceipt() = 0;
    virtual void SetLevelRewardReceipt(const PendingRewardReceipt& receipt) = 0;
    // Writes the profile now; false when the write failed.
    virtual bool FlushProfile() = 0;

    // The preference store.
    virtual int GetPrefInt(std::string_view key, int defaultValue) = 0;
    virtual void SetPrefInt(std::string_view key, int value) = 0;

    // Remote configuration and the data tables.
    virtual RemoteValues Remote() = 0;
    virtual const LevelHomeDatamodel& LevelHomeData() = 0;
    virtual const ListDecorateItemDataModel& DecorateData() = 0;

    // Sound: the button feedback (haptic tick, then the button sound), one-shots, the home music.
    virtual void PlayButtonFeedback() = 0;
    virtual void ButtonHaptic() = 0;
    virtual void PlaySound(const std::string& path) = 0;
    virtual void StartHomeMusic() = 0;
    virtual void StopHomeMusic() = 0;
    virtual void HideBanner() = 0;

    // Scenes and dialogs. OpenDialog gives null for a dialog this build does not have (logged
    // once per dialog).
    virtual void LoadLevelScene() = 0;
    virtual engine::GameObject* OpenDialog(const std::string& layoutPath, bool hasBlackBG) = 0;
    virtual bool IsAnyDialogOpen() = 0;

    // Analytics.
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
    virtual void LogEventAccumulated(const std::string& name, const Params& params) = 0;
    virtual void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int levelOffset) = 0;
};

}  // namespace ostrivo
