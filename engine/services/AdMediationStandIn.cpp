/*
 * Plays an ad service from a scripted scenario, which sets delays, fills, outcomes and revenue.
 * Calls are logged and then answered through Answer, which takes one callable that updates the
 * state here and one that informs the listener. An ad has to pass Init, then Load, then Show, and
 * each step checks the flags left by the one before. Interstitial and rewarded ads share the
 * single m_showing slot, while the banner has its own visibility and payment flags.
 */
#include "engine/services/AdMediationStandIn.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/services/AdPlaceholder.h"
#include "engine/services/ServiceLog.h"

namespace engine {

using Json = nlohmann::ordered_json;

AdMediationStandIn::AdMediationStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("mediation", "mediation", std::move(log), std::move(scenario)) {}

// The scenario's section name, also used in the log. It is not interchangeable with AdUnitName:
// rewarded ads are "rewarded" here and "rewarded_video" there.
const char* AdMediationStandIn::Section(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
    }
    return "interstitial";
}

AdInfo AdMediationStandIn::Info(AdFormat format, std::string placement, bool withRevenue) const {
    AdInfo info;
    info.format = format;
    info.adUnit = AdUnitName(format);
    info.adNetwork = kNetwork;
    info.placement = std::move(placement);
    info.instanceName = std::string(kNetwork) + "_" + Section(format);
    // Revenue stays empty unless asked for. Callers that read *paid.revenue must therefore pass
    // true.
    if (withRevenue) {
        info.revenue = scenario().Number(Section(format), "revenue");
        info.currency = scenario().Text(Section(format), "currency");
    }
    return info;
}

void AdMediationStandIn::SetConsent(bool consent) { LogCall("SetConsent", Json{{"consent", consent}}); }

void AdMediationStandIn::SetMetaData(std::string_view key, std::string_view value) {
    LogCall("SetMetaData", Json{{"name", std::string(key)}, {"value", std::string(value)}});
}

void AdMediationStandIn::SetNetworkStateTracking(bool enabled) {
    LogCall("SetNetworkStateTracking", Json{{"enabled", enabled}});
}

void AdMediationStandIn::ValidateIntegration() { LogCall("ValidateIntegration"); }

void AdMediationStandIn::Init(std::string_view appKey) {
    LogCall("Init", Json{{"appKey", std::string(appKey)}, {"alreadyStarted", m_initStarted}});
    if (m_initStarted) return;
    // Set at once rather than on completion, so a second Init while the first is still pending
    // does nothing but log.
    m_initStarted = true;
    // With "never" no answer is queued and m_initialized stays false, so later loads fail as not
    // initialised.
    if (scenario().Text("mediation", "initOutcome") == "never") return;
    Answer("Init", scenario().Number("mediation", "initDelaySeconds"), Json{{"outcome", "success"}},
           [this] {
               // Must come before the automatic load, which would otherwise take the
               // not-initialised path in Load.
               m_initialized = true;
               // The service keeps a rewarded ad loaded by itself.
               if (scenario().Bool("rewarded", "autoLoad")) Load(AdFormat::Rewarded);
           },
           [this] {
               if (m_listener.initCompleted) m_listener.initCompleted();
           });
}

void AdMediationStandIn::Load(AdFormat format) {
    FormatState& state = m_formats[Index(format)];
    const char* section = Section(format);
    LogCall("Load", Json{{"format", section}, {"alreadyLoading", state.loading}});
    // A repeated request gets no answer of its own; the load already running answers for both.
    if (state.loading) return;
    // This failure leaves the format's state alone, so it uses up no entry of the fill list.
    if (!m_initialized) {
        AdError error{kNotInitialised, "mediation not initialised"};
        Answer("Load", 0, OnWorker(format), Json{{"format", section}, {"outcome", "failure"}, {"reason", error.description}},
               {}, [this, format, error] {
                   if (m_listener.loadFailed) m_listener.loadFailed(format, error);
               });
        return;
    }
    const std::vector<bool> fills = scenario().BoolList(section, "fill");
    // Each accepted load takes the next entry and the last one repeats: with false, true the first
    // load fails and all later ones fill. The list needs at least one entry.
    const bool fill = fills[std::min<std::size_t>(static_cast<std::size_t>(state.loads), fills.size() - 1)];
    ++state.loads;
    state.loading = true;
    // A new load gives up an ad that was already waiting, so nothing can be shown until this one
    // is in.
    state.ready = false;
    const double delay = scenario().Number(section, "loadDelaySeconds");
    if (fill) {
        AdInfo info = Info(format, {}, false);
        // The id is kept so that DestroyBanner can cancel a load still under way.
        state.pending = Answer("Load", delay, OnWorker(format), Json{{"format", section}, {"outcome", "loaded"}},
                               [this, format] {
                                   FormatState& s = m_formats[Index(format)];
                                   s.loading = false;
                                   s.ready = true;
                                   // A freshly loaded banner may earn its own paid impression.
                                   if (format == AdFormat::Banner) m_bannerImpressionPaid = false;
                               },
                               [this, info] {
                                   if (m_listener.loaded) m_listener.loaded(info);
                               });
    } else {
        AdError error{kNoFill, "no fill"};
        state.pending = Answer("Load", delay, OnWorker(format),
                               Json{{"format", section}, {"outcome", "failure"}, {"reason", error.description}},
                               [this, format] { m_formats[Index(format)].loading = false; },
                               [this, format, error] {
                                   if (m_listener.loadFailed) m_listener.loadFailed(format, error);
                               });
    }
}

void AdMediationStandIn::Show(AdFormat format, std::string_view placementView) {
    FormatState& state = m_formats[Index(format)];
    const char* section = Section(format);
    const std::string placement(placementView);
    LogCall("Show", Json{{"format", section}, {"placement", placement}, {"ready", state.ready}});
    const bool onWorker = OnWorker(format);
    AdInfo info = Info(format, placement, false);
    // Being refused here leaves the ready flag untouched, so an ad turned away because another is
    // showing can still be shown later.
    if (!state.ready || m_showing) {
        AdError error{kNothingLoaded, m_showing ? "another ad is showing" : "no ad loaded"};
        Answer("Show", 0, onWorker, Json{{"format", section}, {"outcome", "failure"}, {"reason", error.description}}, {},
               [this, info, error] {
                   if (m_listener.displayFailed) m_listener.displayFailed(info, error);
               });
        return;
    }
    // The ad is used up from here on, even if the scenario makes the show fail; another try needs
    // a new load.
    state.ready = false;
    if (scenario().Text(section, "showOutcome") == "failure") {
        AdError error{kShowFailed, "show failed"};
        Answer("Show", 0, onWorker, Json{{"format", section}, {"outcome", "failure"}, {"reason", error.description}}, {},
               [this, info, error] {
                   if (m_listener.displayFailed) m_listener.displayFailed(info, error);
               });
        return;
    }
    // Blocks other full-screen shows until hiddenUpdate clears it.
    m_showing = format;
    const double showSeconds = scenario().Number(section, "showSeconds");
    AdInfo paid = Info(format, placement, true);
    Answer("Displayed", 0, onWorker, Json{{"format", section}, {"placement", placement}}, {}, [this, info] {
        if (m_listener.displayed) m_listener.displayed(info);
    });
    // The ids of Displayed and RevenuePaid are not collected in closing, so closing the ad early
    // cancels neither the impression nor its revenue.
    Answer("RevenuePaid", 0, onWorker, Json{{"format", section}, {"revenue", *paid.revenue}}, {}, [this, paid] {
        if (m_listener.revenuePaid) m_listener.revenuePaid(paid);
    });
    // What a press on the placeholder's close button replaces: the rest of the ad, its reward included.
    std::vector<std::uint64_t> closing;
    if (scenario().Bool(section, "clicked")) {
        // Halfway through the ad: with showSeconds 10, the click comes at 5.
        closing.push_back(Answer("Clicked", showSeconds / 2, onWorker, Json{{"format", section}}, {}, [this, info] {
            if (m_listener.clicked) m_listener.clicked(info);
        }));
    }
    const std::string reward = format == AdFormat::Rewarded ? scenario().Text("rewarded", "reward") : "none";
    auto deliverReward = [this, info] {
        if (m_listener.rewardReceived) m_listener.rewardReceived(info, AdReward{"reward", 1});
    };
    // The reward is queued ahead of Hidden with the same delay. In the "afterClose" case it
    // follows instead: with showSeconds 10 and rewardDelaySeconds 1, Hidden is due at 10 and the
    // reward at 11. Other values give no reward.
    if (reward == "beforeClose") {
        closing.push_back(Answer("RewardReceived", showSeconds, onWorker, Json{{"format", section}}, {}, deliverReward));
    }
    // Shared by the timed end and the close button, so both free the slot, remove the placeholder
    // and start the next rewarded load alike.
    auto hiddenUpdate = [this, format] {
        m_showing.reset();
        AdPlaceholder::Hide();
        if (format == AdFormat::Rewarded && scenario().Bool("rewarded", "autoLoad")) Load(AdFormat::Rewarded);
    };
    auto hiddenDeliver = [this, info] {
        if (m_listener.hidden) m_listener.hidden(info);
    };
    closing.push_back(Answer("Hidden", showSeconds, onWorker, Json{{"format", section}}, hiddenUpdate, hiddenDeliver));
    if (reward == "afterClose") {
        closing.push_back(Answer("RewardReceived", showSeconds + scenario().Number("rewarded", "rewardDelaySeconds"),
                                 onWorker, Json{{"format", section}}, {}, deliverReward));
    }
    // The placeholder keeps the callback and may outlive this object, so the raw this is used only
    // after the weak pointer shows it still exists.
    std::weak_ptr<ServiceStandIn> alive = weak_from_this();
    AdPlaceholder::Show(format == AdFormat::Rewarded ? "Rewarded ad" : "Advertisement",
                        Engine::Current().time().realtime + showSeconds,
                        [this, alive, closing, onWorker, section, hiddenUpdate, hiddenDeliver] {
                            if (alive.expired()) return;
                            // Cancels the click, the reward and the timed Hidden before queuing an
                            // immediate Hidden, so the close is not reported twice and closing
                            // early forfeits the reward.
                            for (std::uint64_t id : closing) CancelAnswer(id);
                            Answer("Hidden", 0, onWorker, Json{{"format", section}, {"closedBy", "player"}}, hiddenUpdate,
                                   hiddenDeliver);
                        });
}

void AdMediationStandIn::LoadBanner(BannerPosition position, bool adaptiveHeight) {
    LogCall("LoadBanner", Json{{"position", position == BannerPosition::Top ? "top" : "bottom"}, {"adaptive", adaptiveHeight}});
    m_bannerPosition = position;
    // Lets DisplayBanner act again for the new banner; it returns early while this flag is set.
    m_bannerVisible = false;
    Load(AdFormat::Banner);
}

void AdMediationStandIn::DisplayBanner() {
    FormatState& state = m_formats[Index(AdFormat::Banner)];
    LogCall("DisplayBanner", Json{{"loaded", state.ready}});
    // Unlike Show, this gives the listener no failure. Showing a banner also leaves it ready, so
    // it can be hidden and shown again without another load.
    if (!state.ready || m_bannerVisible) return;
    m_bannerVisible = true;
    AdPlaceholder::ShowBanner(m_bannerPosition == BannerPosition::Top,
                              SmartBannerHeight(Screen::width(), Screen::height(), Screen::dpi()));
    const bool onWorker = OnWorker(AdFormat::Banner);
    AdInfo info = Info(AdFormat::Banner, {}, false);
    Answer("Displayed", 0, onWorker, Json{{"format", "banner"}}, {}, [this, info] {
        if (m_listener.displayed) m_listener.displayed(info);
    });
    // One paid impression per loaded banner, however often it is shown and hidden.
    if (!m_bannerImpressionPaid) {
        // Set when the payment is queued, not when it is delivered, so hiding and showing again in
        // between can't pay twice.
        m_bannerImpressionPaid = true;
        AdInfo paid = Info(AdFormat::Banner, {}, true);
        Answer("RevenuePaid", 0, onWorker, Json{{"format", "banner"}, {"revenue", *paid.revenue}}, {}, [this, paid] {
            if (m_listener.revenuePaid) m_listener.revenuePaid(paid);
        });
    }
    if (scenario().Bool("banner", "clicked")) {
        Answer("Clicked", 1.0, onWorker, Json{{"format", "banner"}}, {}, [this, info] {
            if (m_listener.clicked) m_listener.clicked(info);
        });
    }
}

void AdMediationStandIn::HideBanner() {
    LogCall("HideBanner");
    // The loaded state is kept, which is what lets a later DisplayBanner succeed.
    m_bannerVisible = false;
    AdPlaceholder::HideBanner();
}

void AdMediationStandIn::DestroyBanner() {
    LogCall("DestroyBanner");
    FormatState& state = m_formats[Index(AdFormat::Banner)];
    // Without this the pending answer would mark the destroyed banner ready and report it as
    // loaded. The check has to come before loading is reset, since the stored id matters only
    // while a load runs.
    if (state.loading) CancelAnswer(state.pending);
    state.loading = false;
    state.ready = false;
    m_bannerVisible = false;
    AdPlaceholder::HideBanner();
    m_bannerPosition.reset();
}

void AdMediationStandIn::OnApplicationPause(bool paused) { LogCall("OnApplicationPause", Json{{"paused", paused}}); }

}  // namespace engine
