/*
 * Checks that a ListView builds just enough cells to cover its viewport, reuses them, and keeps
 * the right rows on screen through scrolling, dragging, jumping and reloading. SetUp registers the
 * "Row" template and puts the Rows delegate on a canvas, and MakeList builds a masked viewport
 * with its content, ScrollRect and ListView around that delegate. Tests change counts, sizes or
 * spacing first and then call ReloadData, which lays the list out from them. The fixture's made
 * counter rises when the template builds a cell, which tells new cells from reused ones.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Templates.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A leaderboard: rows named by index, the cell template "Row" made by engine::Templates.
class Rows : public Component, public ListViewDelegate {
public:
    int GetCellCount(ListView&) override { return count; }
    float GetCellSize(ListView&, int index) override { return sizes ? sizes(index) : 100.0f; }
    // A dequeued cell may have shown another row before, so the label is rewritten on every call;
    // ExpectCellsMatch would catch a stale one.
    GameObject* GetCellView(ListView& list, int index) override {
        GameObject* cell = list.DequeueCell("Row");
        cell->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetText("Row " + std::to_string(index));
        return cell;
    }
    int count = 100;
    // While this is empty, GetCellSize falls back to 100 for every row.
    std::function<float(int)> sizes;
};

class ListViewTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        m_engine.templates().Register("Row", [this](Transform* parent) {
            ++made;
            GameObject* row = Box("Row", parent, {0, 0}, {600, 100})->gameObject();
            row->AddComponent<Image>();
            // Anchors from 0 to 1 with a zero size delta make the label fill its row.
            Rect("Label", row->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
            return row;
        });
        canvas = MakeCanvas();
        rows = canvas->gameObject()->AddComponent<Rows>();
    }
    // A 600 x 1000 view (screen x 240..840, y 460..1460) with its content.
    ListView* MakeList(ListView::Direction direction, glm::vec2 size = {600, 1000}) {
        Image* view = ImageBox("Viewport", canvas->transform(), {0, 0}, size);
        view->gameObject()->AddComponent<Mask>();
        content = Rect("Content", view->transform(), {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 0});
        view->gameObject()->AddComponent<ScrollRect>()->SetContent(content);
        auto* list = view->gameObject()->AddComponent<ListView>();
        list->SetDirection(direction);
        list->SetDelegate(rows);
        return list;
    }
    std::string LabelOf(GameObject* cell) const {
        return cell->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text();
    }
    // Both ends are included: Range(2, 12) has 11 entries.
    std::vector<int> Range(int from, int to) const {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
    void ExpectCellsMatch(ListView* list) {
        for (int i : list->VisibleIndices()) {
            GameObject* cell = list->GetCellAtIndex(i);
            // ASSERT leaves only this helper, not the calling test, so a missing cell ends the
            // check here and the test body goes on.
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_EQ(LabelOf(cell), "Row " + std::to_string(i));
        }
    }

    Canvas* canvas = nullptr;
    Rows* rows = nullptr;
    RectTransform* content = nullptr;
    int made = 0;
};

TEST_F(ListViewTest, MakesOnlyTheVisibleCellsAndReusesThem) {
    ListView* list = MakeList(ListView::Direction::Vertical);
    list->ReloadData(0);
    // Row 10 starts at 1000, exactly on the bottom edge of the view, and does not count as
    // visible.
    EXPECT_EQ(list->VisibleIndices(), Range(0, 9));
    EXPECT_EQ(made, 10);
    EXPECT_NEAR(content->rect().height, 100 * 100, 1e-3);
    ExpectCellsMatch(list);
    EXPECT_EQ(static_cast<RectTransform*>(list->GetCellAtIndex(3)->transform())->anchoredPosition(), glm::vec2(0, -300));

    list->SetScrollPosition(250);  // rows 2 to 12 show, at least in part
    EXPECT_EQ(list->VisibleIndices(), Range(2, 12));
    // Rows 0 and 1 leave while 10, 11 and 12 arrive: two cells are reused and one is built.
    EXPECT_EQ(made, 11);
    ExpectCellsMatch(list);
    for (float at = 0; at <= 9000; at += 37) list->SetScrollPosition(at);
    EXPECT_LE(made, 12);  // all the way down on the same dozen cells
    // The last step is 243 * 37 = 8991, so the view covers 8991..9991, from row 89 (8900..9000) to
    // row 99 (9900..10000).
    EXPECT_EQ(list->VisibleIndices(), Range(89, 99));
    ExpectCellsMatch(list);
}

TEST_F(ListViewTest, DraggingScrollsAndReportsThePosition) {
    ListView* list = MakeList(ListView::Direction::Vertical);
    list->ReloadData(0);
    std::vector<float> reported;
    list->onScrolled().AddListener([&](float n) { reported.push_back(n); });
    rows->count = 100;
    // Drag lets go at the end; with inertia the list would coast on past the 300 checked below.
    list->scrollRect()->SetInertia(false);
    Drag({540, 700}, {540, 1000}, 10);
    EXPECT_NEAR(list->scrollPosition(), 300, 1e-3);
    EXPECT_EQ(list->VisibleIndices().front(), 3);
    ExpectCellsMatch(list);
    ASSERT_FALSE(reported.empty());
    // 100 rows of 100 less the 1000 of the view leave 9000 to scroll. The list counts 0 at its
    // start, whereas the ScrollRect's vertical value is 1 at the top.
    EXPECT_NEAR(reported.back(), 300.0f / 9000, 1e-5);
}

TEST_F(ListViewTest, ReloadsAtANormalizedPositionWithTheNewData) {
    rows->sizes = [](int i) { return i % 2 ? 100.0f : 200.0f; };
    ListView* list = MakeList(ListView::Direction::Vertical);
    list->SetSpacing(10);
    list->SetPadding(20, 30);
    list->ReloadData(0.5f);
    // 50 rows of 200, 50 of 100, 99 gaps of 10, padding 50: 16040 long, 15040 to scroll.
    EXPECT_NEAR(content->rect().height, 16040, 1e-2);
    EXPECT_NEAR(list->scrollPosition(), 7520, 1e-2);
    EXPECT_NEAR(list->normalizedPosition(), 0.5f, 1e-5);
    // Row 2k starts at 20 + 320 k; 7520 falls in row 46 (7380..7580).
    EXPECT_EQ(list->VisibleIndices().front(), 46);
    ExpectCellsMatch(list);
    list->JumpToIndex(10);
    // A jump puts the row's own start at the top of the view. Row 10 is k = 5, so that is 1620,
    // with the leading padding counted in.
    EXPECT_NEAR(list->scrollPosition(), 20 + 5 * 320, 1e-2);
    EXPECT_EQ(list->VisibleIndices().front(), 10);

    rows->count = 3;
    const int before = made;
    list->ReloadData(list->normalizedPosition());
    // Three rows now take 20 + 200 + 10 + 100 + 10 + 200 + 30 = 570, less than the view, so all of
    // them show whatever position was asked for.
    EXPECT_EQ(list->VisibleIndices(), Range(0, 2));
    EXPECT_EQ(made, before);
    int hidden = 0;
    // Cells no longer needed stay under the content, switched off, so every child but the three
    // shown must be inactive.
    for (Transform* t : content->children()) hidden += t->gameObject()->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, static_cast<int>(content->children().size()) - 3);

    DestroyImmediate(rows);  // the delegate goes: the list shows nothing rather than crash
    // The rows pointer dangles from here on, so nothing after this may use it.
    list->ReloadData(0);
    EXPECT_TRUE(list->VisibleIndices().empty());
}

TEST_F(ListViewTest, HorizontalListsRunLeftToRight) {
    rows->sizes = [](int) { return 200.0f; };
    ListView* list = MakeList(ListView::Direction::Horizontal, {1000, 300});
    list->ReloadData(0);
    EXPECT_EQ(list->VisibleIndices(), Range(0, 4));
    list->SetScrollPosition(300);
    // The view covers 300..1300: row 1 spans 200..400 and row 6 spans 1200..1400, both cut by an
    // edge.
    EXPECT_EQ(list->VisibleIndices(), Range(1, 6));
    // Scrolling forward moves the content left, hence the negative x.
    EXPECT_NEAR(content->anchoredPosition().x, -300, 1e-3);
    auto* cell = static_cast<RectTransform*>(list->GetCellAtIndex(6)->transform());
    EXPECT_EQ(cell->anchoredPosition(), glm::vec2(1200, 0));
    // The template makes rows 100 high; the list stretches them to its own height.
    EXPECT_NEAR(cell->rect().height, 300, 1e-3);
    ExpectCellsMatch(list);
}

TEST_F(ListViewTest, BuiltFromALayoutFile) {
    const char* layout = R"json({"root": {"name": "Leaderboard", "rect": {"size": [600, 1000]},
      "widgets": [{"type": "Image"}, {"type": "RectMask2D"}, {"type": "ScrollRect", "content": "Content"},
                  {"type": "ListView", "spacing": 5}],
      "children": [{"name": "Content"}]}})json";
    std::string error;
    GameObject* go = LayoutLoader::InstantiateFromText("UI/UI_Leaderboard", layout, canvas->transform(), &error);
    ASSERT_NE(go, nullptr) << error;
    auto* list = go->GetComponent<ListView>();
    list->SetDelegate(rows);
    list->ReloadData(0);
    EXPECT_EQ(list->spacing(), 5);
    // With the spacing, row i starts at 105 * i: row 9 at 945 is in view, row 10 at 1050 is not.
    EXPECT_EQ(list->VisibleIndices(), Range(0, 9));  // ten rows of 100 and their gaps start within 1000
    ExpectCellsMatch(list);
}

}  // namespace
}  // namespace engine
