#pragma once
#include <optional>
#include <vector>

namespace ostrivo {

// The paged main view's rules, free of the engine: pages sit at scroll values 0 .. 1; a swipe
// longer than one world unit turns one page, a shorter one settles on the nearest page; the
// scroll value eases 10 % of the way a frame. The view feeds it the pointer and the list's scroll
// value and applies what each step returns.
class HomePager {
public:
    static constexpr float SwipeThreshold = 1.0f;  // world units
    static constexpr float Easing = 0.1f;          // of the remaining distance, per frame

    struct Step {
        float scrollValue = 0;            // the value the list should show now
        bool playFeedback = false;        // the button feedback (the page really changed)
        std::optional<int> moveHighlight; // the tab the highlight slides to
    };

    explicit HomePager(int pageCount = 3);

    int pageCount() const { return static_cast<int>(m_pagePos.size()); }
    float PageValue(int index) const { return m_pagePos[static_cast<std::size_t>(index)]; }
    int currentIndex() const { return m_currentIndex; }
    bool isTweening() const { return m_isTweening; }
    float scrollPos() const { return m_scrollPos; }

    // The middle page, at once; the highlight jumps to its tab.
    Step Start();
    // A frame with the pointer held: the list scrolls freely under the finger.
    void Held(bool pressFrame, float pointerWorldX, float scrollValue);
    // A frame with the pointer up. On the release frame `pointerWorldX` is where it was lifted;
    // `blocked` is a dialog open or the DoNotPush state.
    Step Free(bool releaseFrame, float pointerWorldX, float scrollValue, bool blocked, int tabCount);
    // A tab tapped: its page becomes current and the highlight slides there.
    Step TabClicked(int index);
    // The highlight's slide ended.
    void HighlightArrived() { m_isTweening = false; }

    // A tab's look from its distance to the highlight along x (world units).
    struct TabLook {
        float labelScale = 0;
        float localY = 0;
        float iconScale = 0;
        bool selected = false;
    };
    static TabLook LookOfTab(float tabX, float highlightX, float originY, float selectingY);

private:
    std::vector<float> m_pagePos;
    float m_delta = 1;
    int m_currentIndex = 2;
    float m_scrollPos = 0;
    float m_pressX = 0;
    float m_deltaXSwipe = 0;
    bool m_isTweening = false;
};

}  // namespace ostrivo
