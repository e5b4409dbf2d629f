#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// Local ad mediation, scripted by the "mediation", "interstitial", "rewarded" and "banner"
// sections. Loads answer after loadDelaySeconds with the next entry of "fill"; a show is
// displayed at once, pays its impression (revenue), is clicked half-way when "clicked", and is
// hidden after showSeconds; showOutcome "failure" fails the display instead. Rewarded ads give
// their reward just before the close ("beforeClose"), rewardDelaySeconds after it
// ("afterClose"), or not at all ("none"), and load again by themselves when "autoLoad" (also
// right after Init). Loads before Init fail; a show with nothing loaded fails its display.
class AdMediationStandIn : public AdMediationService, public ServiceStandIn {
public:
    static constexpr int kNoFill = 509;
    static constexpr int kNotInitialised = 510;
    static constexpr int kShowFailed = 520;
    static constexpr int kNothingLoaded = 521;
    static constexpr const char* kNetwork = "standin";

    AdMediationStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    void SetListener(AdMediationListener listener) override { m_listener = std::move(listener); }
    void SetConsent(bool consent) override;
    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetNetworkStateTracking(bool enabled) override;
    void ValidateIntegration() override;
    void Init(std::string_view appKey) override;
    bool IsInitialized() const override { return m_initialized; }

    void LoadInterstitial() override { Load(AdFormat::Interstitial); }
    bool IsInterstitialReady() const override { return m_formats[Index(AdFormat::Interstitial)].ready; }
    void ShowInterstitial(std::string_view placement) override { Show(AdFormat::Interstitial, placement); }

    void LoadRewarded() override { Load(AdFormat::Rewarded); }
    bool IsRewardedReady() const override { return m_formats[Index(AdFormat::Rewarded)].ready; }
    void ShowRewarded(std::string_view placement) override { Show(AdFormat::Rewarded, placement); }

    void LoadBanner(BannerPosition position, bool adaptiveHeight) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void OnApplicationPause(bool paused) override;

    // For the desktop placeholder and tests.
    std::optional<AdFormat> Showing() const { return m_showing; }
    bool IsBannerVisible() const { return m_bannerVisible; }
    std::optional<BannerPosition> BannerPositionLoaded() const { return m_bannerPosition; }

private:
    struct FormatState {
        bool loading = false;
        bool ready = false;
        int loads = 0;  // loads answered or under way, for the "fill" script
        std::uint64_t pending = 0;
    };
    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }
    static const char* Section(AdFormat format);

    void Load(AdFormat format);
    void Show(AdFormat format, std::string_view placement);
    AdInfo Info(AdFormat format, std::string placement, bool withRevenue) const;
    bool OnWorker(AdFormat format) const { return scenario().Bool(Section(format), "thread"); }

    AdMediationListener m_listener;
    bool m_initStarted = false;
    bool m_initialized = false;
    FormatState m_formats[3];
    std::optional<AdFormat> m_showing;
    std::optional<BannerPosition> m_bannerPosition;
    bool m_bannerVisible = false;
    bool m_bannerImpressionPaid = false;
};

}  // namespace engine
