// A full UI screen at 1080 x 1920 (a shop-like grid of cards under a top bar, about 400 widgets)
// laid out and drawn into a painter that only counts, against the bare painter calls it makes as
// the baseline; and hit-testing that screen under the pointer.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;

// Does as little as a painter can while still looking at what it is given.
class CountingPainter : public Painter {
public:
    // The same size that UiScreen gives to Screen::SetSize; change both together.
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void Clear(const Color&) override { ++calls; }
    void FillRect(const PixelRect& r, const Color& c) override { Touch(r.x + r.w + c.a); }
    void StrokeRect(const PixelRect& r, const Color& c, float) override { Touch(r.x + c.a); }
    // An empty polygon has no first point to read, so the colour's alpha stands in for it.
    void FillPolygon(const std::vector<glm::vec2>& p, const Color& c) override { Touch(p.empty() ? c.a : p[0].x); }
    void FillCircle(glm::vec2 centre, float radius, const Color&) override { Touch(centre.x + radius); }
    void Line(glm::vec2 a, glm::vec2, const Color&, float) override { Touch(a.x); }
    void Text(const std::string& text, const PixelRect& r, const TextStyle& s) override {
        Touch(r.x + s.size + static_cast<float>(text.size()));
    }
    // Estimates half the font size per byte of text: "Boat 1" at size 40 measures 120 by 40. It
    // leaves the call counter alone, so measuring text does not show up in painter_calls.
    glm::vec2 MeasureText(const std::string& text, const TextStyle& s) override {
        return {0.5f * s.size * static_cast<float>(text.size()), s.size};
    }
    void PushClip(const PixelRect& r) override { Touch(r.y); }
    void PopClip() override { ++calls; }

    // The drawing benchmarks set this back to zero before each frame, while the sum runs on
    // through the whole benchmark.
    long calls = 0;
    float sum = 0;

private:
    // Folding an argument into the sum makes each call depend on what it was given; the benchmarks
    // then pass the sum to DoNotOptimize.
    void Touch(float v) {
        ++calls;
        sum += v;
    }
};

// Creates a game object under the parent and places its rectangle. The cast holds because the
// object is created with a RectTransform as its transform. The parameters take the position before
// the size, so keep the two apart at the call sites.
RectTransform* Node(const char* name, Transform* parent, glm::vec2 amin, glm::vec2 amax, glm::vec2 pivot, glm::vec2 pos,
                    glm::vec2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->SetAnchors(amin, amax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Builds the whole screen in its constructor, so a benchmark only has to declare one before its
// timed loop. The engine is the first member: it exists before the constructor body creates game
// objects, and it is destroyed after the destructor body has unregistered the sprites.
struct UiScreen {
    Engine engine;
    Canvas* canvas = nullptr;
    RectTransform* grid = nullptr;
    int widgets = 0;

    UiScreen() {
        // The member called engine does not get in the way here, because a name before :: is
        // looked up among namespaces and types only.
        engine::Screen::SetSize(1080, 1920);
        // Both sprites are registered before any widget is made, since the code below fetches them
        // by name with Sprite::Find.
        Sprite::Register(Sprite::FromShapes("CardRound", {300, 380}, {SpriteShape{SpriteShape::Kind::RoundedRect, {0, 0}, {1, 1}, 24, {}, {1, 1, 1, 1}}}));
        Sprite::Register(Sprite::FromShapes("Coin", {64, 64}, {SpriteShape{SpriteShape::Kind::Ellipse, {0, 0}, {1, 1}, 0, {}, {1, 0.8f, 0.2f, 1}},
                                                               SpriteShape{SpriteShape::Kind::Ellipse, {0.2f, 0.2f}, {0.8f, 0.8f}, 0, {}, {1, 0.9f, 0.4f, 1}}}));
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        go->AddComponent<CanvasScaler>();
        canvas = go->AddComponent<Canvas>();
        Transform* root = canvas->transform();
        // Counts a node and hands back its game object, so that a component can be added in the
        // same expression. Nodes made without it, such as the canvas and the grid's Content, are
        // left out of the widgets counter.
        auto widget = [this](RectTransform* rt) {
            ++widgets;
            return rt->gameObject();
        };
        widget(Node("Background", root, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}))->AddComponent<Image>()->SetColor({0.1f, 0.3f, 0.5f, 1});
        // Top bar: coins, stars, a settings button.
        RectTransform* bar = Node("TopBar", root, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 180});
        widget(bar)->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
        for (int i = 0; i < 3; ++i) {
            // The slots start at x 40, 380 and 720; each is 300 wide, which leaves 40 between
            // neighbours and ends the last one at 1020.
            RectTransform* slot = Node("Slot", bar, {0, .5f}, {0, .5f}, {0, .5f}, {40.0f + i * 340.0f, 0}, {300, 110});
            widget(slot)->AddComponent<Image>()->SetSprite(Sprite::Find("CardRound"));
            widget(Node("Icon", slot, {0, .5f}, {0, .5f}, {0, .5f}, {10, 0}, {90, 90}))->AddComponent<Image>()->SetSprite(Sprite::Find("Coin"));
            auto* t = widget(Node("Value", slot, {0, 0}, {1, 1}, {.5f, .5f}, {50, 0}, {-110, 0}))->AddComponent<Text>();
            t->SetText(Text::Format("{0}", 12500 + i));
            t->SetFontSize(56);
            t->SetOutline(3, {0, 0, 0, 1});
        }
        // A masked grid of 3 x 20 cards, 12 rows in view.
        RectTransform* view = Node("Viewport", root, {0, 0}, {1, 1}, {.5f, .5f}, {0, -90}, {-60, -300});
        widget(view)->AddComponent<Image>()->SetColor({1, 1, 1, 0.05f});
        view->gameObject()->AddComponent<Mask>();
        // The height is 20 rows at a pitch of 400, or 8000. It has to follow the card count and
        // the row step used in the loop below.
        grid = Node("Content", view, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 20 * 400});
        for (int i = 0; i < 60; ++i) {
            // Column and row come from the remainder and the whole quotient: card 4 is in column
            // 1, row 1, at x 360 and y -420. Cards of 320 x 380 on a step of 340 x 400 leave gaps
            // of 20.
            const float x = 20.0f + (i % 3) * 340.0f, y = -20.0f - (i / 3) * 400.0f;
            RectTransform* card = Node("Card", grid, {0, 1}, {0, 1}, {0, 1}, {x, y}, {320, 380});
            auto* bg = widget(card)->AddComponent<Image>();
            bg->SetSprite(Sprite::Find("CardRound"));
            // Cards 0, 7, 14 and so on up to 56 turn grey, nine in all, so both greyscale and
            // plain images are drawn.
            if (i % 7 == 0) bg->SetGreyscale(1);
            widget(Node("Art", card, {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -20}, {220, 200}))->AddComponent<Image>()->SetSprite(Sprite::Find("Coin"));
            auto* name = widget(Node("Name", card, {0, 1}, {1, 1}, {.5f, 1}, {0, -230}, {-20, 50}))->AddComponent<Text>();
            name->SetText(Text::Format("Boat {0}", i + 1));
            name->SetFontSize(40);
            name->SetAlignment(TextAlign::MiddleCenter);
            RectTransform* buy = Node("BtnBuy", card, {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 20}, {240, 80});
            GameObject* buyGo = widget(buy);
            buyGo->AddComponent<Image>()->SetColor({0.2f, 0.8f, 0.3f, 1});
            buyGo->AddComponent<Button>();
            auto* price = widget(Node("Price", buy, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}))->AddComponent<Text>();
            // The tags need SetRichText, switched on just below. Card 2 gets the number 300 in
            // bold, followed by a coloured word.
            price->SetText(Text::Format("<b>{0}</b> <color=#ffe040>coins</color>", 100 * (i + 1)));
            price->SetRichText(true);
            price->SetFontSize(36);
            price->SetAlignment(TextAlign::MiddleCenter);
            // Every fifth card carries a progress bar, 12 in all, filled from 0.3 on card 0 to
            // 0.85 on card 55. With five widgets on each card, the grid adds 60 * 5 + 12 = 312 to
            // the count.
            if (i % 5 == 0) {
                auto* fill = widget(Node("Progress", card, {0, 0}, {1, 0}, {.5f, 0}, {0, 110}, {-40, 16}))->AddComponent<Image>();
                fill->SetType(Image::Type::Filled);
                fill->SetFillAmount(0.3f + 0.01f * static_cast<float>(i));
            }
        }
        // A dialog over it all with a radial timer.
        RectTransform* dialog = Node("Dialog", root, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {800, 500});
        widget(dialog)->AddComponent<Image>()->SetSprite(Sprite::Find("CardRound"));
        dialog->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        auto* timer = widget(Node("Timer", dialog, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 40}, {200, 200}))->AddComponent<Image>();
        timer->SetType(Image::Type::Filled);
        // Set explicitly here, while the progress bars above keep the default fill method, so the
        // screen holds both kinds of filled image.
        timer->SetFillMethod(Image::FillMethod::Radial360);
        timer->SetFillAmount(0.65f);
        auto* title = widget(Node("Title", dialog, {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 80}))->AddComponent<Text>();
        title->SetText("TIME LEFT");
        title->SetFontSize(60);
        // Runs one frame once the tree is complete, so that this first pass is not part of the
        // timed loops.
        engine.RunFrames(1);
    }
    // Sprites are registered through static functions, not in the screen itself, and a benchmark
    // function can be run several times, each run building a new screen. Taking the names off lets
    // the next one register them afresh.
    ~UiScreen() {
        Sprite::Unregister("CardRound");
        Sprite::Unregister("Coin");
    }
};

// The painter calls of one frame of the screen, made straight from a recorded list.
void BM_BaselinePainterCalls(benchmark::State& state) {
    UiScreen screen;
    // Keeps a copy of each rectangle and then forwards to the base class, so the total still
    // includes the rectangle calls. The other painter calls are counted but not recorded.
    struct Recorder : CountingPainter {
        std::vector<PixelRect> rects;
        void FillRect(const PixelRect& r, const Color& c) override {
            rects.push_back(r);
            CountingPainter::FillRect(r, c);
        }
    } recorder;
    // Draws one frame ahead of the timing, to learn how many calls it makes and with which
    // rectangles.
    screen.engine.Module<UiRenderer>().Draw(recorder);
    const long calls = recorder.calls;
    CountingPainter painter;
    std::vector<glm::vec2> polygon = {{0, 0}, {10, 0}, {10, 10}};
    for (auto _ : state) {
        // Starts again at the first rectangle in each iteration, so every pass replays the same
        // list.
        std::size_t r = 0;
        for (long i = 0; i < calls; ++i) {
            // Recorded rectangles go first, and a fixed triangle stands in for each remaining
            // call. With 500 calls and 300 rectangles, that makes 300 FillRect and 200 FillPolygon
            // calls.
            if (r < recorder.rects.size()) {
                painter.FillRect(recorder.rects[r++], {1, 1, 1, 1});
            } else {
                painter.FillPolygon(polygon, {1, 1, 1, 1});
            }
        }
        benchmark::DoNotOptimize(painter.sum);
    }
    state.counters["painter_calls"] = static_cast<double>(calls);
}

void BM_DrawScreen(benchmark::State& state) {
    UiScreen screen;
    UiRenderer& renderer = screen.engine.Module<UiRenderer>();
    CountingPainter painter;
    for (auto _ : state) {
        // Zeroed per frame so that the counter reported after the loop is the calls of the last
        // frame, not of the whole run. The loop changes nothing on the screen between draws.
        painter.calls = 0;
        renderer.Draw(painter);
        benchmark::DoNotOptimize(painter.sum);
    }
    state.counters["widgets"] = screen.widgets;
    state.counters["painter_calls"] = static_cast<double>(painter.calls);
}

// Every frame the grid scrolls and the dialog resizes, so the whole tree lays out again.
void BM_LayoutAndDrawScreen(benchmark::State& state) {
    UiScreen screen;
    UiRenderer& renderer = screen.engine.Module<UiRenderer>();
    // Looked up by the name given in UiScreen, once and outside the timing; renaming the node
    // there breaks this lookup.
    auto* dialog = static_cast<RectTransform*>(screen.canvas->transform()->Find("Dialog"));
    CountingPainter painter;
    float t = 0;
    for (auto _ : state) {
        t += 1;
        // Scroll and width differ from the previous frame's in every iteration, so neither setter
        // is handed a value it already has. At t = 4001 the offset wraps to 1 and the width
        // becomes 801.
        screen.grid->SetAnchoredPosition({0, static_cast<float>(static_cast<int>(t) % 4000)});
        dialog->SetSizeDelta({800 + static_cast<float>(static_cast<int>(t) % 50), 500});
        painter.calls = 0;
        renderer.Draw(painter);
        benchmark::DoNotOptimize(painter.sum);
    }
    state.counters["widgets"] = screen.widgets;
    state.counters["painter_calls"] = static_cast<double>(painter.calls);
}

// What the event system does each frame: the topmost widget under the pointer.
void BM_RaycastScreen(benchmark::State& state) {
    UiScreen screen;
    // Fetched after the screen is built, because the engine inside the screen has to exist first.
    EventSystem* events = EventSystem::current();
    const glm::vec2 points[] = {{200, 1500}, {540, 960}, {900, 300}, {540, 1850}};
    std::size_t i = 0;
    for (auto _ : state) {
        // Takes the four points in turn, so the result does not rest on one spot of the screen.
        // The call returns the whole list of hits, and building that list is part of the measured
        // time.
        auto hits = events->RaycastAll(points[i++ % 4]);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = screen.widgets;
}

// The unit only changes how times are printed.
BENCHMARK(BM_BaselinePainterCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutAndDrawScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
