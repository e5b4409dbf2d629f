/*
 * Runs the paused-level booster offer. ShowPopupByPlayCount pauses the game, picks offer 1 or 3
 * and shows one of two buttons for it: spend owned boosters, or watch a rewarded video. The button
 * handlers change the counts in ProfileManager and post EventInGameConfig events; the popup does
 * not touch the board itself. OnLayoutLoaded has to run first, because it finds the objects that
 * are switched on and off. Closing sets the game back to Playing, so the removal handlers pause it
 * again afterwards.
 */
#include "level/ui/UIPopupUseBooster.h"

#include "level/booster/BoardShuffle.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Sprite.h"
#include "level/MainGameController.h"
#include "level/MainGameControllerSeams.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelUiFeatures.h"
#include "level/ui/LevelUiServices.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

// Both video buttons report this placement, including the one that also removes a pair.
std::string AddSlotPlacement() {
    return TrackingEventParameterValue::INGAME_BOOSTER + ButtonBoosterBehaviour::LowerName(TypeBoosterIngame::AddSlot);
}

}  // namespace

void UIPopupUseBooster::Start() {
    LevelDialogs::AddCloseButtonTick(*this);
    UIPopUp::Start();
}

// The names here are the ones the layout refers to its handlers by, so a handler renamed on one
// side only is no longer found.
void UIPopupUseBooster::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonUseSlot", this, &UIPopupUseBooster::OnButtonUseSlot);
    binder.Bind("OnButtonUseSlotAds", this, &UIPopupUseBooster::OnButtonUseSlotAds);
    binder.Bind("OnButtonUseSlotRemove", this, &UIPopupUseBooster::OnButtonUseSlotRemove);
    binder.Bind("OnButtonUseSlotRemoveAds", this, &UIPopupUseBooster::OnButtonUseSlotRemoveAds);
}

// The order inside each array carries meaning. In the button pairs index 0 spends owned boosters
// and index 1 plays the video; in the tips index 0 belongs to offer 1 and index 1 to offer 3.
void UIPopupUseBooster::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_imgIconRemove = layout.Find<engine::Image>("IconRemove");
    m_arrayContentTips = {layout.FindObject("ContentSlot"), layout.FindObject("ContentSlotRemove")};
    m_arrayButtonUseFirst = {layout.FindObject("BtnUseSlot"), layout.FindObject("BtnUseSlotAds")};
    m_arrayButtonUseSecond = {layout.FindObject("BtnUseSlotRemove"), layout.FindObject("BtnUseSlotRemoveAds")};
}

// One button of the pair is switched on and the other off by the same flag, so the two are not
// offered together. A button the layout lacks is skipped.
void UIPopupUseBooster::ShowButtons(std::array<engine::Ref<engine::GameObject>, 2>& buttons, bool useOwned) {
    if (buttons[0]) buttons[0]->SetActive(useOwned);
    if (buttons[1]) buttons[1]->SetActive(!useOwned);
}

// A count of 1 gives offer 1, and any other count gives offer 3 if LevelUiFeatures::Remove is on.
// So count 3 gives offer 3 with the feature on and offer 1 with it off.
void UIPopupUseBooster::ShowPopupByPlayCount(int count) {
    MainGameController::SetMainGameState(GameState::Paused);
    ProfileManager* profile = ProfileManager::Instance();
    if (m_imgIconRemove) {
        // Index 0, the dinosaur icon, goes with IsUseSpine2D(); index 1, the boat icon, is for
        // everything else.
        m_imgIconRemove->SetSprite(engine::Sprite::Find(m_arrayRemoveSprite[profile->IsUseSpine2D() ? 0 : 1]));
    }
    // The removal choice shows once the remove booster is in the game.
    m_offer = (count != 1 && LevelUiFeatures::Remove) ? 3 : 1;
    if (m_arrayContentTips[0]) m_arrayContentTips[0]->SetActive(m_offer == 1);
    if (m_arrayContentTips[1]) m_arrayContentTips[1]->SetActive(m_offer != 1);
    if (m_offer == 1) {
        ShowButtons(m_arrayButtonUseFirst, profile->AddSlotCount() > 0);
    } else {
        // Offer 3 spends one of each booster, so owning only one kind is not enough: 2 removals
        // and 0 slots still show the video button.
        ShowButtons(m_arrayButtonUseSecond, profile->RemoveBoatCount() > 0 && profile->AddSlotCount() > 0);
    }
}

// Spends one owned slot booster: with 2 owned, 1 is left and ExtendSlotIngame goes out with the
// value 1. The count is read again at the tap, not remembered from when the button was shown.
void UIPopupUseBooster::OnButtonUseSlot() {
    ProfileManager* profile = ProfileManager::Instance();
    if (profile->AddSlotCount() <= 0) return;  // never below zero
    LevelSeams::Services().PlayButtonSoundEx();
    profile->SetAddSlotCount(profile->AddSlotCount() - 1);
    PostEvent(this, EventInGameConfig::ExtendSlotIngame, 1);
    ClosePopUp(true, false);
}

void UIPopupUseBooster::OnButtonUseSlotAds() {
    LevelSeams::Services().PlayButtonSoundEx();
    // The video ends long after this method has returned. The callback therefore holds a Ref and
    // tests it before anything else, so nothing is posted or counted for a popup that is gone.
    engine::Ref<UIPopupUseBooster> self(this);
    LevelUiSeams::Services().ViewRewardedVideo(
        [self] {
            if (!self) return;
            ProfileManager* profile = ProfileManager::Instance();
            if (profile->AddSlotCount() > 0) profile->SetAddSlotCount(profile->AddSlotCount() - 1);
            PostEvent(self.get(), EventInGameConfig::ExtendSlotIngame, 1);
            // The booster is logged as earned and spent at once, because the video's reward is
            // used on the spot and does not stay in the player's stock.
            LevelUiSeams::Services().LogBoosterEarn(TypeBoosterIngame::AddSlot, 1, TrackingEventParameterValue::ADS, 1);
            LevelUiSeams::Services().LogBoosterSpend(TypeBoosterIngame::AddSlot, 1, TrackingEventParameterValue::ADS, 1);
            self->ClosePopUp(true, false);
        },
        {}, AddSlotPlacement(), true);
}

void UIPopupUseBooster::OnButtonUseSlotRemove() {
    ProfileManager* profile = ProfileManager::Instance();
    // Both counts are tested before either is lowered, so a tap can't take one booster and then
    // stop for lack of the other.
    if (profile->RemoveBoatCount() <= 0 || profile->AddSlotCount() <= 0) return;
    LevelSeams::Services().PlayButtonSoundEx();
    profile->SetRemoveBoatCount(profile->RemoveBoatCount() - 1);
    profile->SetAddSlotCount(profile->AddSlotCount() - 1);
    // The refund is registered before RemoveRandomCoupleBoat is posted, so it is already in place
    // when the removal starts.
    RefundRemoveIfNothingTaken();
    PostEvent(this, EventInGameConfig::ExtendSlotIngame, 1);
    PostEvent(this, EventInGameConfig::OnDisableButtonInGame);
    PostEvent(this, EventInGameConfig::RemoveRandomCoupleBoat);
    PostEvent(this, EventInGameConfig::OnUpdateBoosterTime);
    // ClosePopUp sets the state to Playing, so the pause has to follow it; in the other order the
    // board would run during the removal.
    ClosePopUp(true, false);
    // The board stands still until the pair removal ends.
    MainGameController::SetMainGameState(GameState::Paused);
}

void UIPopupUseBooster::OnButtonUseSlotRemoveAds() {
    LevelSeams::Services().PlayButtonSoundEx();
    engine::Ref<UIPopupUseBooster> self(this);
    LevelUiSeams::Services().ViewRewardedVideo(
        [self] {
            if (!self) return;
            PostEvent(self.get(), EventInGameConfig::ExtendSlotIngame, 1);
            PostEvent(self.get(), EventInGameConfig::OnDisableButtonInGame);
            PostEvent(self.get(), EventInGameConfig::RemoveRandomCoupleBoat);
            LevelUiSeams::Services().LogBoosterEarn(TypeBoosterIngame::AddSlot, 1, TrackingEventParameterValue::ADS, 1);
            LevelUiSeams::Services().LogBoosterSpend(TypeBoosterIngame::AddSlot, 1, TrackingEventParameterValue::ADS, 1);
            ProfileManager* profile = ProfileManager::Instance();
            if (profile->RemoveBoatCount() > 0 && profile->AddSlotCount() > 0) {
                profile->SetRemoveBoatCount(profile->RemoveBoatCount() - 1);
                profile->SetAddSlotCount(profile->AddSlotCount() - 1);
                self->RefundRemoveIfNothingTaken();
                PostEvent(self.get(), EventInGameConfig::OnUpdateBoosterTime);
            }
            // The same order as in OnButtonUseSlotRemove: close first, which resumes the game,
            // then pause.
            self->ClosePopUp(true, false);
            MainGameController::SetMainGameState(GameState::Paused);
        },
        {}, AddSlotPlacement(), true);
}

// The slot stays added; a removal that then finds no pair takes no remove booster.
void UIPopupUseBooster::RefundRemoveIfNothingTaken() {
    // Without a BoardShuffle in the scene no refund is registered.
    if (auto* shuffle = engine::FindObjectOfType<BoardShuffle>()) {
        // The callback captures nothing, so it does not depend on this popup still being open. It
        // adds to the count as it stands when it runs: 1 owned becomes 0 at the tap and 1 again
        // after the refund.
        shuffle->SetRefundIfNothingTaken([] {
            ProfileManager* profile = ProfileManager::Instance();
            profile->SetRemoveBoatCount(profile->RemoveBoatCount() + 1);
        });
    }
}

// The override sits in front of the base close so that a close without a purchase also resumes the
// level. It sets Playing unconditionally; a caller that wants another state sets it afterwards.
void UIPopupUseBooster::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    MainGameController::SetMainGameState(GameState::Playing);
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
}

}  // namespace ostrivo
