#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ostrivo {

class ChallengeServices;

// A tutorial overlay (layout "UI/UI_PopUp_Tutorial"): a copy of a button over a dark layer, with
// a pointing hand; pressing the copy closes the overlay and runs the button's action.
class UIPopUpTutorial : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_Tutorial";

    void SetServices(std::shared_ptr<ChallengeServices> services) { m_services = std::move(services); }

    void Start() override;

    void Init(engine::Transform* btn, glm::vec3 position, std::function<void()> onClickBtn);
    void SpawnHandTut(engine::Transform* handParent, const std::string& handTemplate, float delayTime);

    engine::GameObject* Copy() const { return m_cloneBtn.get(); }
    engine::GameObject* Hand() const { return m_newHand.get(); }
    bool IsHandShown() const;

    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void OnCopyClicked();
    engine::Coroutine IEBringToFront();
    engine::Coroutine IEShowHand(float delay);

    std::shared_ptr<ChallengeServices> m_services;
    engine::Ref<engine::Transform> m_handParent;
    engine::Ref<engine::GameObject> m_cloneBtn;
    engine::Ref<engine::GameObject> m_newHand;
    std::function<void()> m_onClick;
};

}  // namespace ostrivo
