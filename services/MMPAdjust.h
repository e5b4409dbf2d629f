#pragma once
#include "services/IMMPBridge.h"

namespace ostrivo {

// The attribution bridge over the attribution service.
class MMPAdjust : public IMMPBridge {
public:
    const std::string AD_SOURCE = "ironsource_sdk";

    void Initialize() override {}
    // The source is always AD_SOURCE; the network is not used.
    void LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue, const std::string& revenueCurrency) override;
    void LogEvent(const std::string& eventName) override;
    // One partner parameter per whole name/value pair.
    void LogEvent(const std::string& eventName, const std::vector<std::string>& parametersString) override;
    void LogRevenue(const std::string& eventToken, double eventRevenue, const std::string& revenueCurrency,
                    const std::vector<std::string>& parametersString) override;
    void LogEventTutorialComplete(const std::string&) override {}
    void LogEventLevelAchieved(const std::string&, const std::string&) override {}
};

}  // namespace ostrivo
