/*
 * Keeps the upgrade button in step with the decorating progress of the current area. While enabled
 * it listens for two events: a new area runs Setup, which renews the area number and goes on to
 * SetProgressValue, and a progress change runs SetProgressValue alone. Both read the current state
 * from the shared context instead of the event's argument. Without a context they do nothing.
 */
#include "home/decorate/ButtonUpgradeExecute.h"

#include "core/config/OstrivoConfig.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateRules.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

}  // namespace

ButtonUpgradeExecute::ButtonUpgradeExecute() = default;
ButtonUpgradeExecute::~ButtonUpgradeExecute() = default;

// Each present value serves as the default, so a property left out of the layout keeps the one
// from the class: 57, 185 and 0.5.
void ButtonUpgradeExecute::ReadLayoutProperties(engine::LayoutProperties& p) {
    m_firstFillWidth = p.GetFloat("m_firstFillWidth", m_firstFillWidth);
    m_endFillWidth = p.GetFloat("m_endFillWidth", m_endFillWidth);
    m_durationTween = p.GetFloat("m_durationTween", m_durationTween);
}

void ButtonUpgradeExecute::OnLayoutLoaded(engine::Layout& layout) {
    m_txtZone = layout.Find<engine::Text>("TxtZone");
    m_txtProgressValue = layout.Find<engine::Text>("TxtProgressValue");
    m_imgProgress = layout.Find<engine::RectTransform>("ImgProgress");
    // The order is relied on later: slot 0 is shown while items are missing, slot 1 once the area
    // is complete.
    m_arrayContentUpgrade = {layout.FindObject("ContentBuilding"), layout.FindObject("ContentComplete")};
}

// Only the item count is refreshed here; the texts and the bar wait for an event or a direct call.
void ButtonUpgradeExecute::OnEnable() {
    m_currentDecorateCount = static_cast<float>(CurrentItemCount());
    m_listeners.Add(C::OnUpgradeNewArea, EventDispatcher::Callback(this, &ButtonUpgradeExecute::Setup));
    m_listeners.Add(C::OnGetProgressValue, EventDispatcher::Callback(this, &ButtonUpgradeExecute::SetProgressValue));
}

// Pairs with OnEnable. Without it a disabled button would still react, and enabling it again would
// add the listeners a second time.
void ButtonUpgradeExecute::OnDisable() { m_listeners.Clear(); }

// Gives 0 without a context and for an area index outside the list, which SetProgressValue then
// treats as not complete.
int ButtonUpgradeExecute::CurrentItemCount() const {
    if (!m_context) return 0;
    const auto& areas = m_context->Services.DecorateData().ListDecorate;
    const int area = m_context->Services.CurrentDecorateMapLevel();
    if (area < 0 || area >= static_cast<int>(areas.size())) return 0;
    return static_cast<int>(areas[static_cast<std::size_t>(area)].ListItemInDecorate.size());
}

void ButtonUpgradeExecute::Setup(const std::any&) {
    if (!m_context) return;
    m_currentDecorateCount = static_cast<float>(CurrentItemCount());
    m_countOfArea = static_cast<int>(m_context->Services.DecorateData().ListDecorate.size());
    // Areas count from 0 in the data and from 1 on screen, so level 0 reads as area 1.
    if (m_txtZone) m_txtZone->SetText(OstrivoConfig::TextArea + std::to_string(m_context->Services.CurrentDecorateMapLevel() + 1));
    SetProgressValue();
}

void ButtonUpgradeExecute::SetProgressValue(const std::any&) {
    if (!m_context) return;
    HomeServices& services = m_context->Services;
    const int count = CurrentItemCount();
    const int z = services.ZoneLevel();
    if (m_txtProgressValue) m_txtProgressValue->SetText(std::to_string(z) + OstrivoConfig::TextPer + std::to_string(count));
    // The target is kept apart from the bar's actual width, which reaches it only when the tween
    // ends, so FillTarget() gives the final value at once.
    m_fillTarget = DecorateRules::FillWidth(m_firstFillWidth, m_endFillWidth, z, count);
    if (engine::RectTransform* fill = m_imgProgress.get()) {
        engine::DOWidth(engine::TweenModule::Get(), *fill, m_fillTarget, m_durationTween);
    }
    // An area without items is never complete: nothing could have been built in it.
    m_isDecorComplete = count > 0 && count <= z;
    const int areas = static_cast<int>(services.DecorateData().ListDecorate.size());
    // After the last area nothing is left to build or unlock; its reward is still due below.
    if (m_isDecorComplete && services.CurrentDecorateMapLevel() >= areas - 1) gameObject()->SetActive(false);
    if (m_arrayContentUpgrade[0]) m_arrayContentUpgrade[0]->SetActive(!m_isDecorComplete);
    if (m_arrayContentUpgrade[1]) m_arrayContentUpgrade[1]->SetActive(m_isDecorComplete);
    // While the preference reads 0, every refresh of a complete area posts the event again;
    // whatever stores another value there ends the offer.
    if (m_isDecorComplete && services.GetPrefInt(KSPlayerPrefsDefine::IS_REWARD_DECORATE_GETTED.key, 0) == 0) {
        PostEvent(this, C::OnPopupTakeRewardArea);
    }
}

// The text getters give an empty string while the text object is missing.
std::string ButtonUpgradeExecute::ZoneText() const { return m_txtZone ? m_txtZone->text() : std::string(); }
std::string ButtonUpgradeExecute::ProgressText() const { return m_txtProgressValue ? m_txtProgressValue->text() : std::string(); }
bool ButtonUpgradeExecute::IsCompleteContentShown() const { return m_arrayContentUpgrade[1] && m_arrayContentUpgrade[1]->activeSelf(); }

}  // namespace ostrivo
