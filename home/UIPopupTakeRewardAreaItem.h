#pragma once
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

// One revealed reward of the chest or bag dialog (layout "UI/UI_PopUp_Take_Reward_Area_Item").
class UIPopupTakeRewardAreaItem : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_Take_Reward_Area_Item";

    // By reward type 0..5; 6 is the dinosaur theme's Remove.
    std::array<std::string, 7> m_arrayRewardSprite{"reward_addslot", "reward_shuffle", "reward_remove",
                                                   "reward_revival", "reward_addtime", "reward_coin",
                                                   "reward_remove_dino"};
    float m_delayFlyItem = 0.15f;
    glm::vec3 m_endRewardPosition{0};

    void OnLayoutLoaded(engine::Layout& layout) override;

    void SetupRewardItem(const DecorateRewardDataModel& reward, glm::vec3 endPosition, bool isDino);
    // Slides to its slot, swelling along the way.
    void Reveal(glm::vec3 slotPosition);
    // The take tap: after `delay` it flies to its end position and is gone.
    void FlyAway(float delay);

    std::string ValueText() const;
    std::string SpriteName() const { return m_spriteName; }

private:
    engine::Ref<engine::Image> m_imgItem;
    engine::Ref<engine::Text> m_txtItemValue;
    engine::Ref<engine::GameObject> m_fxStartActive;
    std::string m_spriteName;
};

}  // namespace ostrivo
