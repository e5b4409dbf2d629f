/*
 * Turns a label's string into painter calls and builds strings from formats and arguments. OnPaint
 * hands plain text to the painter in one call. Rich text goes through ParseRichText, which cuts it
 * into lines of styled runs; OnPaint then measures each run and places it itself, using the two
 * alignment factors. FormatList works apart from painting: the header's Format turns arguments
 * into strings through IntegerText and NumberText and passes them on. The parsing helpers report
 * failure instead of throwing, so malformed markup or placeholders stay in the output as literal
 * text.
 */
#include "engine/ui/Text.h"

#include <charconv>
#include <cstdlib>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Gives -1 for a character that is no hex digit, which ParseHexColor checks before using either
// half of a byte.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts '#' with six or eight hex digits and writes out only on success. With six digits the
// loop stops after three pairs, so alpha keeps its initial 1: "#ff8000" gives 1, 128/255 (about
// 0.5), 0 and 1.
bool ParseHexColor(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool ParseSize(std::string_view s, float& out) {
    if (s.empty() || s.size() > 4) return false;
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be digits, so "12px" fails because parsing stops before the end. With
    // the four-character limit above, the accepted sizes are 1 to 9999.
    if (ec != std::errc() || p != s.data() + s.size() || v <= 0) return false;
    out = static_cast<float>(v);
    return true;
}

// Share of the free width that goes to the left of a line. With a box 200 wide and a line of 80,
// the factors 0, 0.5 and 1 shift it by 0, 60 and 120. VerticalFactor does the same for the space
// above the text.
float HorizontalFactor(TextAlign a) {
    switch (a) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            return 0.5f;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0;
    }
}

float VerticalFactor(TextAlign a) {
    switch (a) {
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight:
            return 0.5f;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

std::string Text::IntegerText(long long v) { return std::to_string(v); }

std::string Text::NumberText(double v, bool single) {
    char buf[64];
    // A float is narrowed back before printing, because to_chars writes the shortest text that
    // reads back to the same value of its type: 0.1f gives "0.1", while its double value would
    // give a long tail of digits.
    const auto res = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v)) : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string Text::FormatList(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::size_t index = 0;
                const char* first = format.data() + i + 1;
                const char* last = format.data() + close;
                const auto [p, ec] = std::from_chars(first, last, index);
                // The braces must hold just an index that has an argument. "{}", "{x}", "{0:x}" or
                // "{5}" with two arguments fall through, and the brace is copied like any other
                // character. Inserted arguments go straight to the output and are not scanned for
                // braces.
                if (ec == std::errc() && p == last && first != last && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// Keeps one stack per property, so tags may close in any order: in "<b>A<size=40>B</b>C</size>", C
// is no longer bold but still has size 40. The stacks are not reset at a newline, so a style
// carries on to the next line. A blank line yields an entry without runs, and empty text yields
// one such line.
std::vector<std::vector<Text::Run>> Text::ParseRichText(const std::string& text, const Run& base) {
    std::vector<std::vector<Run>> lines(1);
    std::vector<bool> bolds;
    std::vector<Color> colors;
    std::vector<float> sizes;
    Run current = base;
    // Must run before a style changes or a line ends, since the collected text belongs to the
    // style and line in force until then.
    auto flush = [&] {
        if (!current.text.empty()) lines.back().push_back(current);
        current.text.clear();
    };
    // Each property comes from the top of its stack, or from base once that stack is empty, so
    // closing a tag brings back the enclosing style.
    auto restyle = [&] {
        current.bold = bolds.empty() ? base.bold : bolds.back();
        current.color = colors.empty() ? base.color : colors.back();
        current.size = sizes.empty() ? base.size : sizes.back();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (c == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, close - i - 1);
                bool known = true;
                Color col;
                float size = 0;
                if (tag == "b") {
                    flush();
                    bolds.push_back(true);
                } else if (tag == "/b" && !bolds.empty()) {
                    flush();
                    bolds.pop_back();
                } else if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), col)) {
                    flush();
                    colors.push_back(col);
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else if (tag.starts_with("size=") && ParseSize(tag.substr(5), size)) {
                    flush();
                    sizes.push_back(size);
                } else if (tag == "/size" && !sizes.empty()) {
                    flush();
                    sizes.pop_back();
                } else {
                    // A closing tag with nothing open and a bad color or size end here too. Only
                    // the '<' is then taken as text and scanning resumes right after it, so in
                    // "<x<b>" the "<x" is shown and the "<b>" still applies.
                    known = false;
                }
                if (known) {
                    restyle();
                    i = close + 1;
                    continue;
                }
            }
        }
        current.text += c;
        ++i;
    }
    flush();
    return lines;
}

void Text::OnPaint(const UiPaint& paint) {
    RectTransform* rt = rectTransform();
    if (!rt || m_text.empty()) return;
    const Color color = EffectiveColor(paint.alpha);
    if (color.a <= 0) return;
    const float ppu = paint.PixelsPerUnit();
    TextStyle style;
    style.size = static_cast<float>(m_fontSize) * ppu;
    style.color = color;
    style.align = m_alignment;
    style.bold = m_bold;
    style.wrap = m_wrap;
    style.outlineWidth = m_outlineWidth * ppu;
    style.outlineColor = m_outlineColor;
    // The outline fades together with the text.
    style.outlineColor.a *= color.a;
    const PixelRect box = paint.Box(rt->rect());
    if (!m_richText || m_text.find('<') == std::string::npos) {
        paint.painter.Text(m_text, box, style);
        return;
    }
    // Run sizes stay in canvas units, like the numbers in size tags; they are multiplied by ppu
    // only when the runs are measured.
    const Run base{{}, m_bold, m_color, static_cast<float>(m_fontSize)};
    const auto lines = ParseRichText(m_text, base);
    // One run in the label's own style needs no layout by hand, and the single painter call keeps
    // the label's wrap setting, which the layout below turns off for its runs.
    if (lines.size() == 1 && lines[0].size() == 1 && lines[0][0].bold == m_bold && lines[0][0].color == m_color &&
        lines[0][0].size == base.size) {
        paint.painter.Text(lines[0][0].text, box, style);  // only unknown markup: shown as is
        return;
    }
    // Runs laid out by hand: measured, then placed by the alignment, one painter call each.
    struct Placed {
        // Points into lines, which must stay alive and unchanged until the last painter call.
        const Run* run;
        TextStyle style;
        glm::vec2 size;
    };
    std::vector<std::vector<Placed>> placed;
    std::vector<glm::vec2> lineSizes;
    float total = 0;
    for (const auto& line : lines) {
        placed.emplace_back();
        // Starting from the label's own font size gives a blank line its height; a line of smaller
        // runs does not shrink below it either.
        glm::vec2 ls(0, style.size);
        for (const Run& r : line) {
            TextStyle s = style;
            s.size = r.size * ppu;
            s.bold = r.bold;
            Color c = r.color * m_tint;
            c.a *= paint.alpha;
            s.color = c;
            s.align = TextAlign::MiddleLeft;
            s.wrap = false;
            const glm::vec2 size = paint.painter.MeasureText(r.text, s);
            placed.back().push_back({&r, s, size});
            ls.x += size.x;
            ls.y = std::max(ls.y, size.y);
        }
        lineSizes.push_back(ls);
        total += ls.y;
    }
    // Text taller than the box gives a negative remainder: with a height of 50 and a total of 80,
    // middle alignment starts 15 above the box.
    float y = box.y + (box.h - total) * VerticalFactor(m_alignment);
    for (std::size_t l = 0; l < placed.size(); ++l) {
        float x = box.x + (box.w - lineSizes[l].x) * HorizontalFactor(m_alignment);
        for (const Placed& p : placed[l]) {
            paint.painter.Text(p.run->text, {x, y + (lineSizes[l].y - p.size.y) * 0.5f, p.size.x, p.size.y}, p.style);
            x += p.size.x;
        }
        y += lineSizes[l].y;
    }
}

}  // namespace engine
