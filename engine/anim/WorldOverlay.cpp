/*
 * Keeps one process-wide list of draw callbacks and paints them in order of their owners' height.
 * Add puts an entry in the list and registers a single shared draw pass when there is none; Remove
 * drops the pass once the list is empty. On each pass DrawAll snapshots heights and ids, sorts
 * them and runs the callbacks one by one.
 */
#include "engine/anim/WorldOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Transform.h"

namespace engine {
namespace {

struct Entry {
    int id;
    const Transform* owner;
    WorldOverlay::Draw draw;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int g_nextId = 1;
int g_pass = 0;

void DrawAll(Painter& painter) {
    struct Item {
        float height;
        int id;
    };
    std::vector<Item> order;
    order.reserve(Entries().size());
    for (const Entry& e : Entries()) order.push_back({e.owner->position().y, e.id});
    // Heights 2, 5, 2 for ids 1, 2, 3 are drawn in the order 1, 3, 2.
    std::stable_sort(order.begin(), order.end(), [](const Item& a, const Item& b) { return a.height < b.height; });
    for (const Item& item : order) {
        // Looked up again: a draw may remove entries.
        auto& entries = Entries();
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == item.id; });
        if (it == entries.end()) continue;
        // Copied, since the callback may remove its own entry or add others, which would destroy
        // or move the function while it runs.
        const WorldOverlay::Draw draw = it->draw;
        Engine::Guard("world overlay", [&] { draw(painter); });
    }
}

}  // namespace

int WorldOverlay::Add(const Transform* owner, Draw draw) {
    const int id = g_nextId++;
    Entries().push_back({id, owner, std::move(draw)});
    if (!g_pass) g_pass = DrawPasses::Add(DrawPasses::kWorldOverlay, DrawAll);
    return id;
}

void WorldOverlay::Remove(int id) {
    auto& entries = Entries();
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    if (entries.empty() && g_pass) {
        DrawPasses::Remove(g_pass);
        g_pass = 0;
    }
}

}  // namespace engine
