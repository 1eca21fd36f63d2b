/*
 * Writes small text files to a temporary folder, runs the real packer on them as a separate
 * process, and looks the results up through LangueModel. The fixture points Resources at the
 * packer's output, so a test must call Write, then Pack, then In.
 */
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/system/Process.h"
#include "game/data/LangueModel.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// Runs the packer on a few texts, and has the game read what it made.
class PackTexts : public testing::Test {
protected:
    PackTexts() { Resources::SetRoot(_output.path()); }
    ~PackTexts() override { Resources::SetRoot({}); }

    void Write(const std::string& name, std::string_view lines) const {
        Files::Write(_assets.path() / "texts" / (name + ".txt"), lines);
    }
    Process::Result Pack() const {
        // The packer is expected beside the running test program, whatever the working directory
        // is.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return Process::Run({programs / "pack", _assets.path(), _output.path()});
    }
    static std::string In(const char* code, std::string_view source) {
        LangueModel::inst()->SetLangueCode(code);
        LangueModel::inst()->Init();
        return LangueModel::inst()->Translation(source);
    }

    TempFolder _assets;
    TempFolder _output;
};

TEST_F(PackTexts, EitherColumnIsASourceAndTheFirstWordingHolds) {
    Write("Armoury", "# gear\nCommon | 普通 | de=Gewöhnlich\r\n\n\\sA\\|B\\n<\"&\"> | 甲\\s");
    // 普通 is also in Armoury, as Common, yet reads as Normal below: GameText's wording wins though
    // Armoury sorts first.
    Write("GameText", "Normal | 普通");
    Write("modes", "Normal | 正常");
    Pack();

    EXPECT_EQ(In("en_US", "普通"), "Normal");
    EXPECT_EQ(In("en_US", "Common"), "Common");
    EXPECT_EQ(In("zh_CN", "Normal"), "普通");
    EXPECT_EQ(In("zh_CN", "正常"), "正常");
    EXPECT_EQ(In("de", "Common"), "Gewöhnlich");
    // No Thai wording is given, so the lookup falls back to the English one.
    EXPECT_EQ(In("th", "正常"), "Normal");
    // The \s escape keeps a space at the edge of a column, where plain spaces are trimmed.
    EXPECT_EQ(In("zh_CN", " A|B\n<\"&\">"), "甲 ");
    EXPECT_EQ(In("en_US", "甲 "), " A|B\n<\"&\">");
}

TEST_F(PackTexts, AMalformedLineIsReportedWithItsPlace) {
    for (const char* line : {"Alone", "Empty |", "金币 | Coins", "{0} of {1} | {0}个", "A\\t | 甲",
                             "A | 甲 | xx=B", "A | 甲 | de", "A | 甲 | zh_CN=乙"}) {
        Write("shop", std::string("Fine | 好\n") + line);
        const Process::Result result = Pack();
        EXPECT_NE(result.status, 0) << line;
        EXPECT_THAT(result.output, testing::HasSubstr("shop.txt:2: ")) << line;
    }
}

}  // namespace
}  // namespace tarnwick
