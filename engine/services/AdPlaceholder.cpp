#include "engine/services/AdPlaceholder.h"

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Painter.h"

namespace engine {

namespace {

struct State {
    bool shown = false;
    std::string label;
    double closesAt = 0;
    int pass = 0;
};

State& Placeholder() {
    static State state;
    return state;
}

double RealNow() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().realtime : 0.0;
}

}  // namespace

void AdPlaceholder::Show(std::string label, double closesAt) {
    State& s = Placeholder();
    s.shown = true;
    s.label = std::move(label);
    s.closesAt = closesAt;
    if (s.pass == 0) s.pass = DrawPasses::Add(DrawPasses::kTopmost + 50, [](Painter& painter) { Draw(painter); });
}

void AdPlaceholder::Hide() {
    State& s = Placeholder();
    s.shown = false;
    if (s.pass != 0) DrawPasses::Remove(s.pass);
    s.pass = 0;
}

bool AdPlaceholder::IsShown() { return Placeholder().shown; }

int AdPlaceholder::SecondsLeft() {
    const State& s = Placeholder();
    if (!s.shown) return 0;
    return std::max(0, static_cast<int>(std::ceil(s.closesAt - RealNow())));
}

void AdPlaceholder::Draw(Painter& painter) {
    const State& s = Placeholder();
    if (!s.shown) return;
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    painter.FillRect({0, 0, w, h}, Color{0.08f, 0.09f, 0.12f, 1});
    TextStyle title;
    title.size = h * 0.04f;
    painter.Text(s.label, {0, h * 0.35f, w, h * 0.1f}, title);
    TextStyle countdown;
    countdown.size = h * 0.025f;
    countdown.color = Color{0.8f, 0.8f, 0.85f, 1};
    painter.Text("closes in " + std::to_string(SecondsLeft()), {0, h * 0.5f, w, h * 0.06f}, countdown);
}

}  // namespace engine
