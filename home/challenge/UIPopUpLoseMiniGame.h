#pragma once
#include <memory>
#include <vector>

#include "core/dialogs/UIPopUp.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ostrivo {

class ChallengeServices;

// The army mini-game's loss (layout "UI/UI_PopUp_LoseMiniGame"): keep the army for a rewarded
// ad before the ring runs out, or start again. The game has no such mini-game; the dialog runs
// over the mini-game's saved records and its scene reload, wherever a layout binds it.
class UIPopUpLoseMiniGame : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_LoseMiniGame";

    float reviveTime = 5.0f;
    float m_timer = 0;
    bool m_isClicked = false;

    void SetServices(std::shared_ptr<ChallengeServices> services) { m_services = std::move(services); }

    void Start() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    void Init(std::vector<FighterSaved> fighters);
    void KeepArmyButton();
    void OnNothanksButton();

    float RingFill() const;

    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    engine::Coroutine IECountdown();
    std::string LevelName() const;

    std::shared_ptr<ChallengeServices> m_services;
    engine::Ref<engine::Image> m_fillCircle;
    engine::Ref<engine::Button> keepArmyBtn;
    std::vector<FighterSaved> m_fighterSaveds;
    bool m_keepAsked = false;
};

}  // namespace ostrivo
