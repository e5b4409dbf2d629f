#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class ListView;
class RectTransform;
class ScrollRect;
class Transform;

// What a list shows: how many cells, how long each is along the list, and the cell for an index.
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;
    virtual int GetCellCount(ListView& list) = 0;
    // Along the scroll direction, in canvas units.
    virtual float GetCellSize(ListView& list, int index) = 0;
    // A cell filled for `index`: take one with list.DequeueCell(...) so cells are reused.
    virtual GameObject* GetCellView(ListView& list, int index) = 0;
};

// A scroll view that only keeps the cells in sight: cells that scroll out are hidden and kept by
// template name, and handed out again by DequeueCell for the cells that scroll in. Sits on an
// object with a ScrollRect and lays the scroll rect's content out itself (cells span its width,
// or height when horizontal). Normalized positions run from 0 at the first cell to 1 at the end.
class ListView : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using CellFactory = std::function<GameObject*(Transform* parent)>;

    Direction direction() const { return m_direction; }
    void SetDirection(Direction d) { m_direction = d; }
    float spacing() const { return m_spacing; }
    void SetSpacing(float s) { m_spacing = s; }
    float paddingStart() const { return m_paddingStart; }
    float paddingEnd() const { return m_paddingEnd; }
    void SetPadding(float start, float end) {
        m_paddingStart = start;
        m_paddingEnd = end;
    }
    // A delegate that is a component is dropped when it is destroyed.
    void SetDelegate(ListViewDelegate* delegate);
    ListViewDelegate* delegate() const;

    // Raised with the normalized position when the list scrolls.
    UiEvent<float>& onScrolled() { return m_onScrolled; }

    // Asks the delegate again for everything and shows the list at `normalizedPosition`.
    void ReloadData(float normalizedPosition = 0);
    // A hidden cell of the template to reuse, or a new one from engine::Templates.
    GameObject* DequeueCell(const std::string& templateName);
    // The same with the caller's factory; `key` names the kind of cell.
    GameObject* DequeueCell(const std::string& key, const CellFactory& factory);

    int cellCount() const { return static_cast<int>(m_offsets.size()); }
    // Distance scrolled from the start, in canvas units.
    float scrollPosition() const;
    void SetScrollPosition(float position);
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Scrolls so the cell starts at the top (left) of the view, as far as the list allows.
    void JumpToIndex(int index);
    // The cell shown for an index, or null when it is out of sight.
    GameObject* GetCellAtIndex(int index) const;
    std::vector<int> VisibleIndices() const;
    // Cells made so far (shown and kept), for checking that cells are reused.
    int createdCellCount() const { return m_created; }

    ScrollRect* scrollRect();
    void Awake() override;
    void OnDestroy() override;

private:
    struct Active {
        int index;
        Ref<GameObject> cell;
    };
    bool EnsureSetup();
    void Recycle(GameObject* cell);
    void RecycleAll();
    void Refresh();
    float ViewSize() const;
    float TotalSize() const;
    float MaxScroll() const;
    std::string KeyOf(GameObject* cell) const;
    void Place(GameObject* cell, int index);

    Direction m_direction = Direction::Vertical;
    float m_spacing = 0;
    float m_paddingStart = 0;
    float m_paddingEnd = 0;
    ListViewDelegate* m_delegate = nullptr;
    Ref<Object> m_delegateOwner;
    bool m_delegateIsObject = false;
    UiEvent<float> m_onScrolled;

    Ref<ScrollRect> m_scroll;
    int m_scrollListener = 0;
    std::vector<float> m_offsets;  // start of each cell along the list
    std::vector<float> m_sizes;
    std::vector<Active> m_active;
    std::unordered_map<std::string, std::vector<Ref<GameObject>>> m_pool;
    std::vector<std::pair<Ref<GameObject>, std::string>> m_keys;  // every cell this list made
    int m_created = 0;
    bool m_refreshing = false;
};

}  // namespace engine
