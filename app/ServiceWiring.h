#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ostrivo {

// Connects the application core to the service managers (core cannot depend on them) and
// installs the outside services' local stand-ins, scripted by `scenarioFile` when given (else
// "<data dir>/services-scenario.json" when present). False, with `error` set, for a bad
// scenario file; nothing is changed then. `launchedFromNotification` starts the run as if the
// player had tapped that notification; `debugMode` switches the application configuration's debug
// mode on, which only builds with the debug tools honour (the debug dialog's button and the
// frame-time counter then show over every scene).
bool WireGameServices(const std::filesystem::path& dataDir, const std::filesystem::path& scenarioFile, std::string& error,
                      std::optional<int> launchedFromNotification = std::nullopt, bool debugMode = false);

}  // namespace ostrivo
