/*
 * Gives the operations that take arguments their empty default bodies, so a controller that does
 * not override them accepts the call, drops its callbacks without running them and changes
 * nothing.
 */
#include "services/AdsController.h"

namespace ostrivo {

void AdsController::InitializeConsent(Action, Action, bool) {}
void AdsController::RequestConsentInformation(Action, Action) {}
void AdsController::SetupSetting(const KSAdsSettings&, int, bool) {}
void AdsController::UpdateSetting(int, bool) {}
void AdsController::UpdateInterstitialConfig(bool) {}
void AdsController::ShowRewardedVideo(Action, Action) {}
void AdsController::ChangeAdsSegment(const std::string&) {}
void AdsController::UpdateAppOpenSetting(bool) {}
void AdsController::UpdateBannerOption(int) {}

}  // namespace ostrivo
