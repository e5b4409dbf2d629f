/*
 * Keeps the level scene's dialogs in one list, makes each from its layout when first asked for,
 * and shows it again from there afterwards. Showing a dialog moves it to the front of the list and
 * to the last place among its siblings, so list order and drawing order agree. Hiding only
 * deactivates it, and the dark background goes off when no listed dialog is active. The list holds
 * references that turn null when a dialog is destroyed, so the methods that change it prune those
 * first.
 */
#include "level/ui/LevelDialogStack.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "level/ui/LevelPopUp.h"

namespace ostrivo {
namespace {

// "UI/UI_Tutorial" gives "UI_Tutorial". Dialogs are named and found by this last part alone, so
// two layouts with the same file name in different folders would count as one dialog.
std::string LayoutName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Anchors at both corners with no extra size make the object fill its parent. The cast needs an
// object that was created with a RectTransform.
engine::RectTransform* Stretch(engine::GameObject* go) {
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

void LevelDialogStack::Awake() {
    m_instance = this;
    // Whole-number division of the pixel counts, as the shared popup manager scales.
    const int w = std::max(1, engine::Screen::width());
    const float r = static_cast<float>(engine::Screen::height() / w) / (TargetScreenHeight / TargetScreenWidth);
    // Dialogs are shrunk but never enlarged. A 1080 x 2400 screen gives 2 / 1.78 = 1.125, held to
    // 1; a 1080 x 1920 screen gives 1 / 1.78 = 0.5625.
    m_targetScaleX = std::min(r, 1.0f);
    Build();
}

void LevelDialogStack::OnDestroy() {
    // Cleared only if this is still the current stack, so a late destruction doesn't drop one that
    // has taken its place.
    if (m_instance.get() == this) m_instance.Reset();
}

LevelDialogStack* LevelDialogStack::Current() { return m_instance.get(); }

LevelDialogStack* LevelDialogStack::Ensure() {
    if (LevelDialogStack* live = m_instance.get()) return live;
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("PopupCanvas");
    go->AddComponent<engine::Canvas>()->SetSortingOrder(50);
    go->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    return go->AddComponent<LevelDialogStack>();
}

// Makes only what is absent, so CreatePopUp can call it each time. When both are made, the
// background comes first and therefore lies behind the dialogs' parent.
void LevelDialogStack::Build() {
    if (!m_objBlackBG) {
        engine::GameObject* bg = engine::GameObject::CreateWith<engine::RectTransform>("BlackBG", transform());
        Stretch(bg);
        bg->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
        bg->SetActive(false);
        m_objBlackBG = bg;
    }
    if (!m_tranParent) {
        engine::GameObject* parent = engine::GameObject::CreateWith<engine::RectTransform>("Parent", transform());
        Stretch(parent);
        m_tranParent = parent->transform();
    }
}

void LevelDialogStack::PruneDestroyed() {
    std::erase_if(m_listPopUp, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

engine::GameObject* LevelDialogStack::Find(const std::string& path) const {
    const std::string name = LayoutName(path);
    for (const auto& r : m_listPopUp) {
        if (r && r->name() == name) return r.get();
    }
    return nullptr;
}

engine::GameObject* LevelDialogStack::CreatePopUp(const std::string& path, DialogAppear appear,
                                                  float timeAnimationAppear, bool keepScale, bool hasBlackBG) {
    PruneDestroyed();
    Build();
    engine::GameObject* popUp = Find(path);
    if (popUp) {
        // Taken out here and put back at the front below, so a dialog shown again counts as the
        // newest and is listed once.
        std::erase_if(m_listPopUp, [popUp](const engine::Ref<engine::GameObject>& r) { return r.get() == popUp; });
    } else {
        popUp = engine::LayoutLoader::Instantiate(path, m_tranParent.get());
        // A layout that fails to load changes neither the list nor the background.
        if (!popUp) return nullptr;
        popUp->SetName(LayoutName(path));
        // The scale is set only when the dialog is made; keepScale has no effect on later
        // showings.
        popUp->transform()->SetLocalScale(keepScale ? glm::vec3(1) : glm::vec3(m_targetScaleX, m_targetScaleX, 1));
    }
    m_listPopUp.insert(m_listPopUp.begin(), popUp);
    // A dialog without a dark background doesn't switch off one that another dialog has brought
    // up.
    if (hasBlackBG && !m_objBlackBG->activeSelf()) m_objBlackBG->SetActive(true);
    popUp->transform()->SetAsLastSibling();
    popUp->SetActive(true);
    if (appear != DialogAppear::None) PopUpAppear(popUp, appear, timeAnimationAppear);
    return popUp;
}

void LevelDialogStack::PopUpAppear(engine::GameObject* popUp, DialogAppear type, float timeAnimation) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Transform& t = *popUp->transform();
    switch (type) {
        case DialogAppear::MoveDownToUp:
        case DialogAppear::MoveUpToDown: {
            glm::vec3 p = t.localPosition();
            // The dialog starts 1000 below or 1500 above and slides to y = 0. Its x is set to 0 as
            // well, and only z is kept.
            t.SetLocalPosition({0, type == DialogAppear::MoveDownToUp ? -1000.0f : 1500.0f, p.z});
            engine::DOLocalMoveY(tweens, t, 0, timeAnimation).SetEase(engine::Ease::OutQuad);
            break;
        }
        case DialogAppear::ScaleSmallToBig:
        case DialogAppear::ScaleFromButton: {
            // The dialog's own scale is the goal, so the fitted size survives: at 0.5625 it grows
            // from about 0.39 back to 0.5625.
            const glm::vec3 scale = t.localScale();
            t.SetLocalScale(scale * 0.7f);
            engine::DOScale(tweens, t, scale, timeAnimation).SetEase(engine::Ease::OutQuad);
            break;
        }
        case DialogAppear::None: break;
    }
}

// Only dialogs in the list are hidden, and they stay listed for the next showing. A null argument
// hides nothing but still brings the background up to date.
void LevelDialogStack::DisablePopUp(engine::GameObject* popUp) {
    PruneDestroyed();
    if (popUp) {
        for (const auto& r : m_listPopUp) {
            if (r.get() == popUp) r->SetActive(false);
        }
    }
    if (!IsAnyPopupActive() && m_objBlackBG) m_objBlackBG->SetActive(false);
}

bool LevelDialogStack::IsAnyPopupActive() const {
    return std::any_of(m_listPopUp.begin(), m_listPopUp.end(),
                       [](const engine::Ref<engine::GameObject>& r) { return r && r->activeSelf(); });
}

void LevelDialogStack::CloseNewestPopUp() {
    PruneDestroyed();
    for (const auto& r : m_listPopUp) {
        if (r && r->activeInHierarchy()) {
            // A LevelPopUp is asked to close itself; any other dialog is simply hidden.
            if (auto* dialog = r->GetComponent<LevelPopUp>()) {
                dialog->ClosePopUp(false, true);
            } else {
                DisablePopUp(r.get());
            }
            // One dialog is closed per call. Leaving here also means the loop doesn't go on over a
            // list that closing may have changed.
            return;
        }
    }
}

}  // namespace ostrivo
