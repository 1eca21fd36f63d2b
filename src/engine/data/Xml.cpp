/*
 * Turns XML text into a tree of plain `XmlNode` values and reads typed attributes from it. `Parse`
 * lets pugixml build its document, then `TreeCopier` copies that recursively, stamping each node
 * with its file and line, so nothing in the result depends on pugixml. The getters look attributes
 * up through `FindAttribute` and report bad values through `Fail`, which adds the stamped place.
 * `EscapeXml` serves the opposite direction, when text is written out.
 */
#include "engine/data/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Text.h"
#include "engine/data/Resources.h"
#include "engine/data/SourceError.h"

namespace tarnwick {
namespace {

// Copies a parsed document into plain nodes. It meets the elements in the order of the text, so one
// pass counts the lines.
class TreeCopier {
public:
    // Only a reference to the file name is kept, so the string must outlive the copier.
    TreeCopier(std::string_view text, const std::string& file) : _text(text), _file(file) {}

    // The position never moves back, so offsets must be asked for in rising order; an earlier
    // offset would get the line already reached. The bound by the text size keeps an offset past
    // the end from reading outside it.
    int LineAt(ptrdiff_t offset) {
        for (; _position < std::min(offset, std::ssize(_text)); ++_position) {
            if (_text[static_cast<size_t>(_position)] == '\n') ++_line;
        }
        return _line;
    }

    XmlNode Copy(pugi::xml_node element) {
        XmlNode node;
        node.name = element.name();
        node.file = _file;
        // Taken before the children are copied, because they move the line counter past this
        // element's start.
        node.line = LineAt(element.offset_debug());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // pugixml accepts repeated attributes, so they are caught here, against those copied
            // so far.
            if (node.Has(attribute.name())) {
                node.Fail(Format("\"{}\" is given twice", attribute.name()));
            }
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Copy(child));
            } else {
                // The parse options drop comments and processing instructions, so what arrives
                // here is character data or CDATA. Pieces around child elements are run together:
                // "a<b/>c" gives "ac".
                node.text += child.value();
            }
        }
        return node;
    }

private:
    std::string_view _text;
    const std::string& _file;
    ptrdiff_t _position = 0;
    int _line = 1;
};

// Unwraps a parsed number or fails with the attribute's raw text. For an attribute that holds a
// list, the message quotes the whole list and not just the bad item.
template <class Number>
Number Checked(const XmlNode& node, std::string_view attribute, std::optional<Number> number) {
    if (number) return *number;
    node.Fail(Format("{0}=\"{1}\" is not a {2}number", attribute, node.Require(attribute),
                     std::is_integral_v<Number> ? "whole " : ""));
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view text, const std::string& file) {
    pugi::xml_document document;
    // By default pugixml drops text made only of blanks. The extra flag keeps it where it is the
    // element's sole content, so <a> </a> has the text " " while indentation between elements
    // still vanishes.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    TreeCopier copier(text, file);
    // Must come before any copying: the copier is still at the start and can count forward to the
    // offset of the error.
    if (!result) throw SourceError(file, copier.LineAt(result.offset), result.description());
    XmlNode root = copier.Copy(document.document_element());
    // The root's offset range has been passed by now, so the same copier can go on counting to the
    // extra element.
    if (const pugi::xml_node extra = document.document_element().next_sibling()) {
        throw SourceError(file, copier.LineAt(extra.offset_debug()), "a second root element");
    }
    return root;
}

XmlNode XmlNode::Load(const std::string& resourcePath) {
    const std::optional<std::string> text = Resources::ReadText(resourcePath);
    if (!text) throw SourceError(resourcePath, 0, "no such resource");
    return Parse(*text, resourcePath);
}

// The pointer leads into `attributes` and holds only as long as that vector is left unchanged.
const std::string* XmlNode::FindAttribute(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlNode::Require(std::string_view attribute) const {
    if (const std::string* value = FindAttribute(attribute)) return *value;
    Fail(Format("<{}> needs the attribute \"{}\"", name, attribute));
}

std::string XmlNode::GetText(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = FindAttribute(attribute);
    return value ? *value : std::string(fallback);
}

int XmlNode::GetInt(std::string_view attribute, int fallback) const {
    const std::string* value = FindAttribute(attribute);
    return value ? Checked(*this, attribute, TryParseInt(*value)) : fallback;
}

float XmlNode::GetFloat(std::string_view attribute, float fallback) const {
    const std::string* value = FindAttribute(attribute);
    return value ? Checked(*this, attribute, TryParseFloat(*value)) : fallback;
}

bool XmlNode::GetBool(std::string_view attribute, bool fallback) const {
    const std::string* value = FindAttribute(attribute);
    if (!value) return fallback;
    // The comparison is exact, so "True" or "yes" is a fault and does not fall back.
    if (*value == "true" || *value == "1") return true;
    if (*value == "false" || *value == "0") return false;
    Fail(Format("{}=\"{}\" is neither true nor false", attribute, *value));
}

std::vector<float> XmlNode::GetFloats(std::string_view attribute) const {
    std::vector<float> numbers;
    if (const std::string* value = FindAttribute(attribute)) {
        // Commas become blanks first, so one split handles "1,2", "1 2" and "1, 2" alike.
        for (const std::string& item : Text::Words(Text::Replace(*value, ",", " "))) {
            numbers.push_back(Checked(*this, attribute, TryParseFloat(item)));
        }
    }
    return numbers;
}

const XmlNode* XmlNode::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlNode::name);
    return found == children.end() ? nullptr : &*found;
}

// The pointers lead into `children`, in document order; they dangle once this node is destroyed or
// its children are changed.
std::vector<const XmlNode*> XmlNode::ChildrenNamed(std::string_view childName) const {
    std::vector<const XmlNode*> named;
    for (const XmlNode& child : children) {
        if (child.name == childName) named.push_back(&child);
    }
    return named;
}

void XmlNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) == known.end()) {
            Fail(Format("<{}> has no attribute \"{}\"", name, attribute.name));
        }
    }
}

void XmlNode::Fail(const std::string& message) const { throw SourceError(file, line, message); }

// Works one character at a time, so the ampersands it writes are not escaped again.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            // Line breaks and tabs become character references because an XML parser turns raw
            // ones inside an attribute into spaces.
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            case '\t': escaped += "&#9;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace tarnwick
