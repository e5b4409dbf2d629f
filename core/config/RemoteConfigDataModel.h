#pragma once
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// The remote-configuration fields in declaration order: type, name (also the remote key and the
// JSON key), default.
#define OSTRIVO_REMOTE_CONFIG_FIELDS(X) \
    X(int, BannerLevelShow, 3) \
    X(int, DailyRewardLevelShow, 3) \
    X(int, AppReviewLevelShow, 6) \
    X(bool, UseMetallicMaterial, true) \
    X(int, LevelToShowShuffle, 13) \
    X(int, LevelToShowOctopus, 19) \
    X(int, LevelToShowIntertitialAds, 9) \
    X(int, TenLevelFirstType, 0) \
    X(bool, BoatAutoFlip, true) \
    X(int, MinLevelToShowTutorial, 7) \
    X(int, MinLevelBackHomeScene, 5) \
    X(int, TypeOfCollision, 1) \
    X(int, TypeOfBackground, 2) \
    X(int, LevelShowMissionHome, 6) \
    X(int, TypeOfBackgroundDino, 1) \
    X(bool, HasTutorialDirection, true) \
    X(int, LevelShowTutWay, 12) \
    X(bool, HasFeatureLeaderboard, true) \
    X(int, CountAdsUnlockTheme, 3) \
    X(bool, IsUseTollgroveFolow, true) \
    X(int, NextAfterTutTG, 20) \
    X(int, LevelShowPopupTheme, 7) \
    X(bool, UseSpineIconInGame, true) \
    X(std::string, ABSegment, "") \
    X(std::string, URLNewGame, "") \
    X(bool, IsEUConsent, false) \
    X(std::string, URLGame, "") \
    X(std::string, URLMoreGame, "") \
    X(std::string, URLStorages, "") \
    X(std::string, LocalizeSupport, "") \
    X(bool, AppOpenEnable, false) \
    X(bool, AppOpenEnableGameOpen, false) \
    X(bool, AppOpenEnableFirstTime, false) \
    X(bool, IsAdsReloadAfterFailed, false) \
    X(float, InterstitialTimeWaitLoad, 0.0f) \
    X(bool, IsFirstUserShowInterstitial, true) \
    X(float, InterstitialFirstTimeShow, 30.0f) \
    X(int, InterstitialMaxTimePlay, 3) \
    X(float, InterstitialTimeShow, 30.0f) \
    X(bool, InterstitialLoadBackup, false) \
    X(float, RewardedTimeShow, 15.0f) \
    X(float, RewardedAdsTimeWaitLoad, 5.0f) \
    X(bool, RewardedAdsKeepLoading, false) \
    X(bool, RewardedCanSkip, false) \
    X(int, BannerPosition, 0) \
    X(int, BannerType, 1) \
    X(bool, BannerDisableDisplay, true) \
    X(bool, BannerEnableGame, false) \
    X(bool, RewardedContinueForceShow, true) \
    X(float, ContinueTimeClose, 5.0f) \
    X(bool, IsAutoClosePopupContinue, true) \
    X(float, ContinueTimeShowButtonClose, 0.0f) \
    X(int, SongIndex, 0) \
    X(bool, SongUseRegion, true) \
    X(bool, SongUseCountry, true) \
    X(int, PopupMenuHomeCountToShow, 0) \
    X(bool, PopupDailyReward, true) \
    X(bool, PopupRateUs, true) \
    X(int, RateMinStar, 3) \
    X(int, RateMaxCountShow, 1) \
    X(float, MusicTimeLatency, 0.0f) \
    X(float, MusicTimeLatencyBluetooth, 0.2f) \
    X(int, CustomDuration, 30) \
    X(int, CustomAmplitude, 60) \
    X(int, GameResultSongDisplay, 10) \
    X(int, FirstTimeCoin, 100) \
    X(float, TimeSongDisplayImpression, 3.0f)

enum class RemoteConfigFieldType { Bool, Int, Float, String };
using RemoteConfigValue = std::variant<bool, int, float, std::string>;

struct RemoteConfigDataModel;

// One entry of the field table that the cache, the remote fetch and the debug tools share.
struct RemoteConfigField {
    std::string_view name;
    RemoteConfigFieldType type;
    RemoteConfigValue (*get)(const RemoteConfigDataModel& record);
    // False, with the record unchanged, for a value of another type.
    bool (*set)(RemoteConfigDataModel& record, const RemoteConfigValue& value);
};

// The thresholds and switches tuned by remote configuration. One live record is shared by
// reference and changed in place (see GameManager).
struct RemoteConfigDataModel {
#define OSTRIVO_REMOTE_CONFIG_MEMBER(type, name, value) type name = value;
    OSTRIVO_REMOTE_CONFIG_FIELDS(OSTRIVO_REMOTE_CONFIG_MEMBER)
#undef OSTRIVO_REMOTE_CONFIG_MEMBER

#define OSTRIVO_REMOTE_CONFIG_JSON(type, name, value) engine::Field(#name, &RemoteConfigDataModel::name),
    static constexpr auto Fields = std::tuple{OSTRIVO_REMOTE_CONFIG_FIELDS(OSTRIVO_REMOTE_CONFIG_JSON)};
#undef OSTRIVO_REMOTE_CONFIG_JSON

    // Every field in declaration order.
    static std::span<const RemoteConfigField> FieldTable();
    static const RemoteConfigField* FindField(std::string_view name);

    // Start-up's first-levels flow: the thresholds it needs, not saved (a later fetch replaces
    // them). Does nothing unless IsUseTollgroveFolow.
    void ApplyStartupOverride();

    bool operator==(const RemoteConfigDataModel&) const = default;
};

}  // namespace ostrivo
