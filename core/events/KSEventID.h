/*
 * Numbers the application-wide events that serve as keys in the dispatcher's enumeration map,
 * apart from the string ids.
 */
#pragma once
#include <cstdint>

namespace ostrivo {

// Application-wide news on the event bus. The numbers are kept as they are; 20-22 are reserved.
enum class KSEventID : std::int32_t {
    // The value a zero-initialised KSEventID holds.
    None = 0,
    FirebaseInitSuccess = 1,
    FirebaseLoadRemoteCompleted = 2,
    FirebaseSignInSuccess = 3,
    FirebaseSignOut = 4,
    FirebaseGetUserDatabaseSuccess = 5,
    FirebaseGetUserDatabaseFailed = 6,
    FirebaseSyncDataSuccess = 7,
    FacebookInitSuccess = 8,
    FacebookLoadAvatarSuccess = 9,
    FacebookLogInFailed = 10,
    FacebookLogInSuccess = 11,
    FacebookLogOut = 12,
    AdsStatusChange = 13,
    AdsSDKInitSuccess = 14,
    AdsInterstitialClosed = 15,
    RewardedAdShow = 16,
    RewardedAdClosed = 17,
    AdsStartWaitToShow = 18,
    AdsWaitCompleted = 19,
    // Numbering resumes after the reserved gap. With a number written on each entry, inserting or
    // moving a line leaves the others unchanged.
    DownloadSongFailed = 23,
    LoadSongDownloadStart = 24,
    LoadSongSuccess = 25,
    LoadSongFailed = 26,
    LoadSongMP3Success = 27,
    AchievementDisplayStatus = 28,
    CoinChanged = 29,
    ListSongRefresh = 30,
    GetLeaderboardSong = 31,
};

}  // namespace ostrivo
