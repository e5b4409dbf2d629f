/*
 * Plays the consent flow from the scenario: the info update makes a form available, loading makes
 * it ready, and showing it settles the status and whether ads may be requested. The steps must
 * come in that order, each after the previous answer has arrived, because a method checks the
 * flags when it is called while the flags change with the answers. The state is atomic and can be
 * read from another thread.
 */
#include "engine/services/ConsentStandIn.h"

#include "engine/services/ServiceLog.h"

namespace engine {

using Json = nlohmann::ordered_json;

ConsentStandIn::ConsentStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("consent", "consent", std::move(log), std::move(scenario)) {
    // this-> is needed: the bare name is the constructor's parameter, which has already been moved
    // from.
    if (!this->scenario().Bool("consent", "required")) {
        m_status = ConsentStatus::NotRequired;
        m_canRequestAds = true;
    }
}

void ConsentStandIn::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) {
    LogCall("RequestConsentInfoUpdate", Json{{"tagForUnderAgeOfConsent", tagForUnderAgeOfConsent}});
    const double delay = scenario().Number("consent", "delaySeconds");
    if (!scenario().Bool("consent", "required")) {
        Answer("RequestConsentInfoUpdate", delay, Json{{"outcome", "notRequired"}}, {}, [done] {
            if (done) done(std::nullopt);
        });
        return;
    }
    // A failed update changes no state, so status and form availability stay as they were and the
    // game may ask again.
    if (scenario().Text("consent", "outcome") == "failed") {
        ConsentError error{kUpdateFailed, "consent information update failed"};
        Answer("RequestConsentInfoUpdate", delay, Json{{"outcome", "failure"}, {"reason", error.message}}, {},
               [done, error] {
                   if (done) done(error);
               });
        return;
    }
    // Already answered in this run: nothing more to ask.
    const bool decided = m_status == ConsentStatus::Obtained;
    // Obtained means the form was answered, whichever way, so a player who refused is not offered
    // it again in this run.
    const bool formAvailable = !decided && scenario().Bool("consent", "formAvailable");
    Answer("RequestConsentInfoUpdate", delay,
           Json{{"outcome", decided ? "obtained" : "required"}, {"formAvailable", formAvailable}},
           [this, decided, formAvailable] {
               // A status of Obtained is left alone; setting Required here would undo the player's
               // answer.
               if (!decided) m_status = ConsentStatus::Required;
               m_formAvailable = formAvailable;
           },
           [done] {
               if (done) done(std::nullopt);
           });
}

void ConsentStandIn::LoadConsentForm(FormLoaded done) {
    LogCall("LoadConsentForm");
    const double delay = scenario().Number("consent", "formDelaySeconds");
    // Checked now, not when the answer is due: a load requested before the update has answered
    // fails with kNoForm, even if the update would have made a form available in the meantime.
    if (!m_formAvailable) {
        ConsentError error{kNoForm, "no consent form available"};
        Answer("LoadConsentForm", delay, Json{{"outcome", "failure"}, {"reason", error.message}}, {}, [done, error] {
            if (done) done(false, error);
        });
        return;
    }
    Answer("LoadConsentForm", delay, Json{{"outcome", "loaded"}}, [this] { m_formLoaded = true; }, [done] {
        if (done) done(true, std::nullopt);
    });
}

void ConsentStandIn::ShowConsentForm(Done dismissed) {
    LogCall("ShowConsentForm", Json{{"loaded", m_formLoaded.load()}});
    if (!m_formLoaded) {
        ConsentError error{kNoForm, "no consent form loaded"};
        Answer("ShowConsentForm", 0, Json{{"outcome", "failure"}, {"reason", error.message}}, {}, [dismissed, error] {
            if (dismissed) dismissed(error);
        });
        return;
    }
    // One load serves one showing. Cleared at once, so a second call while the form is open fails
    // instead of opening it twice.
    m_formLoaded = false;
    m_formShowing = true;
    const std::string outcome = scenario().Text("consent", "outcome");
    Answer("ShowConsentForm", scenario().Number("consent", "showSeconds"), Json{{"outcome", outcome}},
           [this, outcome] {
               m_formShowing = false;
               m_formAvailable = false;
               // Obtained records that the player answered, not that they agreed. With outcome
               // "refused" the status is Obtained while CanRequestAds stays false.
               m_status = ConsentStatus::Obtained;
               m_canRequestAds = outcome == "obtained";
           },
           [dismissed] {
               if (dismissed) dismissed(std::nullopt);
           });
}

}  // namespace engine
