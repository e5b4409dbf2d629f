/*
 * Keeps the draw passes in one sorted list shared by the static methods: adding inserts and
 * re-sorts, removing goes by id, and drawing runs each pass behind Engine::Guard.
 */
#include "engine/runtime/Painter.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {
namespace {
struct Entry {
    int id;
    int order;
    DrawPasses::Pass pass;
};
std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}
int g_nextId = 1;
}  // namespace

int DrawPasses::Add(int order, Pass pass) {
    const int id = g_nextId++;
    auto& passes = Passes();
    passes.push_back({id, order, std::move(pass)});
    // Stable, so passes with equal order draw in the order they were added.
    std::stable_sort(passes.begin(), passes.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return id;
}

void DrawPasses::Remove(int id) {
    std::erase_if(Passes(), [id](const Entry& e) { return e.id == id; });
}

// A pass removed while drawing still runs this time, and one added waits for the next call.
void DrawPasses::DrawAll(Painter& painter) {
    const auto passes = Passes();  // a pass may add or remove passes
    for (const Entry& e : passes) Engine::Guard("draw pass", [&] { e.pass(painter); });
}

}  // namespace engine
