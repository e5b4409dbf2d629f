/*
 * Abstract interface for sending events and revenue to an attribution service; every operation is
 * pure virtual, so a concrete bridge has to implement all of them, both LogEvent overloads
 * included.
 */
#pragma once
#include <string>
#include <vector>

namespace ostrivo {

// The attribution back end behind KS_MMPManager.
class IMMPBridge {
public:
    // Virtual, so that deleting a bridge through a pointer to this interface runs the concrete
    // destructor.
    virtual ~IMMPBridge() = default;
    virtual void Initialize() = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue, const std::string& revenueCurrency) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString) = 0;
    virtual void LogRevenue(const std::string& eventToken, double eventRevenue, const std::string& revenueCurrency,
                            const std::vector<std::string>& parametersString) = 0;
    virtual void LogEventTutorialComplete(const std::string& tutorialID) = 0;
    virtual void LogEventLevelAchieved(const std::string& level, const std::string& score) = 0;
};

}  // namespace ostrivo
