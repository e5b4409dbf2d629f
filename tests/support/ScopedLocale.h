/*
 * Swaps the LC_ALL environment variable and restores its former value, or its absence, on
 * destruction; setlocale is not called here.
 */
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// LC_ALL set for one scope, as a desktop user's locale.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale) {
        // Copied into a string because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("LC_ALL")) m_old = old;
        ::setenv("LC_ALL", locale, 1);
    }
    ~ScopedLocale() {
        if (m_old) {
            ::setenv("LC_ALL", m_old->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<std::string> m_old;
};

}  // namespace testing_support
