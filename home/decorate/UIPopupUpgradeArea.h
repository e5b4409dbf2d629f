#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Object.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// The current area is complete: shows the next one and unlocks it, free of charge.
class UIPopupUpgradeArea : public UIPopUp {
public:
    static constexpr float IdleDelay = 1.167f;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Start() override;
    void Setup(const std::string& name);
    void OnButtonUnlock();
    void OnButtonClosePopup();

    std::string AreaName() const;
    std::string AreaPicture() const { return m_shownPicture; }
    // The animation each layer plays: 0 foreground, 1 background.
    std::string AnimationPlaying(int layer) const;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    std::shared_ptr<HomeContext> m_context;
    engine::Ref<engine::Image> m_imgAreaUnlock;
    engine::Ref<engine::Text> m_txtAreaName;
    std::vector<std::string> m_arrayBG;  // one picture per area
    std::array<engine::Ref<engine::Animator>, 2> m_arrayAnimPopup;
    std::string m_shownPicture;
};

}  // namespace ostrivo
