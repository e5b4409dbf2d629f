#pragma once
#include <memory>

#include "engine/runtime/Object.h"
#include "level/LevelBoatSpeeds.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace ostrivo {

class BoardChannel;
class BoardShuffle;
class BoosterInGameController;
class LevelMapLoader;
class LevelServices;
class MainGameController;
class MapLoader;
class ShuffleStorm;
class UIBannerAutoResize;
class UIInGame;
class UILimitedTimeManager;
class UISlotManager;
class UITutorial;

// What every part of the level scene is handed: the scene's parts, by type, and the managers
// outside it. Made once by the scene builder (LevelScene.cpp), shared by the parts, gone with the
// scene. A part that is missing from a scene reads as empty.
struct LevelContext {
    explicit LevelContext(std::shared_ptr<LevelServices> services) : m_services(std::move(services)), Services(*m_services) {}

    // A context with no parts whose services do nothing: what a part has before a scene hands it
    // the real one.
    static std::shared_ptr<LevelContext> Alone();

private:
    std::shared_ptr<LevelServices> m_services;

public:
    LevelServices& Services;

    engine::Ref<MainGameController> Controller;
    engine::Ref<MapLoader> Board;
    // The board as the controller and the limits ask it: the map loader, or a test's stand-in.
    LevelMapLoader* Maps = nullptr;
    engine::Ref<BoardChannel> Channel;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<UISlotManager> Bar;
    engine::Ref<engine::GameObject> BarObject;
    engine::Ref<UILimitedTimeManager> Limits;
    engine::Ref<UIInGame> Screen;
    engine::Ref<UIBannerAutoResize> Banner;  // keeps the board clear of a shown banner
    engine::Ref<BoosterInGameController> Boosters;
    engine::Ref<BoardShuffle> Shuffle;
    engine::Ref<ShuffleStorm> Storm;
    engine::Ref<UITutorial> Tutorial;

    // The themes' boat speeds (designer data, read by the scene builder), and the one in use:
    // units per physics step, set by the screen from the theme before the board is placed.
    LevelBoatSpeeds BoatSpeeds;
    float BoatMoveSpeed = 0.17f;
};

// A component of the level scene: it is handed the level's context and reaches everything
// outside itself through it.
class LevelPart {
public:
    virtual ~LevelPart() = default;

    void SetContext(std::shared_ptr<LevelContext> context) {
        m_context = context ? std::move(context) : LevelContext::Alone();
        OnContextSet();
    }
    const std::shared_ptr<LevelContext>& Context() const { return m_context; }

    // Hands the context to every level part on the object and below it (a dialog as it opens).
    static void HandContext(engine::GameObject& root, const std::shared_ptr<LevelContext>& context);

protected:
    // A part that follows other parts starts following them here.
    virtual void OnContextSet() {}
    LevelContext& Level() const { return *m_context; }
    LevelServices& Services() const { return m_context->Services; }

private:
    std::shared_ptr<LevelContext> m_context = LevelContext::Alone();
};

}  // namespace ostrivo
