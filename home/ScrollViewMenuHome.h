#pragma once
#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "engine/ui/ListView.h"
#include "home/HomePager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;
class TabViewPlaceHolder;

// The home screen's paged main view: three pages side by side in a horizontal list, turned by a
// swipe or by the bottom tab bar, with a highlight sliding behind the selected tab.
class ScrollViewMenuHome : public engine::Component, public engine::LayoutHooks, public engine::ListViewDelegate {
public:
    static constexpr float CellWidth = 1080;
    static constexpr float HighlightSeconds = 0.5f;

    int m_placeholderNum = 3;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Start() override;
    void Update() override;

    void OnButtonClickTabView(int index);
    void ChangeTabViewIndex(int index, bool isButtonClick);

    int GetCellCount(engine::ListView& list) override;
    float GetCellSize(engine::ListView& list, int index) override;
    engine::GameObject* GetCellView(engine::ListView& list, int index) override;

    const HomePager& pager() const { return m_pager; }
    float ScrollValue() const;
    engine::Transform* Highlight() const { return m_rectBgTabViewing.get(); }
    engine::Transform* Tab(int index) const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    float PointerWorldX() const;
    void Apply(const HomePager::Step& step, bool isButtonClick);
    bool IsBlocked() const;

    std::shared_ptr<HomeContext> m_context;
    HomePager m_pager{3};
    engine::Ref<engine::ListView> m_scroller;
    std::vector<engine::Ref<engine::GameObject>> m_panelViews;
    std::vector<engine::Ref<engine::Transform>> m_arrayTabView;
    engine::Ref<engine::Transform> m_rectBgTabViewing;
};

}  // namespace ostrivo
