#pragma once
#include <memory>

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ostrivo {

class ChallengeServices;
struct ChallengeDataModel;

// A challenge's announcement with its reward (layout "UI/UI_PopUp_IntroChallenge"); its not-now
// button comes alive after a few seconds. Nothing in the game opens it: a layout binds it.
class UIPopUpIntroChallenge : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_IntroChallenge";

    float m_delayTimeShow = 3.0f;
    float m_deltaTimeShowNoThank = 0;
    bool m_isShowed = false;

    void SetServices(std::shared_ptr<ChallengeServices> services) { m_services = std::move(services); }

    void Update() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    void Setup(const ChallengeDataModel& data);
    void ShowNotNow();
    void OnButtonPlay();
    void OnButtonNothanks();

    bool IsNotNowInteractable() const;
    float NotNowAlpha() const;
    std::string CoinText() const;
    std::string StarText() const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    std::shared_ptr<ChallengeServices> m_services;
    engine::Ref<engine::Text> m_txtCoin;
    engine::Ref<engine::Text> m_txtStar;
    engine::Ref<engine::Text> m_txtNotnow;
    engine::Ref<engine::Button> m_buttonNotNow;
};

}  // namespace ostrivo
