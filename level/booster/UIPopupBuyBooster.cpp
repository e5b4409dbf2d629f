/*
 * Sells, uses or grants one booster and then sets it off on the board. Open creates the dialog and
 * Init gives it its booster, pauses the level and fills the view. The three paying handlers follow
 * one order: ask Refused, take the payment, call TakeEffect, which closes the dialog. ClosePopUp
 * sets the level playing again. What a payment took can be returned through a refund callback,
 * which must not depend on the dialog, as that may be closed by then.
 */
#include "level/booster/UIPopupBuyBooster.h"

#include "level/ui/ButtonBoosterBehaviour.h"

#include <cctype>
#include <utility>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/dialogs/PopUpAppearType.h"
#include "core/profile/ProfileManager.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"
#include "level/GameState.h"
#include "level/MainGameControllerSeams.h"
#include "level/booster/BoosterInGameController.h"
#include "level/booster/BoosterSeams.h"
#include "services/TrackingManager.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

// The writing side of OwnedCount. Coin has no stock here, so setting it does nothing.
void SetOwnedCount(TypeBoosterIngame type, int value) {
    ProfileManager* profile = ProfileManager::Instance();
    switch (type) {
        case TypeBoosterIngame::AddSlot: profile->SetAddSlotCount(value); break;
        case TypeBoosterIngame::Shuffle: profile->SetShuffleCount(value); break;
        case TypeBoosterIngame::Remove: profile->SetRemoveBoatCount(value); break;
        case TypeBoosterIngame::Revival: profile->SetReviveCount(value); break;
        case TypeBoosterIngame::AddTime: profile->SetMoreTimeCount(value); break;
        case TypeBoosterIngame::Coin: break;
    }
}

// Accepts a null button and touches the object only when its state really changes.
void Show(engine::Button* button, bool on) {
    if (button && button->gameObject()->activeSelf() != on) button->gameObject()->SetActive(on);
}

}  // namespace

// The result goes into the tracking names as well as the description text, so changing a spelling
// also changes the logged events. A value outside the enum falls back to "AddSlot".
std::string UIPopupBuyBooster::BoosterName(TypeBoosterIngame type) {
    switch (type) {
        case TypeBoosterIngame::AddSlot: return "AddSlot";
        case TypeBoosterIngame::Shuffle: return "Shuffle";
        case TypeBoosterIngame::Remove: return "Remove";
        case TypeBoosterIngame::Revival: return "Revival";
        case TypeBoosterIngame::AddTime: return "AddTime";
        case TypeBoosterIngame::Coin: return "Coin";
    }
    return "AddSlot";
}

// The stock and the names are the booster buttons' own.
std::string UIPopupBuyBooster::LowerName(TypeBoosterIngame type) { return ButtonBoosterBehaviour::LowerName(type); }

int UIPopupBuyBooster::OwnedCount(TypeBoosterIngame type) { return ButtonBoosterBehaviour::OwnedCount(type); }

UIPopupBuyBooster* UIPopupBuyBooster::Open(TypeBoosterIngame boosterType) {
    UIPopUpManager* manager = UIPopUpManager::Instance();
    if (!manager) {
        engine::Log::Warning("buy booster: no dialog layer in this scene");
        return nullptr;
    }
    auto* dialog = manager->CreatePopUp<UIPopupBuyBooster>(LayoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0), true,
                                                           true, false);
    // CreatePopUp can return null, and a dialog it does return knows no booster until Init has
    // run.
    if (dialog) dialog->Init(boosterType);
    return dialog;
}

void UIPopupBuyBooster::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonBuy", this, &UIPopupBuyBooster::OnButtonBuy);
    binder.Bind("UseBooster", this, &UIPopupBuyBooster::UseBooster);
    binder.Bind("OnButtonWatchAds", this, &UIPopupBuyBooster::OnButtonWatchAds);
    binder.Bind("OnButtonClose", this, &UIPopupBuyBooster::OnButtonClose);
}

void UIPopupBuyBooster::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_coinText = layout.Find<engine::Text>("TxtCoin");
    m_descText = layout.Find<engine::Text>("TxtDesc");
    m_buyPrice = layout.Find<engine::Text>("TxtPrice");
    m_btnBuy = layout.Find<engine::Button>("BtnBuy");
    m_btnUse = layout.Find<engine::Button>("BtnUse");
    m_buttonAds = layout.Find<engine::Button>("BtnAds");
    m_boosterCountText = layout.Find<engine::Text>("TxtCount");
    engine::GameObject* figure = layout.FindObject("BoosterAnim");
    m_boosterAnimation = figure->GetComponent<engine::SkeletonGraphic>();
    if (!m_boosterAnimation) {
        m_boosterAnimation = figure->AddComponent<engine::SkeletonGraphic>();
        m_boosterAnimation->SetSkeletonData("boosters");
    }
}

void UIPopupBuyBooster::Start() { UIPopUp::Start(); }

void UIPopupBuyBooster::OnEnable() {
    RegisterListener(this, Events::UpdateBuyBoosterPopup, &UIPopupBuyBooster::RefreshView);
    UIPopUp::OnEnable();
}

void UIPopupBuyBooster::OnDisable() {
    RemoveListener(this, Events::UpdateBuyBoosterPopup, &UIPopupBuyBooster::RefreshView);
    // Makes the next showing wait for its own Init before a show is logged, so it cannot be logged
    // under the previous booster's name.
    m_inited = false;
}

// The type and the tracking names come first because RefreshView and TrackingShowPopup read them.
// For Shuffle the names end in "_Shuffle_show" and "_Shuffle_close".
void UIPopupBuyBooster::Init(TypeBoosterIngame boosterType) {
    m_boosterType = boosterType;
    const std::string name = BoosterName(boosterType);
    m_trackingOpen = std::string(TrackingName) + "_" + name + "_show";
    m_trackingClose = std::string(TrackingName) + "_" + name + "_close";
    LevelGameState::Set(GameState::Paused);
    RefreshView();
    // The dialog is shown before it knows its booster: its show is logged here, once per showing.
    m_inited = true;
    TrackingShowPopup();
}

void UIPopupBuyBooster::TrackingShowPopup() {
    if (m_inited) LevelSeams::Services().LogEvent(m_trackingOpen);
}

void UIPopupBuyBooster::TrackingClosePopup() {
    // An empty name means that Init never ran, so there is no showing to close.
    if (!m_trackingClose.empty()) LevelSeams::Services().LogEvent(m_trackingClose);
}

// Reads coins, price and stock afresh on each call, so it can run at any time while the dialog is
// open.
void UIPopupBuyBooster::RefreshView(const std::any&) {
    ProfileManager* profile = ProfileManager::Instance();
    const int coins = profile->Coin();
    if (m_coinText) m_coinText->SetText(std::to_string(coins));
    if (m_descText) m_descText->SetText("+1 " + BoosterName(m_boosterType));
    m_price = OstrivoConfig::GetBoosterPrice(m_boosterType);
    if (m_buyPrice) {
        m_buyPrice->SetText(std::to_string(m_price));
        // The same comparison as in OnButtonBuy: with 100 coins and a price of 100 the text stays
        // white and the purchase goes through.
        m_buyPrice->SetColor(coins < m_price ? m_red : m_white);
    }
    if (m_boosterAnimation && m_boosterAnimation->valid()) {
        // Every type other than AddSlot and Remove gets the shuffle animation.
        const char* animation = m_boosterType == TypeBoosterIngame::AddSlot  ? m_addSlotAnimString
                                : m_boosterType == TypeBoosterIngame::Remove ? m_removeAnimString
                                                                             : m_shuffleAnimString;
        m_boosterAnimation->animationState().SetAnimation(0, animation, true);
    }
    const int count = OwnedCount(m_boosterType);
    if (m_boosterCountText) m_boosterCountText->SetText(std::to_string(count));
    // Exactly one of the two shows: Use with a stock of 1 or more, the ad button with none.
    Show(m_btnUse, count > 0);
    Show(m_buttonAds, count <= 0);
}

// Asked before anything is paid, so that a booster with no use on the present board costs neither
// coins, stock nor the time for an ad.
bool UIPopupBuyBooster::Refused() const {
    if (BoosterInGameController::CanUseBooster(m_boosterType)) return false;
    engine::Log::Info("buy booster: " + BoosterName(m_boosterType) + " would do nothing now; nothing is charged");
    return true;
}

void UIPopupBuyBooster::OnButtonBuy() {
    LevelSeams::Services().PlayButtonSoundEx();
    if (Refused()) return;
    ProfileManager* profile = ProfileManager::Instance();
    // Taken from the config again instead of from m_price, which is only as fresh as the last
    // RefreshView.
    const int price = OstrivoConfig::GetBoosterPrice(m_boosterType);
    if (profile->Coin() < price) {
        // The dialog stays open behind this call, and nothing has been spent.
        BoosterSeams::Services().OpenShopInGame();
        return;
    }
    profile->CurrencyCoinSpend(price, TrackingManager::GetBoosterCurrencyName(m_boosterType), profile->Level());
    // The refund captures the price by value and looks up the profile when it runs, so it still
    // works after the dialog has closed.
    TakeEffect([price] {
        ProfileManager* p = ProfileManager::Instance();
        p->SetCoin(p->Coin() + price);
        p->SaveLocalUserData(true);
    });
}

void UIPopupBuyBooster::UseBooster() {
    LevelSeams::Services().PlayButtonSoundEx();
    const TypeBoosterIngame type = m_boosterType;
    const int count = OwnedCount(type);
    if (count <= 0 || Refused()) return;
    SetOwnedCount(type, count - 1);
    TakeEffect([type] {
        // Adds one to the stock as it is at that moment instead of writing back the old count. If
        // 3 became 2 and another was gained meanwhile, the refund makes it 4 and not 3.
        SetOwnedCount(type, OwnedCount(type) + 1);
        // Posted on the bus directly, as there may be no dialog left to act as the sender.
        EventBus()->PostEvent(Events::OnUpdateBoosterTime);
    });
}

void UIPopupBuyBooster::OnButtonWatchAds() {
    LevelSeams::Services().PlayButtonSoundEx();
    if (Refused()) return;
    const std::string lower = LowerName(m_boosterType);
    engine::Ref<UIPopupBuyBooster> self(this);
    BoosterSeams::Services().ViewRewardedVideo(
        [self, lower] {
            // The video can outlast the dialog; in that case nothing is granted and nothing is
            // logged.
            UIPopupBuyBooster* dialog = self.get();
            if (!dialog) return;
            // The refund is empty because nothing was paid. This call also closes the dialog,
            // which is why the log line after it uses the copied name only.
            dialog->TakeEffect({});
            LevelSeams::Services().LogEvent(TrackingEventParameterValue::INGAME_BOOSTER + lower);
        },
        {}, TrackingEventName::VIEW_ADS_TO_USE_BOOSTER + lower, true);
}

void UIPopupBuyBooster::OnButtonClose() {
    GameManager::Instance()->OntriggerButton();
    ClosePopUp(true, false);
}

void UIPopupBuyBooster::TakeEffect(std::function<void()> refund) {
    switch (m_boosterType) {
        case TypeBoosterIngame::Remove:
            if (BoosterInGameController* booster = engine::FindObjectOfType<BoosterInGameController>()) {
                // The only case that passes the refund on: the remove booster works as a sequence
                // and can still come to nothing after it has started. The refund is moved, so it
                // must not be used here afterwards.
                booster->StartRemoveSequence(true, std::move(refund));
            } else {
                engine::Log::Error("buy booster: no remove booster in this scene; the charge is given back");
                // It is empty after an ad, and calling an empty std::function throws.
                if (refund) refund();
            }
            break;
        case TypeBoosterIngame::Shuffle:
            PostEvent(this, Events::MixAllBoatInmap);
            break;
        case TypeBoosterIngame::AddSlot:
            PostEvent(this, Events::ExtendSlotIngame, 1);
            break;
        default:
            break;
    }
    ClosePopUp(true, false);
}

// Counterpart of the pause in Init. As an override it also resumes the level when the base class
// closes the dialog through this method.
void UIPopupBuyBooster::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    LevelGameState::Set(GameState::Playing);
}

}  // namespace ostrivo
