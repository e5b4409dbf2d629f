#pragma once
#include <filesystem>
#include <string>

namespace ostrivo {

// Connects the application core to the service managers (core cannot depend on them) and
// installs the outside services' local stand-ins, scripted by `scenarioFile` when given (else
// "<data dir>/services-scenario.json" when present). False, with `error` set, for a bad
// scenario file; nothing is changed then.
bool WireGameServices(const std::filesystem::path& dataDir, const std::filesystem::path& scenarioFile, std::string& error);

}  // namespace ostrivo
