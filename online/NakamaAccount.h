#pragma once
#include <string>

namespace ostrivo {

// The account's user as the server gives it.
struct NakamaUser {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string Location;       // two-letter country code; empty until set
    std::string Metadata = "{}";  // JSON text of an object
};

// The account read from the game server.
struct NakamaAccount {
    NakamaUser User;
};

}  // namespace ostrivo
