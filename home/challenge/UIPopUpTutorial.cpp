/*
 * Puts a pressable copy of a button, and on request a pointing hand, on the dialog and runs a
 * callback when the copy is pressed. Init builds the copy under the dialog and stores the
 * callback; SpawnHandTut, called after it, hides copy and hand together until a delay has passed.
 * OnCopyClicked closes the dialog, removes both and runs the callback last. The copy, the hand and
 * the hand's parent are kept as Refs and tested before use, since they can be empty.
 */
#include "home/challenge/UIPopUpTutorial.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/challenge/ChallengeServices.h"

namespace ostrivo {
namespace {

// A copy of a UI object's tree as the player sees it: rectangles, pictures and texts. The copy's
// button is its own; what it does is set by the caller.
engine::GameObject* CopyOf(const engine::GameObject& source, engine::Transform* parent) {
    engine::GameObject* copy = engine::GameObject::CreateWith<engine::RectTransform>(source.name(), parent);
    // The copy gets a RectTransform whatever the source has; a source with a plain transform
    // leaves anchors, pivot and size at their defaults.
    const auto* from = dynamic_cast<const engine::RectTransform*>(source.transform());
    auto* to = static_cast<engine::RectTransform*>(copy->transform());
    if (from) {
        to->SetAnchors(from->anchorMin(), from->anchorMax());
        to->SetPivot(from->pivot());
        to->SetSizeDelta(from->sizeDelta());
        to->SetAnchoredPosition(from->anchoredPosition());
    }
    to->SetLocalScale(source.transform()->localScale());
    to->SetLocalEulerAngles(source.transform()->localEulerAngles());
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto* i = copy->AddComponent<engine::Image>();
        i->SetSprite(image->sprite());
        i->SetColor(image->color());
        i->SetType(image->type());
        i->SetFillMethod(image->fillMethod());
        i->SetFillAmount(image->fillAmount());
        i->SetFillOrigin(image->fillOrigin());
        i->SetPreserveAspect(image->preserveAspect());
        i->SetRaycastTarget(image->raycastTarget());
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        auto* t = copy->AddComponent<engine::Text>();
        t->SetText(text->text());
        t->SetFontSize(text->fontSize());
        t->SetColor(text->color());
        t->SetAlignment(text->alignment());
        t->SetBold(text->bold());
        t->SetOutline(text->outlineWidth(), text->outlineColor());
        // Copied texts take no raycasts, whatever the source had, so a label does not catch a
        // press meant for the button around it.
        t->SetRaycastTarget(false);
    }
    if (source.GetComponent<engine::Button>()) copy->AddComponent<engine::Button>();
    copy->SetActive(source.activeSelf());
    // Recursion copies the whole subtree, inactive children included, in the source's order.
    for (engine::Transform* child : source.transform()->children()) CopyOf(*child->gameObject(), copy->transform());
    return copy;
}

}  // namespace

void UIPopUpTutorial::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_handParent = layout.FindObject("HandParent")->transform();
}

void UIPopUpTutorial::Start() {
    if (m_btnClosePopUp) {
        engine::Ref<UIPopUpTutorial> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (UIPopUpTutorial* me = self.get(); me && me->m_services) me->m_services->ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopUpTutorial::Init(engine::Transform* btn, glm::vec3 position, std::function<void()> onClickBtn) {
    if (!btn) return;
    // A repeated Init replaces the copy; without this the old one would stay, its button still
    // calling OnCopyClicked.
    if (m_cloneBtn) engine::Destroy(m_cloneBtn.get());
    m_onClick = std::move(onClickBtn);
    engine::GameObject* copy = CopyOf(*btn->gameObject(), transform());
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(btn->rotation());
    // CopyOf carries over the source's active flag, so a copy of a hidden button has to be
    // switched on here.
    copy->SetActive(true);
    m_cloneBtn = copy;
    if (auto* button = copy->GetComponent<engine::Button>()) {
        engine::Ref<UIPopUpTutorial> self(this);
        button->onClick().AddListener([self] {
            if (UIPopUpTutorial* me = self.get()) me->OnCopyClicked();
        });
    }
    StartCoroutine(IEBringToFront());
}

engine::Coroutine UIPopUpTutorial::IEBringToFront() {
    co_await engine::NextFrame();
    if (m_cloneBtn) m_cloneBtn->transform()->SetSiblingIndex(0);
    // Sibling indexes start at 0: under a parent with four children the dialog moves to index 3,
    // the last place.
    if (engine::Transform* parent = transform()->parent()) transform()->SetSiblingIndex(static_cast<int>(parent->children().size()) - 1);
}

void UIPopUpTutorial::OnCopyClicked() {
    ClosePopUp(false, false);
    if (m_cloneBtn) engine::Destroy(m_cloneBtn.get());
    m_cloneBtn = nullptr;
    // The hand was spawned through the services and goes back the same way, whereas the copy was
    // created here and is destroyed.
    if (m_newHand && m_services) m_services->Despawn(m_newHand.get());
    m_newHand = nullptr;
    // Runs last, when Copy() and Hand() already give null, so the callback meets no leftovers of
    // this step.
    if (m_onClick) m_onClick();
}

void UIPopUpTutorial::SpawnHandTut(engine::Transform* handParent, const std::string& handTemplate, float delayTime) {
    engine::Transform* own = m_handParent.get();
    if (!own || !handParent || !m_services) return;
    own->SetPosition(handParent->position());
    own->SetLocalScale(handParent->localScale());
    // Hidden before the hand is spawned beneath it, so the hand does not show ahead of the delay.
    own->gameObject()->SetActive(false);
    // Relies on Init having run: called later, Init would make an active copy and show it before
    // the delay ends.
    if (m_cloneBtn) m_cloneBtn->SetActive(false);
    engine::GameObject* hand = m_services->Spawn(handTemplate, own);
    if (hand) {
        hand->transform()->SetPosition(handParent->position());
        // For a UI hand the zero anchored position takes over from the world position set above; a
        // hand with a plain transform keeps the latter.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(hand->transform())) rect->SetAnchoredPosition({0, 0});
        hand->transform()->SetLocalScale(glm::vec3(1));
        hand->transform()->SetLocalEulerAngles(glm::vec3(0));
    }
    m_newHand = hand;
    StartCoroutine(IEShowHand(delayTime));
}

engine::Coroutine UIPopUpTutorial::IEShowHand(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Tested again because the wait has passed since SpawnHandTut looked at these objects.
    if (m_handParent) m_handParent->gameObject()->SetActive(true);
    if (m_cloneBtn) m_cloneBtn->SetActive(true);
}

bool UIPopUpTutorial::IsHandShown() const { return m_handParent && m_handParent->gameObject()->activeSelf() && m_newHand; }

}  // namespace ostrivo
