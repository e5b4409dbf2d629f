/*
 * Turns a text script into timed actions and plays them as pointer events. ParseScenario reads
 * line by line, gives up at the first bad line and sorts the actions by time; OnInput then works
 * through them as the game clock reaches each one. Actions name a boat or a widget, not a point,
 * and the locator functions find its place on screen at the moment of the press. Drags last
 * several frames and are tracked in a list of their own. A target that cannot be found is noted as
 * a problem and the run continues.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/RectTransform.h"

namespace ostrivo {
namespace {

constexpr double kDragSeconds = 0.1;

bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    // The classic locale, so a comma locale cannot change what a script means.
    std::istringstream number(word);
    number.imbue(std::locale::classic());
    number >> out;
    // Requiring the end of the word refuses trailing characters: "1.5" passes and "1.5s" does not.
    // Infinite and not-a-number values are refused as well.
    return !number.fail() && number.eof() && std::isfinite(out);
}

bool ReadInt(std::istringstream& in, int& out) {
    double d;
    // Reads through a double, so "3" and "3.0" are both accepted and "3.5" is not. The 1e9 bound
    // keeps the cast below within the range of a 32-bit int.
    if (!ReadNumber(in, d) || d != std::floor(d) || std::fabs(d) > 1e9) return false;
    out = static_cast<int>(d);
    return true;
}

engine::InputEvent Pointer(engine::InputEvent::Kind kind, glm::vec2 at) {
    engine::InputEvent e;
    e.kind = kind;
    e.position = at;
    return e;
}

}  // namespace

ScenarioParse ParseScenario(const std::string& text, const std::string& name) {
    ScenarioParse result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Drops the actions read so far, so a failed parse never hands on half a script. The line
    // number also counts blank and comment lines, to match what an editor shows.
    auto fail = [&](const std::string& what) {
        result.error = name + ":" + std::to_string(number) + ": " + what;
        result.actions.clear();
    };
    while (std::getline(lines, line)) {
        ++number;
        // Treating \r as blank lets files with Windows line ends through. A # opens a comment only
        // as the first visible character of a line.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        in.imbue(std::locale::classic());
        std::string word;
        ScenarioAction action;
        action.line = number;
        in >> word;
        if (word != "at" || !ReadNumber(in, action.time) || action.time < 0) {
            fail("expected 'at <seconds>'");
            return result;
        }
        std::string verb;
        in >> verb;
        if (verb == "tap" || verb == "drag") {
            std::string what;
            in >> what;
            if (what != "boat" || !ReadInt(in, action.boat) || action.boat < 1) {
                fail("expected '" + verb + " boat <order number>'");
                return result;
            }
            if (verb == "drag") {
                double dx, dy;
                if (!ReadNumber(in, dx) || !ReadNumber(in, dy)) {
                    fail("expected 'drag boat <n> <dx> <dy>'");
                    return result;
                }
                action.kind = ScenarioAction::Kind::DragBoat;
                action.drag = {static_cast<float>(dx), static_cast<float>(dy)};
            } else {
                action.kind = ScenarioAction::Kind::TapBoat;
            }
        } else if (verb == "press") {
            // Reads a single word, so a widget name cannot contain spaces; a path with slashes is
            // fine.
            if (!(in >> action.widget)) {
                fail("expected 'press <widget name>'");
                return result;
            }
            action.kind = ScenarioAction::Kind::Press;
        } else {
            fail("unknown action '" + verb + "' (tap, drag or press)");
            return result;
        }
        std::string rest;
        // Extra words are an error, remarks included: "at 2 tap boat 3 # note" fails here on the
        // "#".
        if (in >> rest) {
            fail("unexpected '" + rest + "' at the end of the line");
            return result;
        }
        result.actions.push_back(std::move(action));
    }
    // The player looks only at the next action in the list, so the order must follow time. A
    // stable sort keeps actions of the same time in script order.
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScenarioAction& a, const ScenarioAction& b) { return a.time < b.time; });
    return result;
}

// Splits at the first slash: "Popup/Buttons/Close" finds the object "Popup" and then its
// descendant "Buttons/Close". Without a slash the whole string is the object's name.
std::optional<glm::vec2> WidgetOnScreen(const std::string& name) {
    const std::size_t cut = name.find('/');
    engine::GameObject* go = engine::FindGameObject(name.substr(0, cut));
    if (go && cut != std::string::npos) {
        engine::Transform* child = go->transform()->Find(name.substr(cut + 1));
        // A child that exists but is inactive in the hierarchy counts as not found, as it could
        // not take the press.
        go = child && child->gameObject()->activeInHierarchy() ? child->gameObject() : nullptr;
    }
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    return glm::vec2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

// Needed before the first action falls due; with an empty locator each action that would use it is
// reported as not on the screen.
void ScenarioPlayer::SetLocators(BoatLocator boats, WidgetLocator widgets, float pixelsPerCanvasUnit) {
    m_boats = std::move(boats);
    m_widgets = std::move(widgets);
    m_pixelsPerUnit = pixelsPerCanvasUnit;
}

// Running drags are served before new actions, so a drag begun in this frame sends only its press
// now and its first move in a later frame.
void ScenarioPlayer::OnInput() {
    engine::Engine& engine = engine::Engine::Current();
    const double now = engine.time().time;
    engine::Input& input = engine.input();
    // Drags under way move every frame and release after their tenth of a second.
    for (RunningDrag& d : m_drags) {
        // Capped at 1 so that the release lands exactly on the end point even if the frame comes
        // late. A 60-pixel drag stands at 30 pixels after 0.05 seconds.
        const double t = std::min(1.0, (now - d.start) / kDragSeconds);
        const glm::vec2 at = d.from + d.by * static_cast<float>(t);
        if (t >= 1.0) {
            input.Feed(Pointer(engine::InputEvent::Kind::PointerUp, at));
            d.released = true;
        } else {
            input.Feed(Pointer(engine::InputEvent::Kind::PointerMove, at));
        }
    }
    // Finished drags are only marked in the loop and removed here, since erasing while iterating
    // would invalidate the loop's iterators.
    std::erase_if(m_drags, [](const RunningDrag& d) { return d.released; });

    // The small tolerance absorbs rounding in the summed frame times; without it an action at 1.0
    // could slip to the next frame. Several due actions can run in the same frame.
    while (m_next < m_actions.size() && m_actions[m_next].time <= now + 1e-9) {
        // The index moves on before the target is looked up, so an action whose target is missing
        // is used up and not tried again.
        const ScenarioAction& a = m_actions[m_next++];
        std::optional<glm::vec2> at;
        if (a.kind == ScenarioAction::Kind::Press) {
            at = m_widgets ? m_widgets(a.widget) : std::nullopt;
        } else {
            at = m_boats ? m_boats(a.boat) : std::nullopt;
        }
        if (!at) {
            const std::string what = a.kind == ScenarioAction::Kind::Press ? "widget '" + a.widget + "'"
                                                                           : "boat " + std::to_string(a.boat);
            m_problems.push_back("line " + std::to_string(a.line) + ": " + what + " is not on the screen");
            engine::Log::Warning("scenario: " + m_problems.back());
            continue;
        }
        input.Feed(Pointer(engine::InputEvent::Kind::PointerDown, *at));
        if (a.kind == ScenarioAction::Kind::DragBoat) {
            m_drags.push_back({now, *at, a.drag * m_pixelsPerUnit});
        } else {
            // A tap or press goes down and up at the same point within one frame, while a drag
            // keeps the pointer down until its time has run out.
            input.Feed(Pointer(engine::InputEvent::Kind::PointerUp, *at));
        }
    }
}

}  // namespace ostrivo
