/*
 * Turns TMX text into a TmxMap, or into one error string that starts with the source name.
 * ReadFile loads the bytes and ReadString takes them directly; both go through Read, which parses
 * the XML, checks the root element and hands it to a Parser. The Parser walks down from map to
 * layers to objects, and its readers return false as soon as Fail has stored a message, so callers
 * only pass the false upward. A half-filled map is dropped in that case.
 */
#include "engine/tmx/TmxReader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

// Carries the first problem found out of the nested readers.
struct ParseError {
    std::string message;
};

// Strips spaces, tabs and line breaks from both ends by narrowing the view; nothing is copied, so
// the result lives only as long as the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Accepts a whole number with optional surrounding whitespace. On false, `out` may already have
// been written: "12px" stores 12 and then fails the end check.
bool ParseInt(std::string_view text, int& out) {
    std::string_view s = Trim(text);
    // std::from_chars rejects a leading '+', so it is dropped here. A lone "+" is kept and fails
    // in the conversion.
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both halves are needed: the error code catches overflow and text without digits, the end
    // pointer catches trailing characters.
    return ec == std::errc() && end == s.data() + s.size();
}

// Goes through double and then narrows, so two range checks are needed. from_chars also
// understands "inf" and "nan", which the first isfinite refuses; a value such as 1e39 fits a
// double but turns infinite as a float and is refused by the second.
bool ParseFloat(std::string_view text, float& out) {
    std::string_view s = Trim(text);
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = static_cast<float>(value);
    return std::isfinite(out);
}

// One Parser serves one document: it keeps the source name for messages and the error that stopped
// the reading. It holds the name as a view, so the name's storage must outlive it.
class Parser {
public:
    explicit Parser(std::string_view name) : m_name(name) {}

    bool ReadMap(const pugi::xml_node& node, TmxMap& map) {
        map.SourceName = std::string(m_name);
        std::string orientation;
        if (!RequireText(node, "orientation", "map", orientation)) return false;
        if (orientation != "orthogonal") {
            return Fail("orientation '" + orientation + "' is not supported; only orthogonal maps can be read");
        }
        // The sizes must be read before the layers, because ReadObject divides by TileWidth and
        // TileHeight. Requiring them to be positive is what rules out a division by zero there.
        if (!RequirePositive(node, "width", "map", map.Width)) return false;
        if (!RequirePositive(node, "height", "map", map.Height)) return false;
        if (!RequirePositive(node, "tilewidth", "map", map.TileWidth)) return false;
        if (!RequirePositive(node, "tileheight", "map", map.TileHeight)) return false;
        // A missing 'infinite' attribute counts as a finite map; when present, only the exact text
        // "0" passes.
        if (pugi::xml_attribute infinite = node.attribute("infinite")) {
            if (std::string_view(infinite.value()) != "0") return Fail("infinite maps are not supported (map attribute 'infinite' is not 0)");
        }
        if (!ReadProperties(node, map.Properties, "the map")) return false;
        return ReadLayers(node, map);
    }

    const std::string& Error() const { return m_error; }

private:
    // Returns false so that a reader can store the message and stop in one statement.
    bool Fail(const std::string& what) {
        m_error = std::string(m_name) + ": " + what;
        return false;
    }

    // Only a missing attribute is an error here. One that is present but empty passes with an
    // empty string, and the caller's own check has to judge it.
    bool RequireText(const pugi::xml_node& node, const char* attribute, const std::string& owner, std::string& out) {
        pugi::xml_attribute a = node.attribute(attribute);
        if (!a) return Fail(owner + " attribute '" + attribute + "' is missing");
        out = a.value();
        return true;
    }

    bool RequirePositive(const pugi::xml_node& node, const char* attribute, const std::string& owner, int& out) {
        std::string text;
        if (!RequireText(node, attribute, owner, text)) return false;
        if (!ParseInt(text, out) || out <= 0) {
            return Fail(owner + " attribute '" + attribute + "' is not a positive whole number: '" + text + "'");
        }
        return true;
    }

    // An optional attribute that is missing gives 0, but one that is present must parse even when
    // optional: width="" is an error, not 0.
    bool ReadNumber(const pugi::xml_node& node, const char* attribute, bool required, const std::string& owner, float& out) {
        pugi::xml_attribute a = node.attribute(attribute);
        if (!a) {
            if (required) return Fail(owner + " attribute '" + attribute + "' is missing");
            out = 0.0f;
            return true;
        }
        if (!ParseFloat(a.value(), out)) {
            return Fail(owner + " attribute '" + attribute + "' is not a number: '" + a.value() + "'");
        }
        return true;
    }

    // `ownerName` is used for the message only. An owner without a properties element is fine and
    // adds nothing.
    bool ReadProperties(const pugi::xml_node& owner, TmxProperties& out, const std::string& ownerName) {
        for (pugi::xml_node list : owner.children("properties")) {
            for (pugi::xml_node property : list.children("property")) {
                pugi::xml_attribute name = property.attribute("name");
                if (!name) return Fail("a property of " + ownerName + " has no 'name' attribute");
                // A property without a 'type' is a string in TMX.
                std::string type = property.attribute("type") ? property.attribute("type").value() : "string";
                // Multi-line strings are stored as the element's text instead of a value.
                pugi::xml_attribute value = property.attribute("value");
                out.Add(name.value(), std::move(type), value ? value.value() : property.text().get());
            }
        }
        return true;
    }

    // Visits children in document order and descends into groups, so object layers at any depth
    // end up in the one flat list map.ObjectGroups. The group element's own name and properties
    // are not recorded.
    bool ReadLayers(const pugi::xml_node& parent, TmxMap& map) {
        for (pugi::xml_node child : parent.children()) {
            std::string_view tag = child.name();
            if (tag == "objectgroup") {
                if (!ReadObjectGroup(child, map)) return false;
            } else if (tag == "group") {
                if (!ReadLayers(child, map)) return false;
            }
            // Tile and image layers carry nothing the game reads.
        }
        return true;
    }

    bool ReadObjectGroup(const pugi::xml_node& node, TmxMap& map) {
        TmxObjectGroup group;
        group.Name = node.attribute("name").value();
        // The id is optional; without it group.Id keeps its default. When present it must be a
        // whole number.
        if (pugi::xml_attribute id = node.attribute("id"); id && !ParseInt(id.value(), group.Id)) {
            return Fail("object layer '" + group.Name + "' has an 'id' that is not a whole number: '" + id.value() + "'");
        }
        const std::string layerName = "object layer '" + group.Name + "'";
        if (!ReadProperties(node, group.Properties, layerName)) return false;
        for (pugi::xml_node objectNode : node.children("object")) {
            TmxObject object;
            if (!ReadObject(objectNode, layerName, map, object)) return false;
            group.Objects.push_back(std::move(object));
        }
        // Added only once its objects have been read, so a failing layer never enters the list.
        map.ObjectGroups.push_back(std::move(group));
        return true;
    }

    // Fills `object` from one element. `map` is read for its tile size only and must already have
    // it.
    bool ReadObject(const pugi::xml_node& node, const std::string& layerName, const TmxMap& map, TmxObject& object) {
        std::string owner = "an object of " + layerName;
        pugi::xml_attribute id = node.attribute("id");
        if (!id) return Fail(owner + " has no 'id' attribute");
        if (!ParseInt(id.value(), object.Id)) return Fail(owner + " has an 'id' that is not a whole number: '" + id.value() + "'");
        // From here on messages can name the object by its id, which is why the id is read first.
        owner = "object " + std::to_string(object.Id) + " of " + layerName;
        // Refused before the coordinates are read, since a template instance may leave attributes
        // to its template and would otherwise be reported as merely lacking them.
        if (pugi::xml_attribute templ = node.attribute("template")) {
            return Fail(owner + " uses the template '" + templ.value() + "'; templates are not supported");
        }
        object.Name = node.attribute("name").value();
        // 'type' wins when it is present, even if empty; otherwise 'class' is used, and with
        // neither the type is an empty string.
        object.Type = node.attribute("type") ? node.attribute("type").value() : node.attribute("class").value();
        float x = 0, y = 0, width = 0, height = 0;
        if (!ReadNumber(node, "x", true, owner, x)) return false;
        if (!ReadNumber(node, "y", true, owner, y)) return false;
        if (!ReadNumber(node, "width", false, owner, width)) return false;
        if (!ReadNumber(node, "height", false, owner, height)) return false;
        if (!ReadNumber(node, "rotation", false, owner, object.Rotation)) return false;
        // Converts pixels to tiles, each axis by its own tile size: with 16-pixel-wide tiles, x =
        // 48 becomes 3 and width = 8 becomes 0.5. The rotation is stored as written.
        object.Bounds = {x / static_cast<float>(map.TileWidth), y / static_cast<float>(map.TileHeight),
                         width / static_cast<float>(map.TileWidth), height / static_cast<float>(map.TileHeight)};
        return ReadProperties(node, object.Properties, owner);
    }

    std::string_view m_name;
    std::string m_error;
};

// pugixml reports a byte offset; designers look for a line.
std::string LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    std::size_t line = 1, column = 1;
    // A negative offset counts as 0 and one past the end stops at the end, so the loop stays
    // inside the text.
    const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The XML document owns the names and values read from it and is destroyed on return, so nothing
// stored in the map may be a pointer or view into it.
TmxReadResult Read(std::string_view text, std::string_view name) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        return TmxReadResult::Failure(std::string(name) + ":" + LineAndColumn(text, parsed.offset) +
                                      ": malformed XML: " + parsed.description());
    }
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "map") {
        return TmxReadResult::Failure(std::string(name) + ": not a TMX map (the root element is '" + root.name() +
                                      "', not 'map')");
    }
    TmxMap map;
    Parser parser(name);
    if (!parser.ReadMap(root, map)) return TmxReadResult::Failure(parser.Error());
    return TmxReadResult::Success(std::move(map));
}

}  // namespace

TmxReadResult TmxReader::ReadString(std::string_view text, std::string_view name) {
    // Turns standard exceptions, such as a failed allocation, into an ordinary failure result.
    try {
        return Read(text, name);
    } catch (const std::exception& e) {
        return TmxReadResult::Failure(std::string(name) + ": could not be read: " + e.what());
    }
}

TmxReadResult TmxReader::ReadFile(const std::string& path) {
    try {
        // Binary mode keeps the bytes as they are on disk, so the line and column of an XML error
        // refer to the real file content.
        std::ifstream file(path, std::ios::binary);
        if (!file) return TmxReadResult::Failure(path + ": cannot open the file: " + std::strerror(errno));
        std::ostringstream content;
        content << file.rdbuf();
        if (file.bad()) return TmxReadResult::Failure(path + ": cannot read the file");
        // The temporary string lives until Read has returned, long enough for the views taken of
        // it. An empty file also gets here and is reported as malformed XML.
        return Read(content.str(), path);
    } catch (const std::exception& e) {
        return TmxReadResult::Failure(path + ": could not be read: " + e.what());
    }
}

}  // namespace engine
