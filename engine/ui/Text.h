#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A label. Rich text is off unless asked: text that comes from players or servers must show
// exactly as typed. With it on, <b>, <color=#rrggbb[aa]> and <size=n> are applied and any other
// markup is shown as it is.
class Text : public Graphic {
public:
    // One styled piece of a line.
    struct Run {
        std::string text;
        bool bold = false;
        Color color{1, 1, 1, 1};
        float size = 0;
    };

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    TextAlign alignment() const { return m_alignment; }
    void SetAlignment(TextAlign a) { m_alignment = a; }
    bool bold() const { return m_bold; }
    void SetBold(bool on) { m_bold = on; }
    bool wrap() const { return m_wrap; }
    void SetWrap(bool on) { m_wrap = on; }
    float outlineWidth() const { return m_outlineWidth; }
    const Color& outlineColor() const { return m_outlineColor; }
    // Width in canvas units; 0 draws none.
    void SetOutline(float width, const Color& color) {
        m_outlineWidth = width;
        m_outlineColor = color;
    }
    bool richText() const { return m_richText; }
    void SetRichText(bool on) { m_richText = on; }

    // "{0} of {1}" with the arguments as text; "{{" and "}}" give braces; a placeholder without an
    // argument stays as written.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatList(format, {ToText(args)...});
    }
    static std::string FormatList(std::string_view format, const std::vector<std::string>& args);
    // Lines of styled runs as rich text draws them.
    static std::vector<std::vector<Run>> ParseRichText(const std::string& text, const Run& base);

    void OnPaint(const UiPaint& paint) override;

private:
    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_integral_v<T>) {
            return IntegerText(static_cast<long long>(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            return NumberText(static_cast<double>(v), std::is_same_v<T, float>);
        } else {
            return std::string(std::string_view(v));
        }
    }
    static std::string IntegerText(long long v);
    static std::string NumberText(double v, bool single);

    std::string m_text;
    int m_fontSize = 32;
    TextAlign m_alignment = TextAlign::UpperLeft;
    bool m_bold = false;
    bool m_wrap = true;
    float m_outlineWidth = 0;
    Color m_outlineColor{0, 0, 0, 1};
    bool m_richText = false;
};

}  // namespace engine
