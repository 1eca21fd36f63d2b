#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// An XML element with everything under it, as a plain value that remembers where it was written.
// Every fault is thrown as a `SourceError` that names that place.
struct XmlNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    // The root element of a document; `file` is the name that errors give.
    static XmlNode Parse(std::string_view text, const std::string& file);
    // The root element of a shipped resource.
    static XmlNode Load(const std::string& resourcePath);

    // Null when absent.
    const std::string* FindAttribute(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return FindAttribute(attribute) != nullptr; }
    const std::string& Require(std::string_view attribute) const;

    // The fallback serves an absent attribute; one that is present must be well formed.
    std::string GetText(std::string_view attribute, std::string_view fallback = {}) const;
    int GetInt(std::string_view attribute, int fallback = 0) const;
    float GetFloat(std::string_view attribute, float fallback = 0) const;
    bool GetBool(std::string_view attribute, bool fallback = false) const;
    // Numbers parted by blanks or commas; empty when absent.
    std::vector<float> GetFloats(std::string_view attribute) const;

    // The first child of that name, or null.
    const XmlNode* FindChild(std::string_view childName) const;
    std::vector<const XmlNode*> ChildrenNamed(std::string_view childName) const;

    // Catches misspellings: fails on any attribute that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::string name;
    // The character data directly inside the element, with its blanks.
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<XmlNode> children;
    std::string file;
    int line = 0;
};

// Makes a text safe to write as character data or inside a double-quoted attribute.
std::string EscapeXml(std::string_view text);

}  // namespace tarnwick
