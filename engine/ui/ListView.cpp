/*
 * Shows a long list with cell objects only for the indices in view. ReloadData asks the delegate
 * for the count and sizes and lays them out as offsets; after that each scroll leads to Refresh,
 * which recycles cells that left the view and asks the delegate for those that entered. The
 * delegate normally gets its cells from DequeueCell, which reuses recycled ones by key before
 * making more. Offsets and sizes are parallel arrays, and a change in the data needs another
 * ReloadData.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A delegate that is also an Object is tracked through m_delegateOwner, so delegate() gives null
// once it is gone. A plain delegate cannot be tracked and must be cleared by its owner before it
// dies. Nothing is reloaded here.
void ListView::SetDelegate(ListViewDelegate* delegate) {
    m_delegate = delegate;
    auto* owner = dynamic_cast<Object*>(delegate);
    m_delegateIsObject = owner != nullptr;
    m_delegateOwner = owner;
}

ListViewDelegate* ListView::delegate() const {
    if (m_delegateIsObject && !m_delegateOwner) return nullptr;
    return m_delegate;
}

ScrollRect* ListView::scrollRect() {
    if (!m_scroll && gameObject()) {
        ScrollRect* s = GetComponent<ScrollRect>();
        if (!s) s = gameObject()->AddComponent<ScrollRect>();
        m_scroll = s;
    }
    return m_scroll.get();
}

void ListView::Awake() { EnsureSetup(); }

// The listener captures `this`, so it must not stay behind in a scroll rect that outlives the
// list.
void ListView::OnDestroy() {
    if (ScrollRect* s = m_scroll.get(); s && m_scrollListener) s->onValueChanged().RemoveListener(m_scrollListener);
}

// Can be called repeatedly: the listener is added once, while the direction is applied each time.
// False means there is no content to put cells in.
bool ListView::EnsureSetup() {
    ScrollRect* s = scrollRect();
    if (!s) return false;
    if (!m_scrollListener) {
        m_scrollListener = s->onValueChanged().AddListener([this](glm::vec2) {
            // Refresh goes first, so listeners of m_onScrolled find the cells of the new position
            // in place.
            Refresh();
            m_onScrolled.Invoke(normalizedPosition());
        });
    }
    s->SetVertical(m_direction == Direction::Vertical);
    s->SetHorizontal(m_direction == Direction::Horizontal);
    if (!s->content()) {
        Log::Error("list view '" + gameObject()->name() + "' has a scroll rect without content");
        return false;
    }
    return true;
}

float ListView::ViewSize() const {
    const ScrollRect* s = m_scroll.get();
    RectTransform* view = s ? s->viewport() : nullptr;
    if (!view) return 0;
    return m_direction == Direction::Vertical ? view->rect().height : view->rect().width;
}

// The last offset already contains the start padding and the spacing between cells. With padding
// 10 at both ends, spacing 5 and two cells of 50, the offsets are 10 and 65 and the total is 65 +
// 50 + 10 = 125.
float ListView::TotalSize() const {
    if (m_offsets.empty()) return m_paddingStart + m_paddingEnd;
    return m_offsets.back() + m_sizes.back() + m_paddingEnd;
}

float ListView::MaxScroll() const { return std::max(0.0f, TotalSize() - ViewSize()); }

float ListView::scrollPosition() const {
    const ScrollRect* s = m_scroll.get();
    RectTransform* content = s ? s->content() : nullptr;
    if (!content) return 0;
    const glm::vec2 p = content->anchoredPosition();
    // Scrolling forward moves the content up (y grows) or left (x falls), hence the sign;
    // SetScrollPosition does the reverse.
    return m_direction == Direction::Vertical ? p.y : -p.x;
}

void ListView::SetScrollPosition(float position) {
    if (!EnsureSetup()) return;
    ScrollRect* s = m_scroll.get();
    RectTransform* content = s->content();
    // Ends any movement under way, which would otherwise carry the content off the position set
    // below.
    s->StopMovement();
    glm::vec2 p = content->anchoredPosition();
    if (m_direction == Direction::Vertical) {
        p.y = position;
    } else {
        p.x = -position;
    }
    content->SetAnchoredPosition(p);
    Refresh();
}

float ListView::normalizedPosition() const {
    const float max = MaxScroll();
    // When the cells fit the view there is nothing to scroll, and 0 avoids dividing by zero.
    return max > 0 ? scrollPosition() / max : 0.0f;
}

void ListView::SetNormalizedPosition(float position) { SetScrollPosition(std::clamp(position, 0.0f, 1.0f) * MaxScroll()); }

void ListView::JumpToIndex(int index) {
    if (index < 0 || index >= cellCount()) return;
    // A cell near the end cannot reach the start edge: with a total of 1000 and a view of 300, an
    // offset of 900 stops at 700.
    SetScrollPosition(std::clamp(m_offsets[static_cast<std::size_t>(index)], 0.0f, MaxScroll()));
}

void ListView::ReloadData(float normalizedPosition) {
    if (!EnsureSetup()) return;
    // The shown cells go back to the pool before the offsets they were placed by are dropped, so
    // the refresh at the end fills every visible index anew.
    RecycleAll();
    m_offsets.clear();
    m_sizes.clear();
    ListViewDelegate* d = delegate();
    const int count = d ? std::max(0, d->GetCellCount(*this)) : 0;
    float at = m_paddingStart;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.0f, d->GetCellSize(*this, i));
        m_offsets.push_back(at);
        m_sizes.push_back(size);
        at += size + (i + 1 < count ? m_spacing : 0.0f);
    }
    RectTransform* content = m_scroll->content();
    // The content hangs from the start edge and is as long as the cells.
    if (m_direction == Direction::Vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, TotalSize()});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({TotalSize(), 0});
    }
    SetNormalizedPosition(normalizedPosition);
}

std::string ListView::KeyOf(GameObject* cell) const {
    for (const auto& [ref, key] : m_keys) {
        if (ref.get() == cell) return key;
    }
    return {};
}

GameObject* ListView::DequeueCell(const std::string& templateName) {
    return DequeueCell(templateName, [templateName](Transform* parent) {
        return Engine::Current().templates().Instantiate(templateName, parent);
    });
}

// A pooled cell comes back still inactive and with its old contents, so the delegate must fill it
// again. Pooled cells that were destroyed meanwhile are skipped.
GameObject* ListView::DequeueCell(const std::string& key, const CellFactory& factory) {
    auto& idle = m_pool[key];
    while (!idle.empty()) {
        Ref<GameObject> ref = idle.back();
        idle.pop_back();
        if (ref) return ref.get();
    }
    if (!EnsureSetup()) return nullptr;
    GameObject* cell = factory ? factory(m_scroll->content()) : nullptr;
    if (!cell) return nullptr;
    if (!dynamic_cast<RectTransform*>(cell->transform())) {
        Log::Error("list view '" + gameObject()->name() + "': cell '" + key + "' has no RectTransform");
        DestroyImmediate(cell);
        return nullptr;
    }
    if (cell->transform()->parent() != m_scroll->content()) cell->transform()->SetParent(m_scroll->content(), false);
    // Remembers the key for Recycle, then drops the entries of destroyed cells so the list does
    // not keep growing.
    m_keys.emplace_back(cell, key);
    std::erase_if(m_keys, [](const auto& k) { return !k.first; });
    ++m_created;
    return cell;
}

void ListView::Recycle(GameObject* cell) {
    if (!cell) return;
    const std::string key = KeyOf(cell);
    if (key.empty()) {
        Destroy(cell);  // not one of ours: nothing to give it back to
        return;
    }
    cell->SetActive(false);
    m_pool[key].emplace_back(cell);
}

void ListView::RecycleAll() {
    // Moved to a local first, so m_active is already empty while the cells are being recycled.
    const std::vector<Active> active = std::move(m_active);
    m_active.clear();
    for (const Active& a : active) Recycle(a.cell.get());
}

// The cell must have a RectTransform, which Refresh checks beforehand, and the index must be
// within the offsets. The cell stretches across the list; y points up, so vertical offsets are
// negated.
void ListView::Place(GameObject* cell, int index) {
    auto* rt = static_cast<RectTransform*>(cell->transform());
    const float offset = m_offsets[static_cast<std::size_t>(index)];
    const float size = m_sizes[static_cast<std::size_t>(index)];
    if (m_direction == Direction::Vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, size});
        rt->SetAnchoredPosition({0, -offset});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({size, 0});
        rt->SetAnchoredPosition({offset, 0});
    }
}

void ListView::Refresh() {
    if (m_refreshing || !m_scroll || !m_scroll->content()) return;
    m_refreshing = true;  // a delegate may scroll while it fills a cell
    std::erase_if(m_active, [](const Active& a) { return !a.cell; });
    ListViewDelegate* d = delegate();
    // An empty range by default: without a delegate or cells, the active ones are all recycled and
    // none is requested.
    int first = 0, last = -1;
    if (d && !m_offsets.empty()) {
        const float from = scrollPosition(), to = from + ViewSize();
        // First cell ending below the top of the view, last one starting above its bottom.
        std::size_t lo = 0;
        while (lo < m_offsets.size() && m_offsets[lo] + m_sizes[lo] <= from) ++lo;
        // With offsets 0, 110, 220, 330, sizes of 100, a view of 200 and a position of 105, cell 0
        // ends at 100 and is passed over; 330 is the first offset not below 305, so cells 1 to 2
        // are shown.
        const auto hi = std::lower_bound(m_offsets.begin(), m_offsets.end(), to) - m_offsets.begin();
        first = static_cast<int>(lo);
        last = static_cast<int>(hi) - 1;
    }
    std::vector<Active> keep;
    // Recycling comes before filling, so cells that just left can be dequeued again in this same
    // pass.
    for (const Active& a : m_active) {
        if (a.index >= first && a.index <= last) {
            keep.push_back(a);
        } else {
            Recycle(a.cell.get());
        }
    }
    m_active = std::move(keep);
    for (int i = first; i <= last; ++i) {
        const bool shown = std::any_of(m_active.begin(), m_active.end(), [i](const Active& a) { return a.index == i; });
        if (shown) continue;
        GameObject* cell = nullptr;
        Engine::Guarded(gameObject(), [&] { cell = d->GetCellView(*this, i); });
        // An index left without a usable cell is not recorded as active, so the next refresh asks
        // for it again.
        if (!cell || !dynamic_cast<RectTransform*>(cell->transform())) continue;
        if (cell->transform()->parent() != m_scroll->content()) cell->transform()->SetParent(m_scroll->content(), false);
        Place(cell, i);
        cell->SetActive(true);
        m_active.push_back({i, cell});
    }
    m_refreshing = false;
}

GameObject* ListView::GetCellAtIndex(int index) const {
    for (const Active& a : m_active) {
        if (a.index == index) return a.cell.get();
    }
    return nullptr;
}

std::vector<int> ListView::VisibleIndices() const {
    std::vector<int> out;
    for (const Active& a : m_active) {
        if (a.cell) out.push_back(a.index);
    }
    // Cells are appended as they come into view, so after scrolling back m_active is not in index
    // order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
