/*
 * Builds UI trees from JSON layouts and checks the result: objects, widgets and bound handlers, or
 * an error naming the node at fault. The test components play a dialog: the loader puts one on the
 * root by its registered name, hands it its properties, collects its handlers and lets it look up
 * widgets before its first Awake. A load gives back a complete tree, or returns null with an error
 * text and leaves no object behind. The last tests read files from a temporary resource root,
 * which they set and then put back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutHooks.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Counts Awake in both test components. SetUp resets it, so after nothing but failed loads it must
// still be 0.
int g_awakes = 0;

// A dialog's component as the game writes one.
class TestPopup : public Component, public LayoutHooks {
public:
    void ReadLayoutProperties(LayoutProperties& p) override { greeting = p.GetString("greeting", "none"); }
    void BindHandlers(LayoutBinder& b) override {
        b.Bind("OnButtonClose", this, &TestPopup::OnButtonClose);
        b.Bind("OnButtonStar", this, &TestPopup::OnButtonStar);
        b.Bind("OnToggleSound", this, &TestPopup::OnToggleSound);
        b.Bind("OnReviewChanged", this, &TestPopup::OnReviewChanged);
    }
    void OnLayoutLoaded(Layout& layout) override {
        close = layout.Find<Button>("BtnClose");
        title = layout.Find<Text>("Panel/Title");
        missing = layout.FindOptional<Button>("BtnNever");
    }
    void Awake() override {
        ++g_awakes;
        // Records whether OnLayoutLoaded had already run, which is what lets a dialog use its
        // widgets in Awake.
        awakeSawWidgets = close != nullptr && title != nullptr;
    }
    void OnButtonClose() { ++closes; }
    // The number comes from the layout, as in OnButtonStar(4), not from the button.
    void OnButtonStar(int star) { stars.push_back(star); }
    void OnToggleSound(bool on) { sound = on; }
    void OnReviewChanged(const std::string& s) { review = s; }

    std::string greeting;
    Button* close = nullptr;
    Text* title = nullptr;
    Button* missing = nullptr;
    bool awakeSawWidgets = false;
    int closes = 0;
    std::vector<int> stars;
    bool sound = false;
    std::string review;
};

// Wants a widget the layout may not have.
class NeedsClose : public Component, public LayoutHooks {
public:
    // The lookup itself is the check: with no BtnClose, or one without a Button, the load fails.
    void OnLayoutLoaded(Layout& layout) override { layout.Find<Button>("BtnClose"); }
    void Awake() override { ++g_awakes; }
};

// The component entry is an object when it carries properties; a bare type name works too. onClick
// takes one handler or a list. The Toggle and the InputField name nodes that are their own
// children, so those names can be resolved only once the children exist.
const char* kGood = R"json({
  "component": {"type": "TestPopup", "greeting": "hello"},
  "root": {
    "name": "Root",
    "rect": {"anchor": "Stretch", "size": [0, 0]},
    "children": [
      {"name": "Panel", "rect": {"size": [900, 1100], "pos": [0, 50]},
       "widgets": [{"type": "Image", "color": "#204060"}],
       "children": [
         {"name": "Title", "rect": {"anchor": "TopStretch", "pivot": [0.5, 1], "pos": [0, -20], "size": [-40, 120]},
          "widgets": [{"type": "Text", "text": "PAUSE", "fontSize": 72, "alignment": "MiddleCenter", "bold": true,
                       "outline": {"width": 3, "color": "#000000"}}]},
         {"name": "BtnClose", "rect": {"anchor": "TopRight", "pos": [-40, -40], "size": [120, 120]},
          "widgets": [{"type": "Image", "color": [1, 0.2, 0.2, 1]}, {"type": "Button", "onClick": "OnButtonClose"}]},
         {"name": "Star4", "rect": {"pos": [0, -200]},
          "widgets": [{"type": "Image"}, {"type": "Button", "onClick": ["OnButtonStar(4)", "OnButtonClose"]}]},
         {"name": "Sound", "rect": {"pos": [0, -350]},
          "widgets": [{"type": "Image"}, {"type": "Toggle", "isOn": false, "graphic": "Check", "onValueChanged": "OnToggleSound"}],
          "children": [{"name": "Check", "widgets": [{"type": "Image", "raycastTarget": false}]}]},
         {"name": "Review", "rect": {"pos": [0, -450], "size": [600, 80]},
          "widgets": [{"type": "Image"}, {"type": "InputField", "characterLimit": 5, "textComponent": "Text",
                                          "onValueChanged": "OnReviewChanged"}],
          "children": [{"name": "Text", "rect": {"anchor": "Stretch", "size": [0, 0]}, "widgets": [{"type": "Text"}]}]},
         {"name": "Hidden", "active": false}
       ]}
    ]
  }
})json";

class LayoutLoaderTest : public testing_support::UiTest {
protected:
    // The loader finds component types and sprites by name, so they are registered before a test
    // loads anything.
    void SetUp() override {
        LayoutRegistry::Register<TestPopup>("TestPopup");
        LayoutRegistry::Register<NeedsClose>("NeedsClose");
        Sprite::Register(Sprite::FromShapes("PanelRound", {100, 100}, {SpriteShape{}}));
        g_awakes = 0;
        canvas = MakeCanvas();
    }
    void TearDown() override {
        UiTest::TearDown();
        // The registries are reached through static calls and are not tied to one test, so the
        // names from SetUp are taken out again.
        LayoutRegistry::Unregister("TestPopup");
        LayoutRegistry::Unregister("NeedsClose");
        Sprite::Unregister("PanelRound");
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutLoaderTest, BuildsTheTreeBindsHandlersAndHandsTheWidgetsOver) {
    std::string error;
    GameObject* root = LayoutLoader::InstantiateFromText("UI/UI_Test", kGood, canvas->transform(), &error);
    ASSERT_NE(root, nullptr) << error;
    auto* popup = root->GetComponent<TestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->greeting, "hello");
    EXPECT_TRUE(popup->awakeSawWidgets);  // found before the first Awake
    EXPECT_EQ(popup->missing, nullptr);
    EXPECT_EQ(root->transform()->parent(), canvas->transform());
    EXPECT_EQ(popup->title->text(), "PAUSE");
    EXPECT_EQ(popup->title->fontSize(), 72);
    EXPECT_EQ(popup->title->outlineWidth(), 3);
    // Stretched across the 900 wide panel with a size of -40: 900 - 40 = 860.
    EXPECT_NEAR(popup->title->rectTransform()->rect().width, 860, 1e-3);
    auto* panelImage = root->transform()->Find("Panel")->gameObject()->GetComponent<Image>();
    EXPECT_NEAR(panelImage->color().g, 0x40 / 255.0f, 1e-5);
    EXPECT_FALSE(root->transform()->Find("Panel/Hidden")->gameObject()->activeSelf());

    // The close button's centre: panel top right (450, 600) from the panel centre, moved in 40.
    const glm::vec2 centre(540, 960 + 50);
    // The panel's half size is (450, 550). Less the inset of 40 and 60 for half the button, that
    // is (350, 450) from its centre, or (890, 1460) on the screen.
    Tap(centre + glm::vec2(450 - 40 - 60, 550 - 40 - 60));
    EXPECT_EQ(popup->closes, 1);
    // Star4 lists two handlers, so one tap records a 4 and adds a close as well.
    Tap(centre + glm::vec2(0, -200));
    EXPECT_EQ(popup->stars, std::vector<int>{4});
    EXPECT_EQ(popup->closes, 2);
    // Run-time listeners come and go; the file's stay.
    popup->close->onClick().RemoveAllListeners();
    popup->close->Press();
    EXPECT_EQ(popup->closes, 3);

    Tap(centre + glm::vec2(0, -350));
    EXPECT_TRUE(popup->sound);
    Tap(centre + glm::vec2(0, -450));
    // Seven letters against a limit of 5: the handler receives the text already cut.
    Type("abcdefg");
    EXPECT_EQ(popup->review, "abcde");
}

TEST_F(LayoutLoaderTest, BadFilesFailNamingTheNodeAndLeaveNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The failures come from different stages: the JSON itself, the keys and values of a node,
    // references to other nodes, handler names and their arguments, and the component's own
    // lookup. Node errors carry the path from the root, and an unknown handler is answered with
    // the names on offer.
    const Case cases[] = {
        {R"json({"root": {"name": "Root", "children": [{"name": "Panel", "children": [
            {"name": "BtnClose", "widgets": [{"type": "Buton"}]}]}]}})json",
         "UI/UI_Test: node 'Root/Panel/BtnClose': unknown widget type 'Buton'"},
        {R"json({"root": {"name": "Root", "children": [{"name": "Panel", "widgets": [{"type": "Image", "colr": "#fff"}]}]}})json",
         "UI/UI_Test: node 'Root/Panel': Image: unknown property 'colr'"},
        {R"json({"root": {"name": "Root", "rect": {"size": "big"}}})json", "UI/UI_Test: node 'Root': rect: 'size' must be [x, y]"},
        {R"json({"root": {"name": "Root", "rect": {"anchor": "Middle"}}})json", "node 'Root': rect: unknown anchor preset 'Middle'"},
        {R"json({"root": {"name": "Root", "widget": []}})json", "node 'Root': unknown key 'widget'"},
        {R"json({"root": {"name": "Root", "children": [{"widgets": []}]}})json", "node 'Root' child: a node needs a \"name\""},
        {R"json({"root": {"name": "Root", "widgets": [{"type": "Image", "sprite": "Nope"}]}})json",
         "node 'Root': Image: unknown sprite 'Nope'"},
        {R"json({"root": {"name": "Root", "widgets": [{"type": "Image", "color": "#12345"}]}})json", "node 'Root': Image: 'color' must be a colour"},
        {R"json({"root": {"name": "Root", "widgets": [{"type": "ScrollRect", "content": "Nope"}]}})json",
         "node 'Root': ScrollRect: content: no node 'Nope'"},
        {R"json({"component": "TestPopup", "root": {"name": "Root", "children": [{"name": "BtnClose",
            "widgets": [{"type": "Image"}, {"type": "Button", "onClick": "OnButtonClos"}]}]}})json",
         "node 'Root/BtnClose': Button.onClick: no handler 'OnButtonClos' (offered: OnButtonClose, OnButtonStar"},
        {R"json({"component": "TestPopup", "root": {"name": "Root", "children": [{"name": "Star",
            "widgets": [{"type": "Button", "onClick": "OnButtonStar"}]}]}})json",
         "node 'Root/Star': Button.onClick: handler 'OnButtonStar' takes a whole number; give it in the file"},
        {R"json({"component": "TestPopup", "root": {"name": "Root", "children": [{"name": "Star",
            "widgets": [{"type": "Button", "onClick": "OnButtonClose(2)"}]}]}})json",
         "handler 'OnButtonClose' takes no argument"},
        {R"json({"component": "NeedsClose", "root": {"name": "Root"}})json", "UI/UI_Test: NeedsClose on 'Root': widget 'BtnClose' not found"},
        {R"json({"component": "NeedsClose", "root": {"name": "Root", "children": [{"name": "BtnClose", "widgets": [{"type": "Image"}]}]}})json",
         "NeedsClose on 'Root': widget 'BtnClose' is not a Button"},
        {R"json({"component": "Popup", "root": {"name": "Root"}})json", "node 'Root': unknown component type 'Popup'"},
        {R"json({"component": {"type": "TestPopup", "greting": "x"}, "root": {"name": "Root"}})json",
         "node 'Root': TestPopup: unknown property 'greting'"},
        {R"json({"root": {"name": "Root",)json", "UI/UI_Test: not valid JSON"},
        {R"json({"rooot": {}})json", "UI/UI_Test: unknown key 'rooot'"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message logged by an earlier one can't satisfy the
        // check.
        LogCapture log;
        std::string error;
        EXPECT_EQ(LayoutLoader::InstantiateFromText("UI/UI_Test", c.text, canvas->transform(), &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        // In the NeedsClose cases the nodes already exist when the lookup fails, so the loader has
        // to take them down again.
        EXPECT_EQ(canvas->transform()->childCount(), 0) << c.text;
        EXPECT_EQ(FindGameObject("Root"), nullptr);
    }
    // NeedsClose fails in OnLayoutLoaded, so Awake has to wait until that has succeeded.
    EXPECT_EQ(g_awakes, 0);  // no half-built layout ever woke up
}

TEST_F(LayoutLoaderTest, LoadsLayoutFilesByPath) {
    const std::filesystem::path saved = Resources::Root();
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ostrivo_ui_layouts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "UI");
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before the load reads it.
    std::ofstream(dir / "UI" / "UI_Popup_Test.json") << R"json({"root": {"name": "UI_Popup_Test", "active": false,
        "widgets": [{"type": "Image", "sprite": "PanelRound", "nativeSize": true}]}})json";
    Resources::SetRoot(dir);
    GameObject* go = LayoutLoader::Instantiate("UI/UI_Popup_Test", canvas->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->activeSelf());  // a dialog made hidden stays hidden
    // nativeSize takes the size from the PanelRound sprite, which SetUp registers as 100 x 100.
    EXPECT_EQ(static_cast<RectTransform*>(go->transform())->sizeDelta(), glm::vec2(100, 100));
    EXPECT_TRUE(LayoutLoader::Exists("UI/UI_Popup_Test"));
    EXPECT_FALSE(LayoutLoader::Exists("UI/UI_Popup_None"));
    std::string error;
    EXPECT_EQ(LayoutLoader::Instantiate("UI/UI_Popup_None", nullptr, &error), nullptr);
    EXPECT_EQ(error, "UI/UI_Popup_None: no layout file (resources/UI/UI_Popup_None.json)");
    // A path outside UI is refused for its form, with another message than a missing file gets.
    EXPECT_EQ(LayoutLoader::Instantiate("Database/Achievement", nullptr, &error), nullptr);
    EXPECT_NE(error.find("not a layout path"), std::string::npos);
    // Resolved, this would lead to the file that has just loaded; the path is refused all the
    // same, by Instantiate and Exists alike.
    EXPECT_EQ(LayoutLoader::Instantiate("UI/../UI/UI_Popup_Test", nullptr, &error), nullptr);
    EXPECT_FALSE(LayoutLoader::Exists("UI/../UI/UI_Popup_Test"));
    Resources::SetRoot(saved);
    std::filesystem::remove_all(dir);
}

TEST_F(LayoutLoaderTest, AFileChangedOnDiskIsReadAgain) {
    // Parsed files are kept, read ahead too; a kept one must never hide what the file says now.
    const std::filesystem::path saved = Resources::Root();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ostrivo_ui_changed_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "UI");
    const std::filesystem::path file = dir / "UI" / "UI_Popup_Changing.json";
    const auto base = std::filesystem::file_time_type::clock::now();
    int writes = 0;
    // The times run base + 1 second, base + 2 and so on, so a kept copy can be told from the file
    // by time alone.
    auto write = [&](const std::string& text) {
        std::ofstream(file, std::ios::trunc) << text;
        // A new time for each version even on a coarse clock.
        std::filesystem::last_write_time(file, base + std::chrono::seconds(++writes));
    };
    write(R"({"root": {"name": "First"}})");
    Resources::SetRoot(dir);
    // Comes after the first write, so there is a file to read ahead before the steps begin.
    LayoutLoader::ReadAhead();
    struct Step {
        const char* text;
        const char* name;   // the root's name, or null when the load fails
        const char* error;  // part of the message then
    };
    // A null text loads without writing. Second and Third! have six letters each, so the file size
    // can't give the change away. The broken version must fail rather than fall back on Third!,
    // and must not stop Fourth from loading.
    const Step steps[] = {
        {nullptr, "First", nullptr},  // as first written
        {nullptr, "First", nullptr},  // again, from what was kept
        {R"({"root": {"name": "Second"}})", "Second", nullptr},
        {R"({"root": {"name": "Third!"}})", "Third!", nullptr},  // the same size as the last one
        {R"({"root": )", nullptr, "not valid JSON"},
        {R"({"root": {"name": "Fourth"}})", "Fourth", nullptr},
    };
    for (const Step& step : steps) {
        if (step.text) write(step.text);
        std::string error;
        GameObject* go = LayoutLoader::Instantiate("UI/UI_Popup_Changing", canvas->transform(), &error);
        if (step.name) {
            ASSERT_NE(go, nullptr) << error;
            EXPECT_EQ(go->name(), step.name);
            DestroyImmediate(go);
        } else {
            EXPECT_EQ(go, nullptr);
            EXPECT_NE(error.find(step.error), std::string::npos) << error;
        }
    }
    Resources::SetRoot(saved);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
