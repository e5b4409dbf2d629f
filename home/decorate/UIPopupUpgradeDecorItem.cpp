/*
 * Shows one buildable item with its picture, name and price, and handles its build button. The
 * owning dialog hands it the item through Setup and may reuse the same row for another item later.
 * A press that can be paid builds the item through the decorate services and passes the star
 * flight back to the dialog; one that cannot closes the dialog and opens the one for getting
 * stars. The owner has to be set first, since the context is reached through it.
 */
#include "home/decorate/UIPopupUpgradeDecorItem.h"

#include "core/config/OstrivoConfig.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateAnimators.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateDialogs.h"
#include "home/decorate/UIPopUpGetStar.h"
#include "home/decorate/UIPopupUpgradeDecor.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {
namespace {

// Throws instead of returning null, so callers can use the result directly and a broken layout
// fails on load with the missing child's name.
engine::GameObject* Child(engine::Transform* t, const char* name) {
    engine::Transform* c = t->Find(name);
    if (!c) throw engine::LayoutError(std::string("a build row has no '") + name + "'");
    return c->gameObject();
}

template <class T>
T* ChildWidget(engine::Transform* t, const char* name) {
    T* w = Child(t, name)->GetComponent<T>();
    if (!w) throw engine::LayoutError(std::string("a build row's '") + name + "' has no " + engine::Layout::TypeName(typeid(T)));
    return w;
}

}  // namespace

void UIPopupUpgradeDecorItem::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonUpgrade", this, &UIPopupUpgradeDecorItem::OnButtonUpgrade);
}

void UIPopupUpgradeDecorItem::OnLayoutLoaded(engine::Layout&) {
    engine::Transform* t = transform();
    m_imgItem = ChildWidget<engine::Image>(t, "ImgItem");
    m_txtItemName = ChildWidget<engine::Text>(t, "TxtItemName");
    // The nesting matters beyond the lookup: PriceBadge returns this text's parent, which is where
    // the stars land and what pulses.
    m_txtItemValueUpgrade = ChildWidget<engine::Text>(t, "PriceBadge/TxtItemValueUpgrade");
    m_buttonUnlock = Child(t, "BtnUnlock");
    engine::GameObject* tick = Child(t, "Tick");
    m_animIconTick = tick->AddComponent<engine::Animator>(TriggerStates({"Open", "Close"}, "Close"));
    m_fxTick = Child(t, "FxTick");
}

// Clears what an earlier item left behind, with the button back and the tick and its effect
// hidden, before the new data goes in.
void UIPopupUpgradeDecorItem::Setup(const DecorateItemDataModel& data, const std::string& picture, int index) {
    if (m_buttonUnlock) m_buttonUnlock->SetActive(true);
    if (engine::Animator* tick = m_animIconTick.get()) {
        tick->gameObject()->SetActive(false);
        tick->SetTrigger("Close");
    }
    if (m_fxTick) m_fxTick->SetActive(false);
    if (engine::Image* image = m_imgItem.get()) {
        if (auto sprite = engine::Sprite::Find(picture)) {
            image->SetSprite(std::move(sprite));
            // Has to follow SetSprite, because the size is taken from the sprite now set.
            image->SetNativeSize();
        }
    }
    if (m_txtItemName) m_txtItemName->SetText(data.ItemName);
    if (m_txtItemValueUpgrade) m_txtItemValueUpgrade->SetText(std::to_string(data.Price));
    // The copy is what a later press pays for and sends into the flight. Despite its name,
    // m_avatarID holds the index passed by the dialog, not data.AvatarID.
    m_itemUpgradeData = data;
    m_avatarID = index;
}

void UIPopupUpgradeDecorItem::SetUnlocked() {
    if (m_buttonUnlock) m_buttonUnlock->SetActive(false);
    if (engine::Animator* tick = m_animIconTick.get()) {
        // The tick is activated before its trigger is set, and starts at scale 0 so that the 0.3
        // second tween pops it in.
        tick->gameObject()->SetActive(true);
        tick->SetTrigger("Open");
        tick->transform()->SetLocalScale(glm::vec3(0));
        engine::DOScale(engine::TweenModule::Get(), *tick->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    if (m_fxTick) m_fxTick->SetActive(true);
}

void UIPopupUpgradeDecorItem::OnButtonUpgrade() {
    UIPopupUpgradeDecor* dialog = m_popupUpgdareDecor.get();
    // While stars are flying a press is dropped, before the feedback and before a second item
    // could be paid for.
    if (!dialog || !dialog->Context() || dialog->IsFlying()) return;
    // Keeps its own share of the context, because OpenGetStar still needs it after the dialog has
    // been closed below.
    const std::shared_ptr<HomeContext> context = dialog->Context();
    HomeServices& services = context->Services;
    services.PlayButtonFeedback();
    if (!context->Decorate) return;
    const int price = m_itemUpgradeData.Price;
    // BuildItem is called only if the balance covers the price: with 3 stars and a price of 5 it
    // is skipped. A build that returns false takes the same way out, to the dialog for getting
    // stars.
    if (services.Star() >= price && context->Decorate->Services.BuildItem(m_avatarID, price)) {
        services.PlaySound("event:/SFXs/StarFlyDoit");
        dialog->SetUpgradedId(m_avatarID);
        dialog->MoveStar(PriceBadge(), m_itemUpgradeData, this);
        context->Decorate->Services.LogDailyBuildItem();
        services.LogEvent(TrackingEventName::DECORATE_UPGRADE_ITEM, {{TrackingEventParameterName::ID, std::to_string(m_avatarID)},
                                                    {TrackingEventParameterName::MAP, std::to_string(services.CurrentDecorateMapLevel() + 1)},
                                                    {TrackingEventParameterName::LEVEL, std::to_string(services.Level() + 1)}});
        return;
    }
    // The flag is read before the close, so that nothing is asked of the dialog afterwards; it
    // lets the tutorial carry on in the next one.
    const bool tutorial = dialog->HasTutorial();
    dialog->ClosePopUp(false, false);
    if (UIPopUpGetStar* getStar = DecorateDialogs::OpenGetStar(context, true)) {
        if (tutorial) getStar->SetTutorial();
    }
}

std::string UIPopupUpgradeDecorItem::NameText() const { return m_txtItemName ? m_txtItemName->text() : std::string(); }
std::string UIPopupUpgradeDecorItem::PriceText() const {
    return m_txtItemValueUpgrade ? m_txtItemValueUpgrade->text() : std::string();
}
bool UIPopupUpgradeDecorItem::IsBuildButtonShown() const { return m_buttonUnlock && m_buttonUnlock->activeSelf(); }
// Gives null if the price text is gone; the star flight accepts that and does without a target.
engine::Transform* UIPopupUpgradeDecorItem::PriceBadge() const {
    return m_txtItemValueUpgrade ? m_txtItemValueUpgrade->transform()->parent() : nullptr;
}

}  // namespace ostrivo
