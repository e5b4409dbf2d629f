/*
 * Opens, pools, animates and hides a scene's dialogs. The layout must be loaded and Awake run
 * before a dialog is created, since they supply the parents and the fitting scale. The long
 * CreatePopUp checks the path and shows the background, the short one reuses or instantiates the
 * dialog, and PopUpAppear then animates it. The order of m_listPopUp is shared state: showing a
 * dialog moves it to the front, and CloseNewestPopUp searches from there. DisablePopUp hides the
 * background once no pooled dialog is active.
 */
#include "core/dialogs/UIPopUpManager.h"

#include <algorithm>

#include "core/dialogs/UIPopUp.h"
#include "core/dialogs/UIPopUpNotification.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"

namespace ostrivo {
namespace {

bool IsDialogLayoutPath(const std::string& path) {
    return path.starts_with("UI/") && engine::LayoutLoader::Exists(path);
}

}  // namespace

float UIPopUpManager::TargetScaleFor(int screenWidth, int screenHeight) {
    // Whole-number division kept as the game always had it; a landscape window would give 0.
    const int quotient = (screenWidth > 0 && screenHeight > screenWidth) ? screenHeight / screenWidth : 1;
    // The casts keep 1920 / 1080 at about 1.778; whole-number division would make it 1. A
    // 1080x1920 screen has quotient 1 and gets 0.5625, while 1080x2400 has quotient 2 and gets
    // 1.125, which is capped at 1.
    const float r = static_cast<float>(quotient) /
                    (static_cast<float>(m_targetScreenHeight) / static_cast<float>(m_targetScreenWidth));
    return std::min(r, 1.0f);
}

void UIPopUpManager::Awake() {
    // The manager that woke last is the one Instance() returns.
    m_instance = this;
    m_targetScaleX = TargetScaleFor(engine::Screen::width(), engine::Screen::height());
    m_targetScale = glm::vec3(m_targetScaleX, m_targetScaleX, 1.0f);
}

void UIPopUpManager::OnDestroy() {
    // A manager of another scene may already have taken over.
    if (m_instance.get() == this) m_instance.Reset();
}

UIPopUpManager* UIPopUpManager::Instance() { return m_instance.get(); }

std::string UIPopUpManager::LayoutName(const std::string& resourcesPath) {
    // Only the part after the last slash counts, so two paths with the same last part share one
    // pooled dialog. A path without a slash is its own name.
    const std::size_t slash = resourcesPath.find_last_of('/');
    return slash == std::string::npos ? resourcesPath : resourcesPath.substr(slash + 1);
}

engine::GameObject* UIPopUpManager::CreatePopUp(const std::string& resourcesPath, PopUpAppearType appearType,
                                                float timeAnimationAppear, glm::vec3 newPos, bool keepScale,
                                                bool hasBlackBG, bool isBoardFull) {
    if (!IsDialogLayoutPath(resourcesPath)) {
        engine::Log::Error("[PopUp] '" + resourcesPath + "' is not a dialog layout; nothing opened");
        return nullptr;
    }
    // The background goes on before the dialog exists, so the failure branch below has to take it
    // off again, unless another dialog still needs it.
    if (hasBlackBG && m_objBlackBG && !m_objBlackBG->activeSelf()) m_objBlackBG->SetActive(true);
    engine::GameObject* popUp = CreatePopUp(resourcesPath, keepScale, isBoardFull);
    if (!popUp) {
        if (!IsAnyPopupActive()) DisableBlackImage();
        return nullptr;
    }
    if (appearType != PopUpAppearType::None) PopUpAppear(popUp, appearType, timeAnimationAppear, newPos);
    return popUp;
}

engine::GameObject* UIPopUpManager::CreatePopUp(const std::string& resourcesPath, bool keepScale, bool isBoardFull) {
    // Dead references are dropped first because the loop below uses each entry without a null
    // test.
    std::erase_if(m_listPopUp, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    const std::string name = LayoutName(resourcesPath);
    for (auto it = m_listPopUp.begin(); it != m_listPopUp.end(); ++it) {
        engine::GameObject* go = it->get();
        if (go->name() != name) continue;
        // Moves the found entry to the front and shifts those before it back by one: [A, B, C]
        // with C found becomes [C, A, B].
        std::rotate(m_listPopUp.begin(), it, it + 1);
        go->transform()->SetAsLastSibling();
        go->SetActive(true);
        return go;
    }
    // The parent is chosen only at creation; a pooled dialog stays where it was first placed,
    // whatever isBoardFull says on a later call.
    engine::Transform* parent = isBoardFull ? m_tranBoardFull : m_tranParent;
    engine::GameObject* go = engine::LayoutLoader::Instantiate(resourcesPath, parent);
    if (!go) return nullptr;  // the loader logged why
    // The pool lookup compares object names, so without this the next request would build a second
    // copy.
    go->SetName(name);
    m_listPopUp.insert(m_listPopUp.begin(), engine::Ref<engine::GameObject>(go));
    // keepScale means a scale of exactly 1, not the scale stored in the layout.
    go->transform()->SetLocalScale(keepScale ? glm::vec3(1.0f) : m_targetScale);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    return go;
}

void UIPopUpManager::PopUpAppear(engine::GameObject* popUp, PopUpAppearType type, float timeAnimation, glm::vec3 pos) {
    if (!popUp) return;
    engine::Transform& t = *popUp->transform();
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // A dialog shown again mid-entry starts from where that entry would have ended.
    tweens.Kill(&t, true);
    switch (type) {
        case PopUpAppearType::MoveDownToUp:
        case PopUpAppearType::MoveUpToDown: {
            // Both moves end at y = 0, one starting below that point and the other above it. x is
            // set to 0 and z is kept.
            const float startY = type == PopUpAppearType::MoveDownToUp ? -1000.0f : 1500.0f;
            t.SetLocalPosition({0.0f, startY, t.localPosition().z});
            engine::DOLocalMoveY(tweens, t, 0.0f, timeAnimation).SetEase(engine::Ease::OutQuad);
            break;
        }
        case PopUpAppearType::ScaleSmallToBig: {
            // The present scale is the goal and 70 percent of it the start, for example 0.5625 and
            // about 0.394. This relies on the Kill above completing an earlier entry; a half-grown
            // scale read here would become the new goal.
            const glm::vec3 scale = t.localScale();
            t.SetLocalScale(scale * 0.7f);
            engine::DOScale(tweens, t, scale, timeAnimation).SetEase(engine::Ease::OutQuad);
            break;
        }
        case PopUpAppearType::ScaleFromButton: {
            t.SetPosition(pos);
            t.SetLocalScale({0.2f, 0.2f, 1.0f});
            // The screen's centre: where a camera canvas has its world origin.
            const glm::vec3 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0.0f);
            // This entry grows to m_targetScale, not to the scale the dialog had before, so the
            // keepScale choice does not carry through it.
            engine::DOScale(tweens, t, m_targetScale, timeAnimation).SetEase(engine::Ease::InOutQuad);
            engine::DOMove(tweens, t, centre, timeAnimation).SetEase(engine::Ease::InOutQuad);
            break;
        }
        case PopUpAppearType::None:
            break;
    }
}

// Deactivates only objects found in the pool. A null or unknown object changes no dialog, but the
// background check still runs.
void UIPopUpManager::DisablePopUp(engine::GameObject* obj) {
    if (obj) {
        for (const auto& entry : m_listPopUp) {
            if (entry.get() == obj) {
                obj->SetActive(false);
                break;
            }
        }
    }
    if (!IsAnyPopupActive()) DisableBlackImage();
}

void UIPopUpManager::CloseNewestPopUp() {
    // Copied: closing may show another dialog.
    const std::vector<engine::Ref<engine::GameObject>> list = m_listPopUp;
    for (const auto& entry : list) {
        engine::GameObject* go = entry.get();
        if (!go || !go->activeInHierarchy()) continue;
        // ClosePopUp is virtual, so a dialog's own closing work runs too. The return ends the
        // search at the first shown entry, so one call closes at most one dialog from this list.
        if (UIPopUp* popUp = go->GetComponent<UIPopUp>()) popUp->ClosePopUp(false, true);
        return;
    }
}

bool UIPopUpManager::IsAnyPopupActive() const {
    // activeSelf looks at the dialog's own switch, without regard to its parents, whereas
    // CloseNewestPopUp asks for activeInHierarchy.
    return std::any_of(m_listPopUp.begin(), m_listPopUp.end(),
                       [](const engine::Ref<engine::GameObject>& r) { return r && r->activeSelf(); });
}

void UIPopUpManager::CreateNotificationPopUp(const std::string& title, const std::string& description,
                                             std::function<void()> onConfirmed) {
    // With no notification layout configured the request is dropped silently, and onConfirmed is
    // not called.
    if (m_prefBoardNotify.empty()) return;
    auto* notification = CreatePopUp<UIPopUpNotification>(m_prefBoardNotify, PopUpAppearType::ScaleSmallToBig, 0.4f,
                                                          glm::vec3(0.0f), true, true, false);
    // SetUp follows creation because it writes to text objects found while the layout loads. On a
    // reused dialog it replaces the earlier texts and action.
    if (notification) notification->SetUp(title, description, std::move(onConfirmed));
}

void UIPopUpManager::DisableBlackImage() {
    if (m_objBlackBG && m_objBlackBG->activeSelf()) m_objBlackBG->SetActive(false);
}

void UIPopUpManager::PlayButtonSound() {
    if (OnPlayButtonSound) OnPlayButtonSound();
}

void UIPopUpManager::ReadLayoutProperties(engine::LayoutProperties& properties) {
    // The present value is passed as the fallback for a layout that does not set the property.
    m_prefBoardNotify = properties.GetString("notifyLayout", m_prefBoardNotify);
}

void UIPopUpManager::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("DisableBlackImage", this, &UIPopUpManager::DisableBlackImage);
    binder.Bind("PlayButtonSound", this, &UIPopUpManager::PlayButtonSound);
}

void UIPopUpManager::OnLayoutLoaded(engine::Layout& layout) {
    PopupCanvas = layout.root()->GetComponent<engine::Canvas>();
    // "Popups" and "BoardFull" are required in the layout, as their transforms are taken at once;
    // the background pointer is tested wherever it is used.
    m_tranParent = layout.FindObject("Popups")->transform();
    m_tranBoardFull = layout.FindObject("BoardFull")->transform();
    m_objBlackBG = layout.FindObject("BlackBG");
}

}  // namespace ostrivo
