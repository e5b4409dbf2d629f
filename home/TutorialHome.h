#pragma once
#include <any>
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"
#include "home/HomeTutorialRules.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// The home tutorial: a hand on the upgrade button until the first item is built, the forced
// openings of the build dialog in the first levels, and a hand on the play button.
class TutorialHome : public engine::Component, public engine::LayoutHooks {
public:
    bool m_isFirstTimeDecorate = false;
    bool m_isFirstTimeTutPlayGame = false;
    bool m_tutDecorateShowed = false;
    bool m_tutPlayLevelShowed = false;
    int m_currentLevel = 0;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Init();
    void SetupTutorial(const std::any& sender);
    bool HasTutorial() const { return m_isFirstTimeDecorate; }
    void ShowTutUpgradeButton();
    void OnDisableTutorial(bool isButton);

    bool IsUpgradeHandShown() const;
    bool IsLevelHandShown() const;

    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void ShowPlayHand();

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    engine::Ref<engine::GameObject> m_tutorialBtnUpgrade;
    engine::Ref<engine::GameObject> m_tutorialBtnLevel;
    engine::Ref<engine::GameObject> m_fxPlayTutorial;
    engine::Ref<engine::Text> m_txtContentTutorial;
    engine::Ref<engine::GameObject> m_parentTutorial;
};

}  // namespace ostrivo
