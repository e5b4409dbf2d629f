/*
 * On each frame measures how far the sliding highlight is from this tab and lets
 * HomePager::LookOfTab turn that into the label and icon scale, the height and the selected flag.
 * The look follows the highlight alone, not clicks. Awake has to store the resting position before
 * the first Update moves the tab.
 */
#include "home/TabViewPlaceHolder.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Layout.h"
#include "home/HomePager.h"
#include "home/UIShowAndMoveRewards.h"

namespace ostrivo {

void TabViewPlaceHolder::OnLayoutLoaded(engine::Layout&) {
    if (engine::Transform* label = transform()->Find("Label")) m_txtTabContent = label->gameObject();
    if (engine::Transform* icon = transform()->Find("Icon")) m_iconTabContent = icon->gameObject();
}

void TabViewPlaceHolder::Awake() { m_ogirinPos = transform()->localPosition(); }

void TabViewPlaceHolder::Update() {
    const engine::Transform* highlight = m_bgItemSelecting.get();
    // Without a highlight the tab keeps its last look.
    if (!highlight) return;
    // Distances in world units, the layout's canvas units scaled like the reward flights.
    const float unit = UIShowAndMoveRewards::WorldUnit * (transform()->lossyScale().x > 0 ? transform()->lossyScale().x : 1);
    const HomePager::TabLook look = HomePager::LookOfTab(transform()->position().x / unit, highlight->position().x / unit,
                                                         m_ogirinPos.y, m_selectingPos.y);
    if (m_txtTabContent) m_txtTabContent->transform()->SetLocalScale(glm::vec3(look.labelScale));
    glm::vec3 pos = transform()->localPosition();
    // The height is computed from the stored resting height and not added to the current one, so
    // the tab doesn't climb from frame to frame.
    pos.y = look.localY;
    transform()->SetLocalPosition(pos);
    if (m_iconTabContent) m_iconTabContent->transform()->SetLocalScale(glm::vec3(look.iconScale));
    m_isTabSelected = look.selected;
}

float TabViewPlaceHolder::LabelScale() const { return m_txtTabContent ? m_txtTabContent->transform()->localScale().x : 0; }
float TabViewPlaceHolder::IconScale() const { return m_iconTabContent ? m_iconTabContent->transform()->localScale().x : 0; }

}  // namespace ostrivo
