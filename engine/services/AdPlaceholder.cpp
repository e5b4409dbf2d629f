/*
 * Draws a mock full-screen ad and a banner strip over the game, and turns a press on the ad's
 * cross into a callback. Everything works on one shared state: the show and hide calls change it,
 * a single draw pass stays registered while either ad is wanted, and drawing reads it. Presses
 * come from an engine module that Show asks for, which passes the pointer position on to Press.
 * The countdown only informs: reaching zero hides nothing here, so the caller of Show must also
 * call Hide.
 */
#include "engine/services/AdPlaceholder.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Screen.h"

namespace engine {

namespace {

struct State {
    bool shown = false;
    std::string label;
    double closesAt = 0;
    // Emptied by Press and by Hide, so it runs at most once per Show.
    std::function<void()> closeNow;
    // The frame the ad came up in: the press that opened it is read in that frame too.
    long long shownFrame = -1;
    float drawnWidth = 0, drawnHeight = 0;  // of the last drawing; the screen's before it
    bool bannerShown = false;
    bool bannerAtTop = false;
    int bannerHeight = 0;
    // Handle of the registered draw pass; 0 means none is registered.
    int pass = 0;
};

State& Placeholder() {
    static State state;
    return state;
}

// Without an engine the clock stands at 0, so an ad closing at 5 keeps showing 5 seconds.
double RealNow() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().realtime : 0.0;
}

// Reads the pointer for the close button each frame while a full-screen ad is up.
class AdPlaceholderInput : public EngineModule {
public:
    void OnInputRead() override {
        const State& s = Placeholder();
        if (!s.shown || !Input::GetMouseButtonDown(0)) return;
        Engine* engine = Engine::TryCurrent();
        if (engine && static_cast<long long>(engine->time().frameCount) == s.shownFrame) return;
        const auto p = Input::mousePosition();
        AdPlaceholder::Press(p.x, p.y);
    }
};

// The close button in the top right corner, clear of the edges, for a window of that size.
AdPlaceholder::Rect CloseButtonFor(float w, float h) {
    // For a 1080 x 1920 window the size is 97.2 and the margin 38.88, which puts the left edge at
    // 943.92. The minimum of 24 takes over when the shorter side is below about 267 pixels.
    const float size = std::max(24.0f, std::min(w, h) * 0.09f);
    const float margin = size * 0.4f;
    // Portrait windows push the button down by another 2% of the height: 38.88 + 38.4 = 77.28 in
    // the same example.
    return {w - size - margin, margin + (h > w ? h * 0.02f : 0), size, size};
}

// Prefers the size last drawn, so that presses are tested against the button as the player sees
// it.
glm::vec2 WindowSize() {
    const State& s = Placeholder();
    if (s.drawnWidth > 0) return {s.drawnWidth, s.drawnHeight};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Must follow every change of the two shown flags. Repeated calls are harmless, since the handle
// tells whether the pass is already there.
void UpdatePass() {
    State& s = Placeholder();
    const bool wanted = s.shown || s.bannerShown;
    if (wanted && s.pass == 0) {
        s.pass = DrawPasses::Add(DrawPasses::kTopmost + 50, [](Painter& painter) { AdPlaceholder::Draw(painter); });
    } else if (!wanted && s.pass != 0) {
        DrawPasses::Remove(s.pass);
        s.pass = 0;
    }
}

}  // namespace

void AdPlaceholder::Show(std::string label, double closesAt, std::function<void()> closeNow) {
    State& s = Placeholder();
    s.shown = true;
    s.label = std::move(label);
    s.closesAt = closesAt;
    s.closeNow = std::move(closeNow);
    // Clears the frame of an earlier ad, which would otherwise stay when there is no engine.
    s.shownFrame = -1;
    if (Engine* engine = Engine::TryCurrent()) {
        engine->Module<AdPlaceholderInput>();
        s.shownFrame = static_cast<long long>(engine->time().frameCount);
    }
    UpdatePass();
}

// Leaves a banner alone: the draw pass goes only when that is hidden too.
void AdPlaceholder::Hide() {
    State& s = Placeholder();
    s.shown = false;
    s.closeNow = nullptr;
    UpdatePass();
}

bool AdPlaceholder::IsShown() { return Placeholder().shown; }

int AdPlaceholder::SecondsLeft() {
    const State& s = Placeholder();
    if (!s.shown) return 0;
    // Rounds up, so 2.1 seconds left reads 3; the lower bound keeps an overdue ad at 0.
    return std::max(0, static_cast<int>(std::ceil(s.closesAt - RealNow())));
}

AdPlaceholder::Rect AdPlaceholder::CloseButton() {
    const glm::vec2 size = WindowSize();
    return CloseButtonFor(size.x, size.y);
}

bool AdPlaceholder::Press(float x, float y) {
    State& s = Placeholder();
    if (!s.shown) return false;
    // Input counts from the bottom and the button from the top: in a window 1920 high, a press at
    // y 1800 is 120 from the top.
    const float top = WindowSize().y - y;
    const Rect b = CloseButton();
    if (x < b.x || x > b.x + b.w || top < b.y || top > b.y + b.h) return false;
    // Taken first: closing hides the placeholder, which drops the action.
    std::function<void()> close = std::move(s.closeNow);
    // A moved-from function has an unspecified value, so it is emptied explicitly. Doing this
    // before the call also keeps a new action that the callback may set through Show.
    s.closeNow = nullptr;
    if (close) close();
    return true;
}

void AdPlaceholder::ShowBanner(bool atTop, int heightPixels) {
    State& s = Placeholder();
    s.bannerShown = true;
    s.bannerAtTop = atTop;
    // A negative height becomes 0; the banner then counts as shown but nothing is drawn for it.
    s.bannerHeight = std::max(0, heightPixels);
    UpdatePass();
}

void AdPlaceholder::HideBanner() {
    Placeholder().bannerShown = false;
    UpdatePass();
}

bool AdPlaceholder::IsBannerShown() { return Placeholder().bannerShown; }

void AdPlaceholder::Draw(Painter& painter) {
    State& s = Placeholder();
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    // Drawn before the full-screen ad, which therefore covers the banner.
    if (s.bannerShown && s.bannerHeight > 0) {
        const float bh = static_cast<float>(s.bannerHeight);
        const float y = s.bannerAtTop ? 0 : h - bh;
        painter.FillRect({0, y, w, bh}, Color{0.93f, 0.93f, 0.9f, 1});
        // The dividing line lies on the edge facing the game: for a top banner 100 high it starts
        // at 98, for a bottom one at the banner's upper edge.
        painter.FillRect({0, s.bannerAtTop ? y + bh - 2 : y, w, 2}, Color{0.6f, 0.6f, 0.6f, 1});
        TextStyle style;
        style.size = std::max(10.0f, bh * 0.4f);
        style.color = Color{0.35f, 0.35f, 0.38f, 1};
        painter.Text("Ad banner", {0, y, w, bh}, style);
    }
    if (!s.shown) return;
    s.drawnWidth = w;
    s.drawnHeight = h;
    painter.FillRect({0, 0, w, h}, Color{0.08f, 0.09f, 0.12f, 1});
    TextStyle title;
    title.size = h * 0.04f;
    painter.Text(s.label, {0, h * 0.35f, w, h * 0.1f}, title);
    TextStyle countdown;
    countdown.size = h * 0.025f;
    countdown.color = Color{0.8f, 0.8f, 0.85f, 1};
    painter.Text("closes in " + std::to_string(SecondsLeft()), {0, h * 0.5f, w, h * 0.06f}, countdown);
    // The same function places the hit area, so the drawn button and the pressed one stay
    // together.
    const Rect b = CloseButtonFor(w, h);
    const float size = b.w;
    const glm::vec2 centre{b.x + size / 2, b.y + size / 2};
    painter.FillCircle(centre, size / 2, Color{0.85f, 0.85f, 0.88f, 1});
    const float arm = size * 0.22f;
    const Color cross{0.1f, 0.1f, 0.12f, 1};
    painter.Line(centre + glm::vec2(-arm, -arm), centre + glm::vec2(arm, arm), cross, size * 0.09f);
    painter.Line(centre + glm::vec2(-arm, arm), centre + glm::vec2(arm, -arm), cross, size * 0.09f);
}

}  // namespace engine
