#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/runtime/EngineModule.h"

namespace ostrivo {

// One line of a scenario script, times in game seconds:
//   at 0.5 tap boat 3          press and release on the boat with order number 3
//   at 1.0 drag boat 2 40 0    press, move by (40, 0) canvas units over 0.1 s, release
//   at 2.0 press BtnPause      a UI button by its widget name (or parent/name)
//   # comment
struct ScenarioAction {
    enum class Kind { TapBoat, DragBoat, Press };
    double time = 0;
    Kind kind = Kind::TapBoat;
    int boat = 0;
    glm::vec2 drag{0};
    std::string widget;
    int line = 0;
};

struct ScenarioParse {
    std::vector<ScenarioAction> actions;  // sorted by time, stable
    std::string error;                    // "<name>:<line>: <what>" when the script is bad
    bool Ok() const { return error.empty(); }
};

ScenarioParse ParseScenario(const std::string& text, const std::string& name);

// The centre on the screen, in pixels, of the first shown UI widget of that name; a name that
// repeats can be given with its parent's: "Row1/BtnUnlock".
std::optional<glm::vec2> WidgetOnScreen(const std::string& name);

// Plays a script as pointer input. Where a boat or a widget is on the screen is asked of the
// game at the moment each action starts; an action whose target cannot be found is reported and
// skipped.
class ScenarioPlayer : public engine::EngineModule {
public:
    using BoatLocator = std::function<std::optional<glm::vec2>(int order)>;          // screen pixels
    using WidgetLocator = std::function<std::optional<glm::vec2>(const std::string&)>;  // screen pixels

    void Load(std::vector<ScenarioAction> actions) { m_actions = std::move(actions); m_next = 0; }
    // Queues one more action (its time at or after the last one's).
    void Append(ScenarioAction action) { m_actions.push_back(std::move(action)); }
    void SetLocators(BoatLocator boats, WidgetLocator widgets, float pixelsPerCanvasUnit);
    bool Finished() const { return m_next >= m_actions.size() && m_drags.empty(); }
    const std::vector<std::string>& problems() const { return m_problems; }

    void OnInput() override;

private:
    struct RunningDrag {
        double start;
        glm::vec2 from, by;
        bool released = false;
    };
    std::vector<ScenarioAction> m_actions;
    std::size_t m_next = 0;
    std::vector<RunningDrag> m_drags;
    BoatLocator m_boats;
    WidgetLocator m_widgets;
    float m_pixelsPerUnit = 1;
    std::vector<std::string> m_problems;
};

}  // namespace ostrivo
