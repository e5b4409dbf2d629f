#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"
#include "home/decorate/DecoratePathLevel.h"

namespace engine {
class Animator;
class Component;
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// The home screen's side of a build: the home UI steps aside while the item appears, a star
// flies from the item to the upgrade button, and the button's number badge counts what the
// stars pay for. It also opens the early levels' dialogs by itself.
class DecorateShowHome : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr float StartWaitTimeout = 1.0f;
    static constexpr float FlySeconds = 1.3f;

    std::vector<DecoratePathLevel> m_decorateLevelPath;

    DecorateShowHome();
    ~DecorateShowHome() override;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void OnEnable() override;
    void OnDisable() override;

    void HideUIHome(const std::any& item);
    void ActiveOpenFx(const std::any& position);
    void OnAnimItemComplete(const std::any& sender = {});
    void LoadStateNotificationUpgrade(const std::any& sender = {});
    void CheckOpenPopupByTutorial();
    void CheckOpenPopupTheme();
    void Anim(const std::string& trigger);
    void ActivateSwipe(bool isOn);
    void TranslateUI();

    // What the badge shows: 0 when hidden.
    int BadgeNumber() const;
    bool IsSwipeOn() const;
    bool IsEffectRunning() const { return m_effectRunning; }

    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    engine::Coroutine IEStarEffect();
    void EffectArrived();

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    std::vector<engine::Ref<engine::Animator>> m_arrayAnim;
    std::vector<glm::vec2> m_animHome;  // where each animated part stands in the home UI
    engine::Ref<engine::GameObject> m_twinkleEffect;
    engine::Ref<engine::Transform> m_upgradeButton;
    engine::Ref<engine::GameObject> m_fxItem;
    engine::Ref<engine::GameObject> m_noticeUpgrade;
    engine::Ref<engine::Text> m_txtNumberNotice;
    engine::Ref<engine::ScrollRect> m_Swipe;
    glm::vec3 m_upgradePosition{0};
    glm::vec3 m_decoratePositon{0};
    DecorateItemDataModel m_dataItem;
    std::vector<DecorateItemDataModel> m_ListDecorateDataModel;
    int m_countListDecorate = 0;
    bool m_effectRunning = false;
};

}  // namespace ostrivo
