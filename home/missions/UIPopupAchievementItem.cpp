/*
 * Draws one achievement record as a row and passes its claims to the tracker. Setup stores the
 * record, reads the progress of its chain and hands both to SetMissionStatus, which picks between
 * the locked, unlocked and claimed looks. The receive handlers act on the stored record and leave
 * the redrawing to the screen, which hears of the claim by event. SetContext has to come before
 * Setup, or the row keeps its old look.
 */
#include "home/missions/UIPopupAchievementItem.h"

#include "core/visuals/ExcuteRecTranform.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/missions/MissionChain.h"
#include "home/missions/MissionServices.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

// "{0}" stands for the target.
std::string Format(std::string text, int target) {
    const std::string value = std::to_string(target);
    // The search goes on behind the inserted number, so several placeholders are filled in one
    // pass: "Free {0} boats" with target 30 becomes "Free 30 boats". A text without a placeholder
    // comes back unchanged.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace

void UIPopupAchievementItem::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnbuttonReceive", this, &UIPopupAchievementItem::OnbuttonReceive);
    binder.Bind("OnbuttonReceiveADS", this, &UIPopupAchievementItem::OnbuttonReceiveADS);
}

void UIPopupAchievementItem::OnLayoutLoaded(engine::Layout& layout) {
    // The order is part of the contract: ButtonsByState and IsReceiveButtonShown take index 0 as
    // the ad button and 1 as the direct one.
    m_arraysReceiveButton = {layout.FindObject("BtnReceiveAds"), layout.FindObject("BtnReceive")};
    m_receiveStatus = layout.FindObject("ImgClaimed");
    m_imgFillValue = layout.Find<engine::RectTransform>("ImgFill");
    m_txtDescription = layout.Find<engine::Text>("TxtDescription");
    m_imgReward = layout.Find<engine::Image>("ImgReward");
    m_txtrewardValue = layout.Find<engine::Text>("TxtRewardValue");
    m_txtStatusValue = layout.Find<engine::Text>("TxtStatus");
}

// Setup uses the result as an index into m_spriteRewards, so it has to stay within 0 to 6. Types
// without a case of their own get the coin icon at 0.
int UIPopupAchievementItem::GetItemIndex(int type) const {
    switch (static_cast<BoatRewardType>(type)) {
        case BoatRewardType::AddSlot: return 1;
        case BoatRewardType::Shuffle: return 2;
        case BoatRewardType::Remove: return m_isDino2D ? 6 : 3;
        case BoatRewardType::Revival: return 4;
        case BoatRewardType::AddTime: return 5;
        default: return 0;
    }
}

void UIPopupAchievementItem::Setup(const std::shared_ptr<BoatAchievementDataModel>& data) {
    m_data = data;
    if (!m_data || !m_context || !m_context->Missions) return;
    MissionServices& missions = *m_context->Missions;
    // Read before GetItemIndex is called below, since the icon for Remove depends on it.
    m_isDino2D = missions.IsDinoTheme();
    m_countButton = static_cast<int>(m_arraysReceiveButton.size());
    const std::string property = MissionChain::ChainId(*m_data);
    const int target = MissionChain::Target(*m_data);
    // A property the tracker does not know keeps the row's previous look.
    if (!property.empty() && missions.HasProperty(property)) SetMissionStatus(missions.PropertyValue(property), target, *m_data);
    if (m_txtDescription) m_txtDescription->SetText(Format(m_data->Description, target));
    // The row has room for the first reward alone. A record with no rewards shows "+0" and the
    // icon of type 0.
    const int firstValue = m_data->ListReward.empty() ? 0 : m_data->ListReward.front().Value;
    const int firstType = m_data->ListReward.empty() ? 0 : static_cast<int>(m_data->ListReward.front().Type);
    if (m_txtrewardValue) m_txtrewardValue->SetText("+" + std::to_string(firstValue));
    m_rewardSprite = m_spriteRewards[static_cast<std::size_t>(GetItemIndex(firstType))];
    if (m_imgReward) {
        // When the sprite is not found the image keeps its current picture, though m_rewardSprite
        // already holds the new name.
        if (auto sprite = engine::Sprite::Find(m_rewardSprite)) m_imgReward->SetSprite(std::move(sprite));
        m_imgReward->SetNativeSize();
    }
}

void UIPopupAchievementItem::ClaimedLook() {
    for (auto& button : m_arraysReceiveButton) {
        if (button) button->SetActive(false);
    }
    if (m_receiveStatus) m_receiveStatus->SetActive(true);
}

void UIPopupAchievementItem::ButtonsByState(const BoatAchievementDataModel& data) {
    for (int i = 0; i < m_countStatus && i < static_cast<int>(m_arraysReceiveButton.size()); ++i) {
        if (engine::GameObject* button = m_arraysReceiveButton[static_cast<std::size_t>(i)].get()) {
            // A locked record offers the ad button and hides the direct one; an unlocked record
            // does the reverse.
            button->SetActive(i == 0 ? !data.IsUnlocked : data.IsUnlocked);
        }
    }
    // The row may have shown a claimed record before, so the mark has to be taken off again.
    if (m_receiveStatus) m_receiveStatus->SetActive(false);
}

void UIPopupAchievementItem::SetMissionStatus(int current, int total, const BoatAchievementDataModel& data) {
    const auto fill = [this](float width) {
        if (m_imgFillValue) ExcuteRecTranform::SetWidth(*m_imgFillValue, width);
    };
    // Records without a target have no progress to show, and leaving here also keeps the division
    // below from dividing by zero. The bar keeps the width it had.
    if (total == 0) {
        if (m_txtStatusValue) m_txtStatusValue->gameObject()->SetActive(false);
        if (data.IsClaimed) {
            ClaimedLook();
        } else {
            ButtonsByState(data);
        }
        return;
    }
    // Undoes the hiding above, for a row reused after a record without a target.
    if (m_txtStatusValue) m_txtStatusValue->gameObject()->SetActive(true);
    // Tested before IsUnlocked, so that a record with both flags set gets the claimed look instead
    // of a receive button.
    if (data.IsClaimed) {
        if (m_txtStatusValue) m_txtStatusValue->SetText("Completed");
        fill(420);
        ClaimedLook();
        return;
    }
    if (data.IsUnlocked) {
        // An unlocked record is shown as full, such as "10/10", whatever the property's value is
        // by now.
        if (m_txtStatusValue) m_txtStatusValue->SetText(std::to_string(total) + "/" + std::to_string(total));
        fill(420);
    } else {
        if (m_txtStatusValue) m_txtStatusValue->SetText(std::to_string(current) + "/" + std::to_string(total));
        // The bar runs from 60 at no progress to 420 at the target, the width used for finished
        // records: 5 of 10 gives 0.5 * 360 + 60 = 240. The casts matter, as integer division would
        // give 0 until the target is reached.
        fill(static_cast<float>(current) / static_cast<float>(total) * 360.0f + 60.0f);
    }
    ButtonsByState(data);
}

void UIPopupAchievementItem::OnbuttonReceive() {
    if (!m_data || !m_context || !m_context->Missions) return;
    m_context->Services.PlaySound("event:/SFXs/Coin");
    // The tracker does nothing for a record already claimed, so a second tap pays no second
    // reward. The profile is flushed afterwards so that it includes the credit.
    m_context->Missions->ClaimAchievement(*m_data, false);
    m_context->Services.FlushProfile();
}

void UIPopupAchievementItem::OnbuttonReceiveADS() {
    if (!m_data || !m_context || !m_context->Missions) return;
    HomeServices& s = m_context->Services;
    s.PlayButtonFeedback();
    // The callback may run long after this method returns, so it takes its own shared pointers,
    // which keep record and context alive even if the row is destroyed meanwhile.
    const std::shared_ptr<BoatAchievementDataModel> data = m_data;
    const std::shared_ptr<HomeContext> context = m_context;
    context->Missions->ViewRewardedVideo(
        [data, context] {
            // The record, not the row: the row may show another achievement by now.
            context->Missions->ClaimAchievement(*data, true);
            context->Services.FlushProfile();
            context->Services.LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_ACHIEVEMENT, {});
        },
        [] {}, "view_ads_to_unlock_achievement", true);
    // Logs the tap itself, whether or not the ad is watched to the end; the unlock event in the
    // success callback marks an earned reward.
    s.LogEvent(TrackingEventName::POPUP_ACHIEVEMENT_CLICK, {{"type", "ads"}});
}

std::string UIPopupAchievementItem::DescriptionText() const { return m_txtDescription ? m_txtDescription->text() : std::string(); }
std::string UIPopupAchievementItem::RewardText() const { return m_txtrewardValue ? m_txtrewardValue->text() : std::string(); }
std::string UIPopupAchievementItem::StatusText() const { return m_txtStatusValue ? m_txtStatusValue->text() : std::string(); }
bool UIPopupAchievementItem::IsStatusShown() const { return m_txtStatusValue && m_txtStatusValue->gameObject()->activeSelf(); }
float UIPopupAchievementItem::FillWidth() const { return m_imgFillValue ? m_imgFillValue->sizeDelta().x : 0.0f; }
bool UIPopupAchievementItem::IsClaimedMarkShown() const { return m_receiveStatus && m_receiveStatus->activeSelf(); }
bool UIPopupAchievementItem::IsReceiveButtonShown(int index) const {
    // An index outside the button list answers false instead of reading past its end.
    return index >= 0 && index < static_cast<int>(m_arraysReceiveButton.size()) && m_arraysReceiveButton[static_cast<std::size_t>(index)] &&
           m_arraysReceiveButton[static_cast<std::size_t>(index)]->activeSelf();
}

}  // namespace ostrivo
