#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Object.h"
#include "core/dialogs/UIPopUp.h"
#include "level/LevelContext.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace ostrivo {

class ButtonBoosterBehaviour;

// Shows a won booster and, on "get", flies it to its button (or a given point), then closes.
class UIPopUpTakeReward : public UIPopUp, public LevelPart {
public:
    static constexpr float CloseAfterGet = 1.5f;

    // Booster pictures by TypeBoosterIngame; index 5 is the remove booster of the dinosaur theme.
    std::array<std::string, 6> m_arraytReward{"icon_addslot", "icon_shuffle",  "icon_remove",
                                              "icon_revival", "icon_addtime", "icon_remove_dino"};
    // Runs when the reward has arrived (1.5 s after "get"), then is cleared by the close.
    std::function<void()> OnOpenItem;

    void Start() override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

    void SetupReward(TypeBoosterIngame type, ButtonBoosterBehaviour* targetPos, bool isEndGame);
    void SetupReward(TypeBoosterIngame type, glm::vec3 targetPos, bool isEndGame);
    void AcctionAfterTakeReward(std::function<void()> acction) { OnOpenItem = std::move(acction); }

    void OnButtonGet();

    bool IsRewardTaked() const { return m_isRewardTaked; }
    bool IsRewardEndgame() const { return m_isRewardEndgame; }
    glm::vec2 TargetPosFly() const { return m_targetPosFly; }
    const std::string& RewardPicture() const;

private:
    void Prepare(TypeBoosterIngame type, bool isEndGame);
    void PlayEffect(engine::GameObject* fx);

    engine::Ref<engine::Image> m_imgBlack;
    std::vector<engine::Ref<engine::GameObject>> m_arrayUI;
    engine::Ref<engine::Transform> m_parentReward;
    engine::Ref<engine::Image> m_imgReward;
    engine::Ref<engine::GameObject> m_fxGetRewardStart;
    engine::Ref<engine::GameObject> m_fxGetRewardEnd;
    engine::Ref<ButtonBoosterBehaviour> m_buttonBehaviour;
    glm::vec2 m_targetPosFly{0};
    bool m_isRewardTaked = false;
    bool m_isRewardEndgame = false;
    bool m_originalRecorded = false;
    glm::vec3 m_ogirinalRewardScale{1};
    glm::vec3 m_ogirinalRewardPosition{0};
};

}  // namespace ostrivo
