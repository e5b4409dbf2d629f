/*
 * Types into an input field through the fixture's keyboard and pointer helpers and checks the text
 * it keeps and the events it raises. The field takes typed text only while focused, which a tap on
 * it brings about. That text then passes the validation hook and the character limit. Listeners
 * added in SetUp record the changes and the ends of edits in the order they come.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class InputFieldTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        Image* bg = ImageBox("Review", canvas->transform(), {0, 0}, {600, 100});
        field = bg->gameObject()->AddComponent<InputField>();
        label = Rect("Text", bg->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
        placeholder = Rect("Placeholder", bg->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0})
                          ->gameObject()
                          ->AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        ImageBox("Elsewhere", canvas->transform(), {0, 500}, {100, 100});
        field->onValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit().AddListener([this](const std::string& s) { ends.push_back(s); });
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
    const glm::vec2 at{540, 960};
};

TEST_F(InputFieldTest, TypedTextPassesTheFilterAndTheLimit) {
    // Digits only, and at most four of them.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c >= '0' && c <= '9' ? c : 0; };
    field->SetCharacterLimit(4);
    Type("12");  // not focused yet: ignored
    EXPECT_EQ(field->text(), "");
    Tap(at);
    ASSERT_TRUE(field->isFocused());
    Type("1a2");
    Type("b345");
    EXPECT_EQ(field->text(), "1234");
    // One event per Type call that changed the text, not one per character: 1a2 gives 12, then b
    // is filtered out, 3 and 4 fit, and 5 is over the limit.
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "1234"}));
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "123");
    EXPECT_FALSE(placeholder->enabled());
}

TEST_F(InputFieldTest, LimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(3);
    Tap(at);
    Type("Đẹp trai");
    // Three characters but six bytes in UTF-8 (2 + 3 + 1), so a limit on bytes would have cut the
    // word short.
    EXPECT_EQ(field->text(), "Đẹp");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Đẹ");
    // The index handed to the filter counts characters too.
    std::vector<int> indexes;
    field->onValidateInput = [&](const std::string&, int index, char32_t c) -> char32_t {
        indexes.push_back(index);
        return c;
    };
    Type("ư");
    // Two characters come before the new one; counted in bytes the index would be 5.
    EXPECT_EQ(indexes, std::vector<int>{2});
}

TEST_F(InputFieldTest, ChangeEventOnlyForAChangedText) {
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == '!' ? 0 : c; };
    Tap(at);
    Key(KeyCode::Backspace);  // nothing to remove
    Type("!");                // rejected
    EXPECT_TRUE(changes.empty());
    Type("hi");
    field->SetText("hi");  // the same again
    field->SetText("hi!");  // filtered down to the same
    EXPECT_EQ(changes, std::vector<std::string>{"hi"});
    field->SetTextWithoutNotify("yo");
    // The silent setter has already stored yo, so this is no change and raises nothing either.
    field->SetText("yo");
    EXPECT_EQ(changes, std::vector<std::string>{"hi"});
    field->SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"hi", ""}));
    // The edit has not ended here: the placeholder follows the empty text, not the focus.
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_FALSE(label->richText());
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Tap(at);
    Type("ok");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"ok"});
    Type("more");  // not focused: ignored
    EXPECT_EQ(field->text(), "ok");

    Tap(at);
    EXPECT_TRUE(field->isFocused());
    Tap({540, 1460});
    EXPECT_FALSE(field->isFocused());
    // The second edit changed nothing, and its end is still reported.
    EXPECT_EQ(ends, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(label->text(), "ok");
    // Markup typed by a player stays literal.
    Tap(at);
    Type("<b>");
    EXPECT_EQ(field->text(), "ok<b>");
}

}  // namespace
}  // namespace engine
