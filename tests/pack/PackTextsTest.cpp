#include "engine/data/Files.h"
#include "engine/data/Xml.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

class PackTextsTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view lines) const {
        Files::Write(_assets.path() / "texts" / (name + ".txt"), lines);
    }

    std::vector<std::string> Pack() const {
        Packer packer(_assets.path(), _output.path());
        PackTexts(packer);
        return packer.Finish();
    }

    std::string In(const std::string& code, std::string_view source) const {
        const auto table = Files::Read(_output.path() / "Langue" / (code + "_code"));
        const XmlNode root = XmlNode::Parse(table.value(), code);
        for (const XmlNode& entry : root.children) {
            if (entry.Require("original") == source) return entry.text;
        }
        return "(no entry)";
    }

    TempFolder _assets;
    TempFolder _output;
};

TEST_F(PackTextsTest, EitherColumnIsASourceAndTheFirstWordingHolds) {
    Write("Armoury", "# gear\nCommon | 普通 | de=Gewöhnlich\r\n\n\\sA\\|B\\n<\"&\"> | 甲\\s");
    Write("GameText", "Normal | 普通");
    Write("modes", "Normal | 正常");
    ASSERT_THAT(Pack(), testing::IsEmpty());

    EXPECT_EQ(In("en_US", "普通"), "Normal");
    EXPECT_EQ(In("en_US", "Common"), "Common");
    EXPECT_EQ(In("zh_CN", "Normal"), "普通");
    EXPECT_EQ(In("zh_CN", "正常"), "正常");
    EXPECT_EQ(In("de", "Common"), "Gewöhnlich");
    EXPECT_EQ(In("th", "正常"), "Normal");
    EXPECT_EQ(In("zh_CN", " A|B\n<\"&\">"), "甲 ");
    EXPECT_EQ(In("en_US", "甲 "), " A|B\n<\"&\">");
}

TEST_F(PackTextsTest, AMalformedLineIsReportedWithItsPlace) {
    for (const char* line : {"Alone", "Empty |", "金币 | Coins", "{0} of {1} | {0}个", "A\\t | 甲",
                             "A | 甲 | xx=B", "A | 甲 | de", "A | 甲 | zh_CN=乙"}) {
        Write("shop", std::string("Fine | 好\n") + line);
        EXPECT_THAT(Pack(), testing::ElementsAre(testing::HasSubstr("shop.txt:2: "))) << line;
    }
}

}  // namespace
}  // namespace tarnwick
