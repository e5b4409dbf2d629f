#pragma once
#include <any>
#include <array>
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// The home screen's upgrade button: the area number, how many of its items are built, and
// whether the area is complete (its reward is then offered once, and after the last area the
// button goes away).
class ButtonUpgradeExecute : public engine::Component, public engine::LayoutHooks {
public:
    float m_firstFillWidth = 57;
    float m_endFillWidth = 185;
    float m_durationTween = 0.5f;
    int m_countOfArea = 0;
    float m_currentDecorateCount = 0;

    ButtonUpgradeExecute();
    ~ButtonUpgradeExecute() override;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void OnEnable() override;
    void OnDisable() override;

    void Setup(const std::any& sender = {});
    void SetProgressValue(const std::any& sender = {});
    bool IsFullItemInDecorMap() const { return m_isDecorComplete; }

    std::string ZoneText() const;
    std::string ProgressText() const;
    float FillTarget() const { return m_fillTarget; }
    bool IsCompleteContentShown() const;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    int CurrentItemCount() const;

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    engine::Ref<engine::Text> m_txtZone;
    engine::Ref<engine::Text> m_txtProgressValue;
    engine::Ref<engine::RectTransform> m_imgProgress;
    std::array<engine::Ref<engine::GameObject>, 2> m_arrayContentUpgrade;
    bool m_isDecorComplete = false;
    float m_fillTarget = 0;
};

}  // namespace ostrivo
