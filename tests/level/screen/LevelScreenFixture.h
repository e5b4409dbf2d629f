#pragma once
// The whole level scene, headless, in a window of a given shape: what the screen shows is read
// from the widgets' rectangles and the boats' places, in screen pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include <glm/vec2.hpp>

#include "app/HeadlessRunner.h"
#include "app/LevelRun.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ostrivo::testing_screen {

namespace fs = std::filesystem;

struct Window {
    const char* name;
    int width, height;
};
inline constexpr Window kWindows[] = {
    {"Phone540", 540, 960}, {"Phone1080", 1080, 1920}, {"Wide", 1600, 900}, {"Tall", 720, 1600}};

// A rectangle in screen pixels, origin bottom left.
struct Box {
    glm::vec2 min{0}, max{0};
    bool Inside(glm::vec2 size, float slack = 1) const {
        return min.x >= -slack && min.y >= -slack && max.x <= size.x + slack && max.y <= size.y + slack;
    }
    bool Overlaps(const Box& o, float slack = 1) const {
        return min.x + slack < o.max.x && o.min.x + slack < max.x && min.y + slack < o.max.y && o.min.y + slack < max.y;
    }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.min.x << "," << b.min.y << " .. " << b.max.x << "," << b.max.y << "]";
}

// The widget at `path` under `root` ("TopBar/BtnPause"), when it is on the screen.
inline std::optional<Box> WidgetBox(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t || !t->gameObject()->activeInHierarchy()) return std::nullopt;
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    if (!rect) return std::nullopt;
    const auto c = rect->GetWorldCorners();
    Box b{{c[0].x, c[0].y}, {c[0].x, c[0].y}};
    for (const auto& p : c) {
        b.min = glm::min(b.min, glm::vec2(p.x, p.y));
        b.max = glm::max(b.max, glm::vec2(p.x, p.y));
    }
    return b;
}

// The in-level screen's root.
inline engine::Transform* Screen() {
    engine::GameObject* go = engine::FindGameObject("UI_InGame");
    return go ? go->transform() : nullptr;
}

class LevelScreen {
public:
    // The level index plays its own map unless `map` is given; theme "boat" or "dino".
    LevelScreen(int level, const std::string& theme, Window window, fs::path map = {}) {
        engine::Screen::SetSize(window.width, window.height);
        m_dir = fs::temp_directory_path() / ("ostrivo-screen-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        fs::create_directories(m_dir);
        HeadlessOptions options;
        options.dataDir = m_dir;
        m_runner = std::make_unique<HeadlessRunner>(options);
        LevelRunOptions level_;
        level_.level = level;
        level_.theme = theme;
        level_.map = std::move(map);
        m_run = std::make_unique<LevelRun>(*m_runner, level_);
        std::string error;
        m_ok = m_runner->Prepare(&error) && m_run->Start(error);
        m_error = error;
    }
    ~LevelScreen() {
        m_run.reset();
        m_runner.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        engine::Screen::SetSize(1080, 1920);
    }

    bool Ok() const { return m_ok; }
    const std::string& Error() const { return m_error; }
    HeadlessRunner& Runner() { return *m_runner; }
    glm::vec2 Size() const { return {engine::Screen::width(), engine::Screen::height()}; }

    void Seconds(double s) { m_runner->RunFrames(static_cast<int>(s * 60 + 0.5)); }
    // A press and a release fed for the same frame, as a quick tap does.
    void TapWithinOneFrame(glm::vec2 at) {
        engine::Input& input = m_runner->engine().input();
        engine::InputEvent down;
        down.kind = engine::InputEvent::Kind::PointerDown;
        down.position = at;
        engine::InputEvent up = down;
        up.kind = engine::InputEvent::Kind::PointerUp;
        input.Feed(down);
        input.Feed(up);
        m_runner->RunFrames(1);
    }

private:
    static int& Counter() {
        static int n = 0;
        return n;
    }
    fs::path m_dir;
    std::unique_ptr<HeadlessRunner> m_runner;
    std::unique_ptr<LevelRun> m_run;
    bool m_ok = false;
    std::string m_error;
};

}  // namespace ostrivo::testing_screen
