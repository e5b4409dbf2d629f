#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web and mail links in the user's programs. Only http, https and mailto links of printable
// ASCII pass; anything else is refused with a warning. On the desktop it runs `xdg-open` with
// the link as its one argument (no shell); otherwise, as in tests and headless runs, it only
// records the link.
class UrlOpener {
public:
    static bool IsAllowed(std::string_view url);
    // True when the link was launched (or recorded); false when refused or the launch failed.
    static bool Open(const std::string& url);

    // Off by default, so nothing is launched unless the desktop game asks for it.
    static void SetLaunching(bool launch);
    static bool launching();

    // The links recorded while not launching, oldest first.
    static std::vector<std::string> Recorded();
    static void ClearRecorded();
};

}  // namespace engine
