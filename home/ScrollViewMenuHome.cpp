/*
 * Passes the pointer, the scroll position and tab clicks to a HomePager and carries out the steps
 * it returns: a scroll value, button feedback, a move of the highlight. The pages come from the
 * layout and are lent to the list as its cells. OnLayoutLoaded has to fill the pages, the tabs and
 * the pager before Start uses them. When the highlight's tween ends, it reports back to the pager,
 * which closes the loop.
 */
#include "home/ScrollViewMenuHome.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/MenuHomeManager.h"
#include "home/ScrollPlaceholder.h"
#include "home/TabViewPlaceHolder.h"
#include "home/UIShowAndMoveRewards.h"

namespace ostrivo {

void ScrollViewMenuHome::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonClickTabView", this, &ScrollViewMenuHome::OnButtonClickTabView);
}

void ScrollViewMenuHome::OnLayoutLoaded(engine::Layout& layout) {
    m_scroller = layout.Find<engine::ListView>("Pages");
    engine::GameObject* pages = layout.FindObject("PageViews");
    for (int i = 0; i < pages->transform()->childCount(); ++i) {
        engine::GameObject* page = pages->transform()->GetChild(i)->gameObject();
        // The index is the page's place among its siblings, the same number the list later asks
        // for in GetCellView.
        if (auto* cell = page->GetComponent<ScrollPlaceholder>()) cell->m_index = i;
        // Pages stay hidden until GetCellView hands them to the list.
        page->SetActive(false);
        m_panelViews.emplace_back(page);
    }
    engine::GameObject* tabs = layout.FindObject("Tabs");
    m_rectBgTabViewing = layout.FindObject("TabHighlight")->transform();
    for (int i = 0; i < tabs->transform()->childCount(); ++i) {
        engine::Transform* tab = tabs->transform()->GetChild(i);
        m_arrayTabView.emplace_back(tab);
        if (auto* holder = tab->gameObject()->GetComponent<TabViewPlaceHolder>()) holder->SetHighlight(m_rectBgTabViewing.get());
    }
    m_placeholderNum = static_cast<int>(m_panelViews.size());
    // Replaces the header's three-page pager with one sized to the pages the layout really has.
    m_pager = HomePager(m_placeholderNum);
}

void ScrollViewMenuHome::Start() {
    if (engine::ListView* list = m_scroller.get()) {
        // The delegate goes in first, because the reload needs it for the cell count, sizes and
        // views.
        list->SetDelegate(this);
        list->ReloadData(0);
    }
    const HomePager::Step step = m_pager.Start();
    // The highlight jumps to the middle tab at once.
    if (engine::Transform* tab = Tab(m_pager.currentIndex()); tab && m_rectBgTabViewing) {
        // Only x is taken from the tab; the highlight keeps its own height and depth.
        glm::vec3 p = m_rectBgTabViewing->position();
        p.x = tab->position().x;
        m_rectBgTabViewing->SetPosition(p);
    }
    if (engine::ListView* list = m_scroller.get()) list->SetNormalizedPosition(step.scrollValue);
}

float ScrollViewMenuHome::ScrollValue() const { return m_scroller ? m_scroller->normalizedPosition() : 0; }

engine::Transform* ScrollViewMenuHome::Tab(int index) const {
    // An index outside the bar gives null, so callers test the pointer and needn't know the tab
    // count.
    if (index < 0 || index >= static_cast<int>(m_arrayTabView.size())) return nullptr;
    return m_arrayTabView[static_cast<std::size_t>(index)].get();
}

float ScrollViewMenuHome::PointerWorldX() const {
    // World units are a hundred canvas units of the reference screen.
    const float scale = transform()->lossyScale().x > 0 ? transform()->lossyScale().x : 1;
    // With a WorldUnit of 100 and a scale of 0.5, a pointer at 540 pixels gives 10.8. A scale of
    // zero or less counts as 1, which keeps the division finite.
    return engine::Input::mousePosition().x / (UIShowAndMoveRewards::WorldUnit * scale);
}

// An open dialog or the DoNotPush state blocks paging. Without a context nothing does, and a
// missing home manager leaves the dialog check as the only one.
bool ScrollViewMenuHome::IsBlocked() const {
    if (!m_context) return false;
    if (m_context->Services.IsAnyDialogOpen()) return true;
    const MenuHomeManager* home = m_context->MenuHome.get();
    return home && home->CurrentHomeState == HomeState::DoNotPush;
}

void ScrollViewMenuHome::Update() {
    engine::ListView* list = m_scroller.get();
    if (!list) return;
    // A tap can press and release within one frame: the press is taken first either way.
    if (engine::Input::GetMouseButtonDown(0)) m_pager.Held(true, PointerWorldX(), list->normalizedPosition());
    // While the button is down the pager only takes note of the pointer and the position;
    // returning here keeps this method from writing a scroll value over the drag.
    if (engine::Input::GetMouseButton(0)) {
        m_pager.Held(false, PointerWorldX(), list->normalizedPosition());
        return;
    }
    const HomePager::Step step = m_pager.Free(engine::Input::GetMouseButtonUp(0), PointerWorldX(), list->normalizedPosition(),
                                              IsBlocked(), static_cast<int>(m_arrayTabView.size()));
    // Written on each frame without a held button, so it is the pager's value that decides where
    // the pages rest or glide to.
    list->SetNormalizedPosition(step.scrollValue);
    Apply(step, m_pager.isTweening());
}

// Leaves step.scrollValue alone: Start and Update write it to the list themselves, and a tab click
// moves only the highlight at once.
void ScrollViewMenuHome::Apply(const HomePager::Step& step, bool isButtonClick) {
    if (step.playFeedback && m_context) m_context->Services.PlayButtonFeedback();
    if (step.moveHighlight) ChangeTabViewIndex(*step.moveHighlight, isButtonClick);
}

void ScrollViewMenuHome::OnButtonClickTabView(int index) {
    const HomePager::Step step = m_pager.TabClicked(index);
    Apply(step, true);
}

void ScrollViewMenuHome::ChangeTabViewIndex(int index, bool /*isButtonClick*/) {
    // The highlight moves only to an index that has both a page and a tab; anything else leaves it
    // where it is.
    if (index < 0 || index >= m_placeholderNum) return;
    engine::Transform* highlight = m_rectBgTabViewing.get();
    engine::Transform* tab = Tab(index);
    if (!highlight || !tab) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Two quick clicks would otherwise leave two tweens pulling the highlight to different tabs.
    tweens.Kill(highlight);
    engine::Ref<ScrollViewMenuHome> self(this);
    engine::DOMoveX(tweens, *highlight, tab->position().x, HighlightSeconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            // The tween can outlive this component, so the pager is reached through the Ref.
            if (ScrollViewMenuHome* me = self.get()) me->m_pager.HighlightArrived();
        });
}

int ScrollViewMenuHome::GetCellCount(engine::ListView&) { return m_placeholderNum; }

float ScrollViewMenuHome::GetCellSize(engine::ListView&, int) { return CellWidth; }

engine::GameObject* ScrollViewMenuHome::GetCellView(engine::ListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(m_panelViews.size())) return nullptr;
    engine::Ref<engine::GameObject> page = m_panelViews[static_cast<std::size_t>(index)];
    // The name is different for each index, so the list can't reuse one page in place of another.
    // The factory returns the existing page instead of building a new one.
    engine::GameObject* cell = list.DequeueCell("Page" + std::to_string(index), [page](engine::Transform*) { return page.get(); });
    if (cell) cell->SetActive(true);
    return cell;
}

}  // namespace ostrivo
