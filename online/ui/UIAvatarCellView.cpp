/*
 * Shows one avatar picture and turns a click into an event carrying its id. The frame is not moved
 * by the click itself but by the event, which the clicked cell hears as well, so there is one path
 * for the old and the new choice.
 */
#include "online/ui/UIAvatarCellView.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Sprite.h"

namespace ostrivo {

void UIAvatarCellView::BindHandlers(engine::LayoutBinder& binder) { binder.Bind("OnClick", this, &UIAvatarCellView::OnClick); }

void UIAvatarCellView::Awake() {
    engine::Transform* t = transform();
    // The children are found by position: first the frame, then the picture. A missing one stays
    // null and is skipped later.
    if (t->childCount() > 0) m_selectBorder = t->GetChild(0)->gameObject();
    if (t->childCount() > 1) m_avatar = t->GetChild(1)->gameObject()->GetComponent<engine::Image>();
    m_listeners.Add(EventInGameConfig::OnSelectNewAvatar, EventDispatcher::Callback(this, &UIAvatarCellView::OnSelectNewAvatar));
}

void UIAvatarCellView::SetData(const std::string& picture, int id, int currentId) {
    if (m_avatar) m_avatar->SetSprite(engine::Sprite::Find(picture));
    m_avatarId = id;
    if (m_selectBorder) m_selectBorder->SetActive(id == currentId);
    m_currentId = currentId;
}

void UIAvatarCellView::OnClick() {
    // Clicking the chosen avatar again posts nothing.
    if (m_avatarId == m_currentId) return;
    PostEvent(this, EventInGameConfig::OnSelectNewAvatar, m_avatarId);
}

void UIAvatarCellView::OnSelectNewAvatar(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const int* id = std::any_cast<int>(&payload);
    if (!id) return;
    if (m_selectBorder) m_selectBorder->SetActive(*id == m_avatarId);
    m_currentId = *id;
}

bool UIAvatarCellView::IsFrameShown() const { return m_selectBorder && m_selectBorder->activeSelf(); }

}  // namespace ostrivo
