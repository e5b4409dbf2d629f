/*
 * Runs the dialog that sends a player short of stars to a level. Setup prepares it for a showing
 * and SetTutorial may then switch it to tutorial form; that order matters, because Setup hides the
 * hand and shows the close button again. ClosePopUp leads back to the build dialog if Setup was
 * told so, unless OnButtonPlay has marked the dialog as leaving.
 */
#include "home/decorate/UIPopUpGetStar.h"

#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateDialogs.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {

void UIPopUpGetStar::ReadLayoutProperties(engine::LayoutProperties& properties) {
    const std::vector<std::string> icons = properties.GetStrings("m_spriteIcons");
    // Surplus names are ignored and missing ones keep their default: a single name replaces icon 0
    // alone.
    for (std::size_t i = 0; i < icons.size() && i < m_spriteIcons.size(); ++i) m_spriteIcons[i] = icons[i];
}

void UIPopUpGetStar::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonPlay", this, &UIPopUpGetStar::OnButtonPlay);
    binder.Bind("OnButtonBack", this, &UIPopUpGetStar::OnButtonBack);
}

void UIPopUpGetStar::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_handTutorial = layout.FindObject("HandTutorial");
    m_imgIcon = layout.Find<engine::Image>("ImgIcon");
}

void UIPopUpGetStar::Start() {
    if (m_btnClosePopUp) {
        // The listener holds a Ref, so a click after the dialog is destroyed does nothing.
        engine::Ref<UIPopUpGetStar> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (self && self->m_context) self->m_context->Services.ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopUpGetStar::Setup(bool hasDecoration) {
    m_hasDecoration = hasDecoration;
    // Cleared on each Setup, or a dialog used again after a play press would no longer reopen the
    // build dialog.
    m_leaving = false;
    if (m_handTutorial) m_handTutorial->SetActive(false);
    if (m_btnClosePopUp) m_btnClosePopUp->gameObject()->SetActive(true);
    // Icon 0 needs a context that reports Spine 2D; without a context it is icon 1.
    m_iconShown = m_context && m_context->Services.IsUseSpine2D() ? 0 : 1;
    if (engine::Image* icon = m_imgIcon.get()) {
        if (auto sprite = engine::Sprite::Find(m_spriteIcons[static_cast<std::size_t>(m_iconShown)])) {
            icon->SetSprite(std::move(sprite));
            // Follows the sprite change, because the size is taken from the new sprite.
            icon->SetNativeSize();
        }
    }
}

void UIPopUpGetStar::SetTutorial() {
    if (m_btnClosePopUp) m_btnClosePopUp->gameObject()->SetActive(false);
    if (m_handTutorial) m_handTutorial->SetActive(true);
    if (m_context) {
        // One is added to the level for the log: Level() 6 is sent as "7".
        m_context->Services.LogEvent(TrackingEventName::TUTORIAL_START, {{TrackingEventParameterName::ID, "4"}, {TrackingEventParameterName::LEVEL, std::to_string(m_context->Services.Level() + 1)}});
    }
}

void UIPopUpGetStar::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    // Decided before the flag is cleared, and the flag is cleared before the base closes, so a
    // repeated close does not open a second build dialog.
    const bool reopen = m_hasDecoration && !m_leaving;
    m_hasDecoration = false;
    // Own copy of the pointer, so the context outlives the dialog if closing destroys it.
    std::shared_ptr<HomeContext> context = m_context;
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    // Opened after the close so the build dialog is the newest again.
    if (reopen) DecorateDialogs::OpenUpgradeDecorate(context, false);
}

void UIPopUpGetStar::OnButtonPlay() {
    if (!m_context) return;
    HomeServices& services = m_context->Services;
    services.PlayButtonFeedback();
    // Set before the scene change, so a close that it causes does not reopen the build dialog.
    m_leaving = true;
    engine::TweenModule::Get().KillAll();
    services.LoadLevelScene();
    services.SetPrefInt(KSPlayerPrefsDefine::IS_SHOW_UPGRADE_BY_STASR_EARNED.key, 0);
    // The visible hand marks the tutorial, so its end is logged for that case alone.
    if (IsHandShown()) {
        services.LogEvent(TrackingEventName::TUTORIAL_END, {{TrackingEventParameterName::ID, "4"}, {TrackingEventParameterName::LEVEL, std::to_string(services.Level() + 1)}});
    }
}

void UIPopUpGetStar::OnButtonBack() {
    if (m_context) m_context->Services.PlayButtonFeedback();
    ClosePopUp(true, false);
}

bool UIPopUpGetStar::IsHandShown() const { return m_handTutorial && m_handTutorial->activeSelf(); }

}  // namespace ostrivo
