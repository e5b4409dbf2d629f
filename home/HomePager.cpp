/*
 * Works out which page is current and what scroll value to show next. Held records the press point
 * and the scroll value; Free compares the release with that press. A swipe or TabClicked sets
 * m_isTweening, and Free then eases towards the current page until HighlightArrived clears it.
 */
#include "home/HomePager.h"

#include <algorithm>
#include <cmath>

namespace ostrivo {

HomePager::HomePager(int pageCount) {
    const int n = std::max(1, pageCount);
    // Three pages give a step of 0.5 and the values 0, 0.5 and 1; a single page keeps 1 to avoid
    // dividing by zero.
    m_delta = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
    for (int i = 0; i < n; ++i) m_pagePos.push_back(static_cast<float>(i) * m_delta);
}

HomePager::Step HomePager::Start() {
    m_currentIndex = std::min(1, pageCount() - 1);
    Step s;
    s.scrollValue = PageValue(m_currentIndex);
    s.moveHighlight = m_currentIndex;
    m_scrollPos = s.scrollValue;
    return s;
}

void HomePager::Held(bool pressFrame, float pointerWorldX, float scrollValue) {
    m_scrollPos = scrollValue;
    if (pressFrame) {
        m_pressX = pointerWorldX;
        m_deltaXSwipe = 0;
    }
}

HomePager::Step HomePager::Free(bool releaseFrame, float pointerWorldX, float scrollValue, bool blocked, int tabCount) {
    Step s;
    if (releaseFrame) {
        m_deltaXSwipe = pointerWorldX - m_pressX;
        if (!blocked && std::fabs(m_deltaXSwipe) > SwipeThreshold) {
            const int before = m_currentIndex;
            // Finger to the right brings the page on the left.
            const int next = m_deltaXSwipe > 0 ? m_currentIndex - 1 : m_currentIndex + 1;
            // A swipe past either end leaves the index as it was, so there is no feedback, but the
            // easing and the highlight still run.
            m_currentIndex = std::clamp(next, 0, std::max(0, tabCount - 1));
            s.playFeedback = m_currentIndex != before;
            if (m_currentIndex >= 0 && m_currentIndex < pageCount()) {
                m_isTweening = true;
                s.moveHighlight = m_currentIndex;
            }
        }
    }
    if (m_isTweening) {
        m_scrollPos = PageValue(std::clamp(m_currentIndex, 0, pageCount() - 1));
        s.scrollValue = scrollValue + (m_scrollPos - scrollValue) * Easing;
        return s;
    }
    for (int i = 0; i < pageCount(); ++i) {
        const float target = PageValue(i);
        // Each page owns half a step on both sides: of three, page 1 takes values between 0.25 and
        // 0.75.
        if (m_scrollPos < target + m_delta / 2 && m_scrollPos > target - m_delta / 2) {
            s.scrollValue = scrollValue + (target - scrollValue) * Easing;
            if (releaseFrame && i != m_currentIndex) {
                m_currentIndex = i;
                s.playFeedback = true;
                s.moveHighlight = i;
            }
            return s;
        }
    }
    s.scrollValue = scrollValue;
    return s;
}

HomePager::Step HomePager::TabClicked(int index) {
    Step s;
    if (index < 0 || index >= pageCount()) return s;
    m_currentIndex = index;
    m_isTweening = true;
    s.moveHighlight = index;
    s.playFeedback = true;
    return s;
}

HomePager::TabLook HomePager::LookOfTab(float tabX, float highlightX, float originY, float selectingY) {
    // At a distance of 0.4, f is 0.6: label scale 0.45, icon scale 0.93.
    const float d = std::min(1.0f, std::fabs(tabX - highlightX));
    const float f = 1.0f - d;
    TabLook look;
    look.labelScale = 0.75f * f;
    look.localY = originY + std::clamp(f, 0.0f, 1.0f) * selectingY;
    look.iconScale = 0.75f + 0.3f * f;
    look.selected = d == 0.0f;
    return look;
}

}  // namespace ostrivo
