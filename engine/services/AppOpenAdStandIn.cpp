/*
 * Scripts a local app-open ad service in which each step is logged and then answered through
 * Answer, with delays and outcomes read from the scenario. A filled load yields an Ad that holds
 * its own callbacks and flags but hands Show back to the service, which decides between failing
 * and running the Opened, Paid, Closed sequence. The service's m_showing lets one ad be on screen
 * at a time. An ad's m_destroyed is checked at delivery, so an answer already queued stays silent
 * once the ad is destroyed.
 */
#include "engine/services/AppOpenAdStandIn.h"

#include "engine/runtime/Engine.h"
#include "engine/services/AdPlaceholder.h"
#include "engine/services/ServiceLog.h"

namespace engine {

using Json = nlohmann::ordered_json;

class AppOpenAdStandIn::Ad : public AppOpenAd, public std::enable_shared_from_this<Ad> {
public:
    // The number is the load's position in this run, starting at 1, and ties an ad's log entries
    // together.
    Ad(std::weak_ptr<AppOpenAdStandIn> owner, int number) : m_owner(std::move(owner)), m_number(number) {}

    // Replaces the whole set. Queued answers read m_callbacks when they are delivered, so the set
    // in place at that moment is the one called.
    void SetCallbacks(Callbacks callbacks) override { m_callbacks = std::move(callbacks); }
    // Passes a shared pointer to itself so that the queued answers keep the ad alive even if the
    // caller drops it. Does nothing once the service is gone.
    void Show() override {
        if (auto owner = m_owner.lock()) owner->ShowAd(shared_from_this());
    }
    void Destroy() override {
        if (auto owner = m_owner.lock()) owner->LogCall("Destroy", Json{{"ad", m_number}});
        // Set even when the service is gone. It does not free the screen: if this ad is showing,
        // m_showing stays true until its Closed answer runs.
        m_destroyed = true;
    }

    // Weak, so an ad the game still holds does not keep the service alive.
    std::weak_ptr<AppOpenAdStandIn> m_owner;
    int m_number;
    Callbacks m_callbacks;
    bool m_destroyed = false;
    // Set by the first Show that gets past the destroyed check, including one that fails, so an ad
    // gets a single attempt.
    bool m_shown = false;
};

AppOpenAdStandIn::AppOpenAdStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("appOpen", "appOpen", std::move(log), std::move(scenario)) {}

void AppOpenAdStandIn::Initialize(std::function<void()> initialized) {
    LogCall("Initialize");
    Answer("Initialize", scenario().Number("appOpen", "initDelaySeconds"), Json{{"outcome", "success"}}, {},
           [initialized = std::move(initialized)] {
               if (initialized) initialized();
           });
}

void AppOpenAdStandIn::Load(const std::string& adUnitId, const AppOpenAdRequest& request, ScreenOrientation orientation,
                            LoadCallback done) {
    Json extras = Json::object();
    for (const auto& [name, value] : request.extras) extras[name] = value;
    LogCall("Load", Json{{"adUnit", adUnitId},
                         {"orientation", orientation == ScreenOrientation::Landscape ? "landscape" : "portrait"},
                         {"extras", extras}});
    const std::vector<bool> fills = scenario().BoolList("appOpen", "fill");
    // Past the end of the list the last entry repeats. With fill = [true, false], loads 1 and 2
    // read entries 0 and 1, and load 3 reads min(2, 1) = 1, so it fails as well.
    const bool fill = fills[std::min<std::size_t>(static_cast<std::size_t>(m_loads), fills.size() - 1)];
    // Counted before the outcome is looked at, so a failed load uses up a number too: if load 1
    // fails, the first ad is number 2.
    const int number = ++m_loads;
    const double delay = scenario().Number("appOpen", "loadDelaySeconds");
    if (!fill) {
        Answer("Load", delay, Json{{"outcome", "failure"}, {"reason", "no fill"}}, {}, [done] {
            if (done) done(nullptr, std::string("no fill"));
        });
        return;
    }
    // shared_from_this needs the service to be owned by a shared_ptr already. It returns the base
    // type, hence the cast.
    auto ad = std::make_shared<Ad>(std::static_pointer_cast<AppOpenAdStandIn>(shared_from_this()), number);
    Answer("Load", delay, Json{{"outcome", "loaded"}, {"ad", number}}, {}, [done, ad] {
        if (done) done(ad, std::nullopt);
    });
}

void AppOpenAdStandIn::ShowAd(const std::shared_ptr<Ad>& ad) {
    LogCall("Show", Json{{"ad", ad->m_number}, {"destroyed", ad->m_destroyed}, {"shown", ad->m_shown}});
    if (ad->m_destroyed) return;
    // The ad's own history is tested first, so showing the same ad twice reports "ad already
    // shown" even while it is still on screen. The scripted failure counts only when neither of
    // these applies.
    const char* reason = ad->m_shown ? "ad already shown" : m_showing ? "another ad is showing" : nullptr;
    if (!reason && scenario().Text("appOpen", "showOutcome") == "failure") reason = "show failed";
    if (reason) {
        std::string message = reason;
        ad->m_shown = true;
        Answer("FailedToShow", 0, Json{{"ad", ad->m_number}, {"reason", message}}, {}, [ad, message] {
            if (!ad->m_destroyed && ad->m_callbacks.failedToShow) ad->m_callbacks.failedToShow(message);
        });
        return;
    }
    ad->m_shown = true;
    // Set at once rather than with the Opened answer, so a second ad shown right after this one is
    // refused.
    m_showing = true;
    const double showSeconds = scenario().Number("appOpen", "showSeconds");
    AdValue value{scenario().Integer("appOpen", "revenueMicros").value_or(0), scenario().Text("appOpen", "currency")};
    // Opened and Paid both have no delay and are queued in the order the game should see them.
    Answer("Opened", 0, Json{{"ad", ad->m_number}}, {}, [ad] {
        if (!ad->m_destroyed && ad->m_callbacks.opened) ad->m_callbacks.opened();
    });
    Answer("Paid", 0, Json{{"ad", ad->m_number}, {"valueMicros", value.valueMicros}, {"currency", value.currencyCode}}, {},
           [ad, value] {
               if (!ad->m_destroyed && ad->m_callbacks.paid) ad->m_callbacks.paid(value);
           });
    // Kept apart from the delivery because it has to run even for a destroyed ad; otherwise
    // m_showing would stay true and block later ads.
    auto closedUpdate = [this] {
        m_showing = false;
        AdPlaceholder::Hide();
    };
    auto closedDeliver = [ad] {
        if (!ad->m_destroyed && ad->m_callbacks.closed) ad->m_callbacks.closed();
    };
    // The timed close. Its id is kept so that an earlier close by the player can withdraw it.
    const std::uint64_t closing = Answer("Closed", showSeconds, Json{{"ad", ad->m_number}}, closedUpdate, closedDeliver);
    std::weak_ptr<ServiceStandIn> alive = weak_from_this();
    const int number = ad->m_number;
    // The placeholder's end is an absolute time: at realtime 100 with showSeconds 5 it is 105,
    // matching the timed close.
    AdPlaceholder::Show("Advertisement", Engine::Current().time().realtime + showSeconds,
                        [this, alive, closing, number, closedUpdate, closedDeliver] {
                            // The placeholder may outlive the service, so this is checked before
                            // the captured this is used.
                            if (alive.expired()) return;
                            // Withdrawn before the player's close is queued, so the game hears
                            // closed once, not twice.
                            CancelAnswer(closing);
                            Answer("Closed", 0, Json{{"ad", number}, {"closedBy", "player"}}, closedUpdate, closedDeliver);
                        });
}

}  // namespace engine
