/*
 * Checks that XML text and attributes come through unchanged and that errors point to their place.
 * Both the parser and the typed getters report a SourceError with file and line, so a node must
 * remember its line after parsing.
 */
#include "engine/data/Xml.h"

#include <gtest/gtest.h>

#include "engine/data/SourceError.h"

namespace tarnwick {
namespace {

TEST(XmlTest, ReadsAttributesAndKeepsTextWhole) {
    // A bare line break in an attribute is read as a space, so EscapeXml has to encode it for the
    // value to survive.
    const std::string awkward = " a<b> & \"c\"\n";
    const XmlNode root = XmlNode::Parse("<a size='1.5, -2'><b original=\"" + EscapeXml(awkward) +
                                            "\">" + EscapeXml(awkward) + "</b><c> </c></a>",
                                        "a.xml");
    EXPECT_EQ(root.GetFloats("size"), (std::vector{1.5f, -2.0f}));
    EXPECT_EQ(root.GetInt("absent", 7), 7);
    EXPECT_EQ(root.FindChild("b")->Require("original"), awkward);
    EXPECT_EQ(root.FindChild("b")->text, awkward);
    EXPECT_EQ(root.FindChild("c")->text, " ");
}

TEST(XmlTest, EveryFaultNamesItsLine) {
    for (const char* text : {"<a>\n\n<b></c>\n</a>", "<a>\n\n<b x='1' x='2'/></a>", "<a/>\n\n<b/>",
                             "<a>\n<!-- -->\n<b x='1.5'/></a>", "<a>\n\n<b y='1'/></a>"}) {
        try {
            const XmlNode root = XmlNode::Parse(text, "a.xml");
            root.children.at(0).AllowOnly({"x"});
            root.children.at(0).GetInt("x");
            ADD_FAILURE() << text;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("a.xml:3: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace tarnwick
