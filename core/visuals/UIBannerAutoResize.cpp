/*
 * Converts an ad's pixel height to canvas units and reserves that much room at one edge of the
 * screen. ReadLayoutProperties stores the names that OnLayoutLoaded then looks up, so it has to
 * run first. Start applies the result when automatic resizing is on, taking the position from the
 * remote configuration and the height from hooks shared by all instances. The hooks must be set by
 * then, or the height reads as zero.
 */
#include "core/visuals/UIBannerAutoResize.h"

#include <cmath>

#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/visuals/UIExtensions.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/RectTransform.h"

namespace ostrivo {

UIBannerAutoResize::AdHooks& UIBannerAutoResize::Ads() {
    // Built on first use, so the hooks can be set before any resizer exists.
    static AdHooks hooks;
    return hooks;
}

void UIBannerAutoResize::Start() {
    if (m_isAutoResize) ResizeBoard();
}

void UIBannerAutoResize::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_contentName = properties.GetString("content");
    m_topAdName = properties.GetString("topAd");
    m_bottomAdName = properties.GetString("bottomAd");
    m_topSafeAreaName = properties.GetString("topSafeArea");
    // The current value serves as the default, so the field's own setting holds when the layout
    // says nothing.
    m_isAutoResize = properties.GetBool("autoResize", m_isAutoResize);
    m_isMREC = properties.GetBool("mrec", m_isMREC);
}

void UIBannerAutoResize::OnLayoutLoaded(engine::Layout& layout) {
    const auto rect = [&layout](const std::string& name, bool optional) -> engine::RectTransform* {
        if (name.empty()) return nullptr;
        engine::GameObject* go = optional ? layout.FindObjectOptional(name) : layout.FindObject(name);
        // The cast gives null for an object whose transform is not a rectangle.
        return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    };
    if (!m_contentName.empty()) m_boardResizer = rect(m_contentName, false);
    // Assigned only when found, so a reference set beforehand survives a missing name.
    if (engine::RectTransform* top = rect(m_topAdName, true)) m_topAd = top;
    if (engine::RectTransform* bottom = rect(m_bottomAdName, true)) m_bottomAd = bottom;
    if (!m_topSafeAreaName.empty()) {
        if (engine::GameObject* safeArea = layout.FindObjectOptional(m_topSafeAreaName)) m_topSafeArea = safeArea;
    }
    if (!m_mainCanvas) {
        if (engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) m_mainCanvas = canvas;
    }
}

void UIBannerAutoResize::ResizeBoard() {
    DoResizeBoard(GameManager::Instance()->RemoteConfigData().BannerPosition, m_isMREC);
    SetupTopOptional();
}

float UIBannerAutoResize::AdHeightInCanvas(bool isMrec) const {
    const AdHooks& ads = Ads();
    // Taken by reference to choose the hook without copying it; an empty one counts as 0 pixels
    // below.
    const auto& height = isMrec ? ads.GetMRECHeight : ads.GetBannerHeight;
    const float pixels = height ? static_cast<float>(height()) : 0.0f;
    float scale = 1.0f;
    if (engine::Canvas* canvas = m_mainCanvas.get()) {
        const engine::CanvasScaler* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
        scale = scaler ? UIExtensions::GetScaleFactor(*scaler) : canvas->scaleFactor();
    }
    // A zero-sized screen gives no scale; a spacer of infinite height would wreck the layout.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        engine::Log::Warning("[Banner] the canvas has no usable scale; the banner space is left out");
        return 0.0f;
    }
    // An ad 150 pixels high on a canvas scaled by 1.5 takes 100 units.
    return pixels / scale;
}

void UIBannerAutoResize::DoResizeBoard(int bannerPosition, bool isMrec) {
    // Stored even when the position is 0, so a later ResizeBoard uses the same ad kind.
    m_isMREC = isMrec;
    if (bannerPosition == 0) return;
    const float h = AdHeightInCanvas(isMrec);
    engine::RectTransform* board = m_boardResizer.get();
    if (bannerPosition == 2) {
        if (engine::RectTransform* top = m_topAd.get()) top->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
        // The top edge moves down by a negative offset, -100 for a height of 100, while the bottom
        // edge below moves up by a positive one.
        if (board) board->SetOffsetMax({board->offsetMax().x, -h});
    } else {
        if (engine::RectTransform* bottom = m_bottomAd.get()) {
            bottom->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
        }
        if (board) board->SetOffsetMin({board->offsetMin().x, h});
    }
}

void UIBannerAutoResize::SetupTopOptional() {
    const AdHooks& ads = Ads();
    const bool bannerAvailable = ads.IsBannerAvailable && ads.IsBannerAvailable();
    // This method only hides objects; it does not show them again if a banner becomes available
    // later.
    if (!bannerAvailable) {
        if (engine::GameObject* safeArea = m_topSafeArea.get()) safeArea->SetActive(false);
    }
    if (GameManager::Instance()->RemoteConfigData().BannerDisableDisplay) {
        if (engine::RectTransform* top = m_topAd.get()) top->gameObject()->SetActive(false);
    }
}

}  // namespace ostrivo
