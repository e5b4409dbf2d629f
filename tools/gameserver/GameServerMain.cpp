// The stand-in game server: serves 127.0.0.1 on the port it is given until SIGINT or SIGTERM.
#include <csignal>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/GameServerStore.h"
#include "tools/gameserver/SeedPlayers.h"

// Sets up everything before the port opens: options, signal mask, faults, seeded players. Returns
// 0 after a signal, 2 for a fault text that does not parse, and 1 when the port cannot be bound or
// an exception gets here.
int main(int argc, char** argv) {
    using ostrivo::gameserver::Fault;
    ostrivo::gameserver::GameServerOptions options;
    int port = -1;
    std::vector<std::string> faults;
    int seedPlayers = 0;
    std::uint32_t seed = 1;

    CLI::App app{"Stand-in game server on 127.0.0.1"};
    app.add_option("--port", port, "port to listen on (0: a free one, printed on start)")->required()->check(CLI::Range(0, 65535));
    app.add_option("--db", options.database, "SQLite file of accounts and boards (default: in memory)");
    app.add_option("--server-key", options.serverKey, "server key clients sign in with");
    app.add_option("--token-lifetime", options.tokenLifetime, "session token lifetime, seconds")->check(CLI::PositiveNumber);
    app.add_option("--refresh-lifetime", options.refreshLifetime, "refresh token lifetime, seconds")->check(CLI::PositiveNumber);
    app.add_option("--request-log", options.requestLogFile, "append one JSON line per request to this file");
    app.add_option("--country", options.country, "country code the geolocation answer gives");
    app.add_option("--fault", faults, "inject a fault: KIND[:ARG][@PATH][*COUNT], KIND one of delay:MS, 401, 500, garbage, drop:KEY");
    app.add_option("--seed-players", seedPlayers, "add this many made-up players to the boards before serving")
        ->check(CLI::Range(0, 100000));
    app.add_option("--seed", seed, "random seed of the made-up players (default 1)");
    // Returns from main on a bad option, and also after printing help.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so a server thread cannot receive the signals. Unblocked,
    // their default action would end the process before Stop runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // Built inside the try, so a database that cannot be opened is reported below. The early
        // returns stop the server through its destructor.
        ostrivo::gameserver::GameServer server(options);
        // Added before Start, so even the first request meets them.
        for (const std::string& text : faults) {
            std::string error;
            std::optional<Fault> fault = Fault::Parse(text, error);
            if (!fault) {
                std::cerr << "gameserver: " << error << "\n";
                return 2;
            }
            server.Faults().Add(*fault);
        }
        if (seedPlayers > 0) {
            const int added = ostrivo::gameserver::SeedPlayers(server.Store(), seedPlayers, seed,
                                                               static_cast<std::int64_t>(std::time(nullptr)));
            std::cout << "gameserver: seeded " << added << " players" << std::endl;
        }
        if (!server.Start(port)) {
            std::cerr << "gameserver: cannot listen on 127.0.0.1:" << port << "\n";
            return 1;
        }
        // Prints the bound port, which differs from the option when that was 0. endl flushes, so a
        // program reading through a pipe gets the line at once.
        std::cout << "gameserver listening on 127.0.0.1:" << server.Port() << std::endl;
        int received = 0;
        // sigwait needs the signals to be blocked already; it returns on the first of the two.
        sigwait(&stopSignals, &received);
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "gameserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
