#pragma once
#include <functional>

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace ostrivo {

// Keeps a screen's content clear of the banner (or medium-rectangle) ad: a spacer the ad's height
// above or below, and the content rectangle's edge moved in by as much. In a layout file its
// rectangles are named: "content", "topAd", "bottomAd", "topSafeArea" (all but the first
// optional), with "autoResize" and "mrec"; the canvas is the one it sits in.
class UIBannerAutoResize : public engine::Component, public engine::LayoutHooks {
public:
    // What the resizer asks of the ad front end, which lives above the core; the game's start-up
    // wires them (AdsManager). Unset hooks read as no banner, 0 pixels high.
    struct AdHooks {
        std::function<bool()> IsBannerAvailable;
        std::function<int()> GetBannerHeight;  // pixels
        std::function<int()> GetMRECHeight;    // pixels
    };
    static AdHooks& Ads();

    bool m_isAutoResize = true;
    engine::Ref<engine::Canvas> m_mainCanvas;
    engine::Ref<engine::RectTransform> m_boardResizer;
    engine::Ref<engine::RectTransform> m_topAd;
    engine::Ref<engine::RectTransform> m_bottomAd;
    engine::Ref<engine::GameObject> m_topSafeArea;
    bool m_isMREC = false;

    void Start() override;
    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // The remote banner position with this screen's ad kind, then the optional top objects.
    void ResizeBoard();
    // 0: no banner, nothing changes; 2: at the top; any other: at the bottom.
    void DoResizeBoard(int bannerPosition, bool isMrec);
    void SetupTopOptional();

    // The ad's height in canvas units; 0 when the canvas scale cannot be known.
    float AdHeightInCanvas(bool isMrec) const;

private:
    std::string m_contentName, m_topAdName, m_bottomAdName, m_topSafeAreaName;
};

}  // namespace ostrivo
