// Drawing one frame of a full board and UI into a 1080 x 1920 software surface (the screenshot
// path, and the worst case of the window's own software fallback).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HeadlessRenderer.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SoftwarePainter.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"

namespace {

using namespace engine;

constexpr int kShapes = 300;
constexpr int kTexts = 50;

// A board of ~300 shapes (hulls at many headings, boxes, rocks, fences) and a UI of ~50 texts.
struct Scene {
    // Declared first, so the engine exists before the constructor body creates objects and is
    // still alive when the destructor removes the UI pass.
    Engine engine;
    int uiPass = 0;
    bool uiOn = true;
    bool shapesOn = true;
    int textSalt = 0;  // bumped to make every text new (no cache hits)

    Scene() {
        Log::SetEnabled(false);
        Screen::SetSize(1080, 1920);
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 10, 0});
        cam->AddComponent<Camera>()->SetOrthographicSize(8);
        for (int i = 0; i < kShapes; ++i) {
            Shape s;
            // The four cases take turns, giving 75 shapes of each kind.
            switch (i % 4) {
                case 0:
                    s.kind = ShapeKind::Polygon;
                    s.points = ShapeRenderer::Hull(0.8f, 2.0f);
                    s.outline = {0, 0, 0, 1};
                    s.outlineWidth = 0.05f;
                    // Labels stay a single digit from 1 to 9: shape 8 gets 9 and shape 12 gets 4.
                    s.label = std::to_string(i % 9 + 1);
                    break;
                case 1: s.size = {0.9f, 0.9f}; break;
                case 2:
                    s.kind = ShapeKind::Circle;
                    s.radius = 0.35f;
                    break;
                case 3:
                    s.kind = ShapeKind::Line;
                    s.points = {{-0.6f, 0}, {0.6f, 0}};
                    s.outlineWidth = 0.08f;
                    break;
            }
            // Red cycles through five levels and blue through three. Shape 7 gets red 0.2 + 0.6 *
            // 2 / 5 = 0.44 and blue 0.8 - 0.5 / 3, about 0.63.
            s.fill = {0.2f + 0.6f * static_cast<float>(i % 5) / 5, 0.3f, 0.8f - 0.5f * static_cast<float>(i % 3) / 3, 1};
            GameObject* go = GameObject::Create("Shape");
            // Fifteen columns from x = -7 to 7 and twenty rows from z = -7.5 up. The last shape,
            // 299, lands in column 14, row 19, at (7, 6.75).
            go->transform()->SetPosition({static_cast<float>(i % 15) - 7, 0, static_cast<float>(i / 15) * 0.75f - 7.5f});
            // 37 shares no factor with 360, so all 300 shapes get different headings.
            go->transform()->SetEulerAngles({0, static_cast<float>((i * 37) % 360), 0});
            go->AddComponent<ShapeRenderer>(s);
        }
        // The callback captures this, so the scene must not move or die while the pass is
        // registered. The destructor removes it by the returned id.
        uiPass = DrawPasses::Add(DrawPasses::kUi, [this](Painter& p) { DrawUi(p); });
        engine.RunFrames(1);
    }
    ~Scene() { DrawPasses::Remove(uiPass); }

    void DrawUi(Painter& p) {
        if (!uiOn) return;
        for (int i = 0; i < kTexts; ++i) {
            // Five columns of 216 fill the 1080 width, and ten rows of 190 fit the 1920 height.
            // Text 49 starts at (864, 1710).
            const float x = static_cast<float>(i % 5) * 216, y = static_cast<float>(i / 5) * 190;
            // Five panels, all in the first column on every other row, filled before the text so
            // that the label lies on top.
            if (i % 10 == 0) p.FillRect({x + 8, y + 8, 200, 80}, {1, 0.6f, 0.1f, 1});
            TextStyle style;
            style.size = 28 + static_cast<float>(i % 4) * 8;
            style.bold = i % 3 == 0;
            style.outlineWidth = i % 5 == 0 ? 3.0f : 0.0f;
            std::string text = "Label ";
            text += std::to_string(i);
            // Salt 0 leaves the plain label; salt 3 turns "Label 7" into "Label 7/3".
            if (textSalt) text.append(1, '/').append(std::to_string(textSalt));
            p.Text(text, {x, y, 216, 96}, style);
        }
    }
};

// Built on first use and shared by every benchmark that goes through Frame, so a run has to put
// back the settings it changes.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void Frame(benchmark::State& state, bool shapes, bool ui, bool freshTexts) {
    Scene& scene = TheScene();
    SoftwarePainter painter(1080, 1920);
    // Gates the registered UI pass, which is how the board is drawn without texts.
    scene.uiOn = ui;
    for (auto _ : state) {
        // Bumped inside the loop, so each iteration draws strings that no earlier iteration of
        // this run has used.
        if (freshTexts) ++scene.textSalt;
        if (shapes) {
            HeadlessRenderer::DrawFrame(painter);
        } else {
            // DrawFrame is bypassed here, so the surface is cleared by hand and the UI drawn
            // directly, leaving the shapes out of the time.
            painter.Clear({0, 0, 0, 1});
            scene.DrawUi(painter);
        }
        benchmark::DoNotOptimize(painter.surface());
    }
    // Without this reset, later benchmarks on the shared scene would draw salted labels.
    scene.textSalt = 0;
    scene.uiOn = true;
}

// Baseline: clearing the surface, which every frame pays anyway.
void BM_ClearOnly(benchmark::State& state) {
    SoftwarePainter painter(1080, 1920);
    for (auto _ : state) {
        painter.Clear({0.1f, 0.45f, 0.65f, 1});
        benchmark::DoNotOptimize(painter.surface());
    }
}
void BM_BoardOnly(benchmark::State& state) { Frame(state, true, false, false); }
void BM_UiTextsCached(benchmark::State& state) { Frame(state, false, true, false); }
void BM_UiTextsFresh(benchmark::State& state) { Frame(state, false, true, true); }
void BM_FullScreen(benchmark::State& state) { Frame(state, true, true, false); }

BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiTextsCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiTextsFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
