#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. Pressing it starts editing; typed text (Input::inputString) is added at
// the end and Backspace removes the last character; Return, or a press elsewhere, ends editing.
// The text shows through its Text with rich text forced off, since players type it.
class InputField : public Selectable {
public:
    // Called for each character about to be added, with the text so far and the index it would
    // take; returns the character to add, or '\0' to reject it. Characters are Unicode code
    // points.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t ch)>;

    const std::string& text() const { return m_text; }
    // Applies the filter and the limit; raises onValueChanged only when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In characters; 0 for no limit.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    Validator onValidateInput;
    UiEvent<const std::string&>& onValueChanged() { return m_onValueChanged; }
    UiEvent<const std::string&>& onEndEdit() { return m_onEndEdit; }

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    // Adds what passes the filter and the limit; true when anything was added.
    bool Append(std::u32string_view chars);
    void Notify();
    void UpdateLabel();

    std::string m_text;
    std::string m_notified;  // the text onValueChanged last reported
    int m_characterLimit = 0;
    UiEvent<const std::string&> m_onValueChanged;
    UiEvent<const std::string&> m_onEndEdit;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    bool m_focused = false;
};

}  // namespace engine
