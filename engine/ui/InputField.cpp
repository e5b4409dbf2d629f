/*
 * Keeps a line of UTF-8 text and edits it at its end while the field is focused. New text, whether
 * typed or set by code, is decoded to code points and passes through Append, which applies the
 * validator and the limit. Notify then reports a real change to listeners, and UpdateLabel copies
 * the state to the label and placeholder. Focus follows selection, and losing it raises the
 * end-edit event.
 */
#include "engine/ui/InputField.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Decodes UTF-8, dropping malformed bytes.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        // Keeps the lead byte's payload, and each following byte adds six bits: C3 A9 gives 3,
        // then 0xE9.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is still found.
        i += ok ? len : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

// Appends one to four bytes by the size of the code point; values from 0x110000 up append nothing.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int CountChars(const std::string& s) { return static_cast<int>(Decode(s).size()); }

void PopLastChar(std::string& s) {
    if (s.empty()) return;
    // Walks back over continuation bytes to the lead byte, so a character of several bytes is
    // removed whole.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) >> 6) == 0x2) --i;
    s.erase(i);
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

bool InputField::Append(std::u32string_view chars) {
    bool added = false;
    int count = CountChars(m_text);
    for (char32_t c : chars) {
        if (IsControl(c)) continue;  // one line: no newlines or tabs
        if (m_characterLimit > 0 && count >= m_characterLimit) break;
        if (onValidateInput) {
            // The validator sees characters accepted earlier in the same call. Its answer is
            // checked again, since it may return a control character.
            c = onValidateInput(m_text, count, c);
            if (c == 0 || IsControl(c)) continue;
        }
        Encode(c, m_text);
        ++count;
        added = true;
    }
    return added;
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    m_text.clear();
    Append(Decode(text));
    // Marks the text as already reported, so a later Notify does not announce it.
    m_notified = m_text;
    UpdateLabel();
}

void InputField::SetText(const std::string& text) {
    m_text.clear();
    Append(Decode(text));
    // Listeners run before the label is refreshed, so the label shows any text they put in its
    // place.
    Notify();
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    // Negative limits become 0, which means no limit.
    m_characterLimit = std::max(0, limit);
    if (m_characterLimit > 0 && CountChars(m_text) > m_characterLimit) {
        const std::u32string chars = Decode(m_text);
        m_text.clear();
        for (int i = 0; i < m_characterLimit; ++i) Encode(chars[static_cast<std::size_t>(i)], m_text);
        Notify();
        UpdateLabel();
    }
}

void InputField::Notify() {
    if (m_text == m_notified) return;
    // Recorded before the listeners run, so one that sets the same text again does not start
    // another round.
    m_notified = m_text;
    const std::string copy = m_text;  // a listener may change the text
    m_onValueChanged.Invoke(copy);
}

Text* InputField::textComponent() const { return m_textComponent.get(); }
Graphic* InputField::placeholder() const { return m_placeholder.get(); }

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = g;
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    m_focused = true;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that ends the edit again returns at the check above
    // and the event is raised once.
    m_focused = false;
    UpdateLabel();
    const std::string copy = m_text;
    m_onEndEdit.Invoke(copy);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    // A field that stops being interactable during an edit ends it before reading any input.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    bool changed = false;
    if (Input::GetKeyDown(KeyCode::Backspace) && !m_text.empty()) {
        PopLastChar(m_text);
        changed = true;
    }
    // Append stands left of the || so that typed text is added even when Backspace has already set
    // changed.
    if (const std::string& typed = Input::inputString(); !typed.empty()) changed = Append(Decode(typed)) || changed;
    if (changed) Notify();
    // Runs on each focused frame, changed or not, because the caret blinks with time.
    UpdateLabel();
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);  // deselecting ends the edit
        } else {
            // Reached when the field was activated without being the selected object.
            DeactivateInputField();
        }
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (Engine::Current().quitting()) {
        m_focused = false;  // nobody is left to hear the end of the edit
        return;
    }
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
        es->SetSelectedGameObject(nullptr);
    }
    // Covers a focused field that was not selected; if deselecting has already ended the edit,
    // this does nothing.
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Text* label = m_textComponent.get()) {
        label->SetRichText(false);
        // A blinking caret at the end while editing.
        const bool caret = m_focused && static_cast<int>(Time::unscaledTime() * 2) % 2 == 0;
        // The caret exists only in the label, never in m_text. It shows for the first half of each
        // second of unscaled time and hides for the second.
        label->SetText(caret ? m_text + "|" : m_text);
    }
    if (Graphic* p = m_placeholder.get()) p->SetEnabled(m_text.empty());
}

}  // namespace engine
