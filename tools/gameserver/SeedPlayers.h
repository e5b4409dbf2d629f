#pragma once
#include <cstdint>

namespace ostrivo::gameserver {

class GameServerStore;

// Made-up players for local play: each with a name, a display name (some empty), a country, an
// avatar and a level on the global board and on its country board, drawn from `seed` so the same
// count and seed give the same players. Players already there (by their device) are left as they
// are, so seeding a database file again adds nothing twice. Gives how many players were added.
int SeedPlayers(GameServerStore& store, int count, std::uint32_t seed, std::int64_t now);

}  // namespace ostrivo::gameserver
