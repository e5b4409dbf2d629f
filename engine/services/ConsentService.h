#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ConsentError {
    int code = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// The ad-consent service: whether ads may be requested, and the consent form. Every answer may
// come on another thread.
class ConsentService {
public:
    using Done = std::function<void(const std::optional<ConsentError>& error)>;
    using FormLoaded = std::function<void(bool formLoaded, const std::optional<ConsentError>& error)>;

    virtual ~ConsentService() = default;

    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    // Asks whether consent is needed here; `done` gets an error when the question failed.
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    // Loads the form; `done` says whether one came back.
    virtual void LoadConsentForm(FormLoaded done) = 0;
    // Shows the loaded form; `dismissed` runs when the player closes it (with an error when the
    // form could not be shown).
    virtual void ShowConsentForm(Done dismissed) = 0;
};

}  // namespace engine
