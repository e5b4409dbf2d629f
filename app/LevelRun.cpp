/*
 * Plays one level through the headless runner and reports how it went. Start checks the options,
 * prepares the profile, hooks an observer onto the event bus, loads the level scene and reads the
 * stored taps. Step then queues the next tap with the ScenarioPlayer when it is due and ticks the
 * engine, and Run repeats it until it returns false. The observer and Step share State: the
 * observer notes when the board starts and why it was lost, and Step and Summary read that.
 * Summary looks at live scene objects, so call it while the level scene is still loaded.
 */
#include "app/LevelRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/GameScenes.h"
#include "app/HeadlessRunner.h"
#include "app/ScenarioScript.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "level/GameState.h"
#include "level/LevelScene.h"
#include "level/MainGameController.h"
#include "level/boat/BoatController.h"
#include "level/map/MapLoader.h"
#include "level/matchbar/UISlotManager.h"
#include "level/matchbar/UISlotManagerItem.h"

namespace ostrivo {
namespace {

// Counted in unscaled time from the first step that sees the level ended, so a slowed or stopped
// game clock does not hold it up.
constexpr double kDialogSettleSeconds = 2.0;  // the end dialog writes rewards as it opens

// Binary mode keeps the bytes as stored. No value means the file could not be opened; an empty
// file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// any_cast matches the exact type and converts nothing, so each type needs its own test. Other
// payloads are shown by their type's name, which depends on the compiler; null is kept for posts
// without a payload.
nlohmann::ordered_json PayloadJson(const std::any& payload) {
    if (!payload.has_value()) return nullptr;
    if (const int* i = std::any_cast<int>(&payload)) return *i;
    if (const float* f = std::any_cast<float>(&payload)) return *f;
    if (const double* d = std::any_cast<double>(&payload)) return *d;
    if (const bool* b = std::any_cast<bool>(&payload)) return *b;
    if (const std::string* s = std::any_cast<std::string>(&payload)) return *s;
    return payload.type().name();
}

// Searches the scene on each call and keeps no pointer, so callers must expect null once the
// boat's object is gone.
BoatController* BoatByOrder(int order) {
    return engine::FindObjectOfTypeWhere<BoatController>([order](const BoatController& b) { return b.BoatOder == order; });
}

const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::Playing: return "Playing";
        case GameState::IsMoving: return "IsMoving";
        case GameState::Paused: return "Paused";
        case GameState::Ended: return "Ended";
    }
    return "?";
}

}  // namespace

struct LevelRun::State {
    std::vector<int> taps;  // autoplay: the stored exit order
    std::vector<double> times;  // and when to make each tap, after the board starts (maps with sharks)
    // -1 means "not yet" here and in endedAt; 0 would not do, as it is a possible clock reading.
    double boardStart = -1;
    std::size_t nextTap = 0;
    // 0 means that no tap has been made yet.
    int lastTapped = 0;
    double lastTapTime = -1;
    // Filled from the end popup's event when that carries an int. Once the level has ended,
    // Summary reads an empty value as a win.
    std::optional<int> lossReason;
    double endedAt = -1;
    std::unique_ptr<std::ofstream> trace;
    // Lets Summary go on listing boats whose objects have since left the scene.
    std::vector<int> orders;  // every boat of the map, at the start
    engine::Ref<MainGameController> controller;  // kept, not looked up every frame
    ScenarioPlayer* player = nullptr;

    // Reuses the kept controller while it is alive and active, and otherwise searches again. The
    // result can be null, and since null is not reused the next call searches anew.
    MainGameController* Controller() {
        MainGameController* c = controller.get();
        if (c && !c->destroying() && c->gameObject()->activeInHierarchy()) return c;
        c = engine::FindObjectOfType<MainGameController>();
        controller = c;
        return c;
    }
};

LevelRun::LevelRun(HeadlessRunner& runner, LevelRunOptions options)
    : m_runner(runner), m_options(std::move(options)), m_state(std::make_unique<State>()) {}

// The observer holds a raw pointer to State. The destructor's body runs before the members are
// destroyed, so the observer is gone before State is.
LevelRun::~LevelRun() { EventDispatcher::SetPostObserver(nullptr); }

// Options, map file and script are checked before the profile is touched. Errors from the trace
// file, the map's loading or the solution come later, when the profile has already been changed.
bool LevelRun::Start(std::string& error) {
    engine::Engine& engine = m_runner.engine();
    if (m_options.level < 0) {
        error = "--level must be 0 or more";
        return false;
    }
    if (!m_options.theme.empty() && m_options.theme != "boat" && m_options.theme != "dino") {
        error = "--theme must be boat or dino";
        return false;
    }
    std::filesystem::path solutionFile;
    if (!m_options.map.empty()) {
        auto text = ReadFile(m_options.map);
        if (!text) {
            error = "cannot read the map " + m_options.map.string();
            return false;
        }
        // Has to be set before scene 3 loads further down, since the map is loaded with the scene.
        SetLevelMapOverride(m_options.map.string(), *text);
        solutionFile = m_options.map;
        // The solution is looked for beside the map: boats/a.json leads to boats/a.solution.json.
        solutionFile.replace_extension(".solution.json");
    }
    std::vector<ScenarioAction> actions;
    if (!m_options.script.empty()) {
        auto text = ReadFile(m_options.script);
        if (!text) {
            error = "cannot read the script " + m_options.script.string();
            return false;
        }
        ScenarioParse parsed = ParseScenario(*text, m_options.script.string());
        if (!parsed.Ok()) {
            error = parsed.error;
            return false;
        }
        actions = std::move(parsed.actions);
    }

    // The profile and configuration as start-up leaves them, without its waits.
    GameManager::Instance()->Initialize();
    GameManager::Instance()->LoadListsItemShopData();
    ProfileManager* profile = ProfileManager::Instance();
    profile->BoatInitialize();
    GameManager::Instance()->RemoteConfigData().ApplyStartupOverride();
    // Set before the scene loads, so that the level scene finds the chosen index in the profile.
    profile->SetLevel(m_options.level);
    // The review prompt opens over the board from an early level on and takes every press until
    // it is closed; a stored solution plays the board, so its player has rated already.
    if (m_options.autoplay) profile->SetIsRated(true);
    if (m_options.theme == "boat") profile->SetIsUseSpine2D(false);
    if (m_options.theme == "dino") profile->SetIsUseSpine2D(true);

    if (!m_options.trace.empty()) {
        // Opened ahead of the scene load, so events posted while the scene is being built are
        // traced too.
        m_state->trace = std::make_unique<std::ofstream>(m_options.trace);
        if (!*m_state->trace) {
            error = "cannot write the trace " + m_options.trace.string();
            return false;
        }
    }
    State* state = m_state.get();
    EventDispatcher::SetPostObserver([state, &engine](std::string_view id, const std::any& payload) {
        // These notes on the loss and the board's start come before the trace check, because Step
        // and Summary need them even when no trace is written.
        if (id == EventInGameConfig::OnPopupEndGameOpen) {
            if (const int* reason = std::any_cast<int>(&payload)) state->lossReason = *reason;
        }
        // Only the first start counts; a later one would shift the moments of the remaining timed
        // taps.
        if (id == EventInGameConfig::OnNewGameStart && state->boardStart < 0) state->boardStart = engine.time().time;
        if (!state->trace) return;
        nlohmann::ordered_json line;
        line["t"] = engine.time().time;
        line["frame"] = engine.time().frameCount;
        line["id"] = std::string(id);
        line["payload"] = PayloadJson(payload);
        *state->trace << line.dump() << '\n';
    });

    // The load is done when this returns, which is why the loader and the boats can be looked up
    // straight after it.
    engine.scenes().LoadSceneNow(3);
    auto* loader = engine::FindObjectOfType<MapLoader>();
    if (!loader || !loader->LoadSucceeded()) {
        error = "the level's map did not load: " + (loader ? loader->LastError() : std::string("no map loader"));
        return false;
    }
    // Taken before the first frame runs, while no boat has had time to leave.
    for (BoatController* boat : engine::FindObjectsOfType<BoatController>()) state->orders.push_back(boat->BoatOder);
    std::sort(state->orders.begin(), state->orders.end());
    state->controller = engine::FindObjectOfType<MainGameController>();

    if (m_options.autoplay) {
        // No map file was given, so the solution's name comes from the map the loader chose, which
        // is known only after the load.
        if (solutionFile.empty()) {
            std::string name = loader->CurrentMapName();
            solutionFile = engine::Resources::Root() / "BoatMaps" / name;
            solutionFile.replace_extension(".solution.json");
        }
        auto text = ReadFile(solutionFile);
        if (!text) {
            error = "no stored solution at " + solutionFile.string();
            return false;
        }
        // With exceptions turned off, malformed text gives a discarded value. That is not an
        // object, so it ends in the same error as a missing list.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || !json.contains("taps") || !json["taps"].is_array()) {
            error = solutionFile.string() + ": no \"taps\" list";
            return false;
        }
        for (const auto& tap : json["taps"]) {
            // Only JSON integers pass: 3 is accepted, while 3.0 is a floating-point value and is
            // refused.
            if (!tap.is_number_integer()) {
                error = solutionFile.string() + ": a tap is not an order number";
                return false;
            }
            state->taps.push_back(tap.get<int>());
        }
        // The list is optional, but when present it must match the taps one to one, because Step
        // reads both with the same index.
        if (const auto times = json.find("times"); times != json.end()) {
            if (!times->is_array() || times->size() != state->taps.size()) {
                error = solutionFile.string() + ": \"times\" is not one time a tap";
                return false;
            }
            for (const auto& t : *times) {
                if (!t.is_number()) {
                    error = solutionFile.string() + ": a tap time is not a number";
                    return false;
                }
                state->times.push_back(t.get<double>());
            }
        }
    }

    auto& player = engine.Module<ScenarioPlayer>();
    state->player = &player;
    player.Load(std::move(actions));
    // Drags in scripts are measured on a canvas 1920 units high, and the last argument scales them
    // to pixels. On a screen 960 high the factor is 0.5, so a drag of 100 units covers 50 pixels.
    player.SetLocators(
        [](int order) -> std::optional<glm::vec2> {
            BoatController* boat = BoatByOrder(order);
            engine::Camera* camera = engine::Camera::main();
            // No position means the boat cannot be pressed, either because it is gone or because
            // it is already out; the player then records a problem.
            if (!boat || !camera || boat->IsOutOfPacking) return std::nullopt;
            const glm::vec3 at = camera->WorldToScreenPoint(boat->transform()->position());
            return glm::vec2(at.x, at.y);
        },
        WidgetOnScreen,
        static_cast<float>(engine::Screen::height()) / 1920.0f);
    return true;
}

// Relies on endedAt, which Step sets, so it cannot turn true unless stepping goes on after the
// end. With the end seen at 40.0, it is true from 42.0.
bool LevelRun::Decided() const {
    if (MainGameController::MainGameState() != GameState::Ended) return false;
    return m_state->endedAt >= 0 && m_runner.engine().time().unscaledTime - m_state->endedAt >= kDialogSettleSeconds;
}

void LevelRun::Run() {
    while (Step()) {
    }
}

bool LevelRun::Step() {
    engine::Engine& engine = m_runner.engine();
    State& s = *m_state;
    if (!s.player) return false;  // not started
    ScenarioPlayer& player = *s.player;
    const double frame = 1.0 / 60.0;
    // Written as "not less than" so that a limit that is not a number ends the run too, where a
    // plain >= would never stop it.
    if (!(engine.time().time < m_options.maxSeconds) || engine.quitRequested()) return false;
    if (MainGameController::MainGameState() == GameState::Ended) {
        if (s.endedAt < 0) s.endedAt = engine.time().unscaledTime;
        // Without untilDecided the frames go on after the end, up to the time limit or a quit
        // request.
        if (m_options.untilDecided && Decided()) return false;
    }
    // Autoplay: the next tap once the last tapped boat is off the board and the board plays.
    if (s.nextTap < s.taps.size() && MainGameController::MainGameState() != GameState::Ended &&
        MainGameController::MainGameState() != GameState::Paused) {
        // Gives the reference below an empty list to bind to when there is no controller.
        static const std::vector<int> kNone;
        MainGameController* controller = s.Controller();
        const auto& removed = controller ? controller->RemovedBoats() : kNone;
        // The way is clear if nothing has been tapped yet, if the last boat is in the removed
        // list, or if its object no longer exists.
        const bool previousOut = s.lastTapped == 0 ||
                                 std::find(removed.begin(), removed.end(), s.lastTapped) != removed.end() ||
                                 !BoatByOrder(s.lastTapped);
        // A timed tap waits for its moment too: the shark it was timed round is elsewhere then.
        const bool due = s.times.empty() || (s.boardStart >= 0 && engine.time().time >= s.boardStart + s.times[s.nextTap]);
        // After more than 20 game seconds the wait for the last boat is given up, so one that
        // never leaves cannot stall the run. The timed moment still holds: with a board start at
        // 1.5 and a time of 4.0, the tap waits until 5.5.
        if ((previousOut || engine.time().time - s.lastTapTime > 20) && due) {
            ScenarioAction tap;
            // Stamped with the present time, so the player's time test already counts it as due.
            tap.time = engine.time().time;
            tap.kind = ScenarioAction::Kind::TapBoat;
            tap.boat = s.taps[s.nextTap++];
            // nextTap has just been advanced, so this is the tap's number counted from 1; the
            // player's problem messages show it as the line.
            tap.line = static_cast<int>(s.nextTap);
            player.Append(tap);
            s.lastTapped = tap.boat;
            s.lastTapTime = engine.time().time;
        }
    }
    // Comes after the tap is queued, so that the player can feed it within this very frame.
    engine.Tick(frame);
    return true;
}

nlohmann::ordered_json LevelRun::Summary() const {
    nlohmann::ordered_json out = m_runner.Summary();
    auto* controller = engine::FindObjectOfType<MainGameController>();
    const GameState state = MainGameController::MainGameState();
    // Stays "undecided" until the state is Ended, for example when the time limit cut the run
    // short; after that the presence of a loss reason settles it.
    std::string result = "undecided";
    if (state == GameState::Ended) result = m_state->lossReason ? "lose" : "win";
    out["result"] = result;
    out["lossReason"] = m_state->lossReason ? nlohmann::ordered_json(*m_state->lossReason) : nlohmann::ordered_json(nullptr);
    out["state"] = GameStateName(state);
    nlohmann::ordered_json bar = nlohmann::ordered_json::array();
    if (auto* slots = engine::FindObjectOfType<UISlotManager>()) {
        for (const UISlotManagerItem* item : slots->CurrentSlotData()) {
            bar.push_back({{"type", static_cast<int>(item->SlotData.BoatType)}, {"color", item->SlotData.BoatColor}});
        }
    }
    out["bar"] = std::move(bar);
    // -1 tells a missing controller apart from a board with 0 boats left.
    out["boatsLeft"] = controller ? controller->LevelBoatCount() : -1;
    const std::vector<int> removed = controller ? controller->RemovedBoats() : std::vector<int>{};
    out["removed"] = removed;
    engine::Preferences* prefs = SaveSetting::Prefs();
    out["pending"] = {{"coins", prefs ? prefs->GetInt("coin_earner", 0) : 0}, {"stars", prefs ? prefs->GetInt("star_earner", 0) : 0}};
    out["level"] = ProfileManager::Instance()->Level();
    // Uses the same key as the field the runner adds for game runs, so it replaces that value and
    // does not appear twice.
    out["profile"] = GameProfileSummary();
    nlohmann::ordered_json boats = nlohmann::ordered_json::array();
    // Goes by the orders noted at the start, not by the boats still present. A boat that is gone
    // keeps its entry, with "outside" true but no type, colour or position.
    for (int order : m_state->orders) {
        BoatController* boat = BoatByOrder(order);
        nlohmann::ordered_json b;
        b["order"] = order;
        if (boat) {
            const glm::vec3 p = boat->transform()->position();
            b["type"] = static_cast<int>(boat->BoatType);
            b["color"] = boat->GetBoatColor();
            b["x"] = p.x;
            b["z"] = p.z;
            b["heading"] = boat->transform()->eulerAngles().y;
        }
        b["outside"] = !boat || boat->IsOutOfPacking;
        // Separate from "outside": a boat that is out but not yet in the removed list shows
        // outside true and credited false.
        b["credited"] = std::find(removed.begin(), removed.end(), order) != removed.end();
        boats.push_back(std::move(b));
    }
    out["boats"] = std::move(boats);
    return out;
}

}  // namespace ostrivo
