/*
 * Writes small PO folders into a temporary asset tree, runs the text packing step over them, and
 * checks both the faults it returns and the wordings in the tables it leaves. Po and Write build
 * the sources, Pack runs the step with a new Packer, and In reads one wording back out of a
 * language's table. Both folders last for the whole test, so a second Pack works on top of what
 * the first one left.
 */
#include "engine/core/Format.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"
#include "game/data/LangueDefine.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

constexpr std::string_view HEADER =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// A PO file of `msgid`, `msgstr` pairs.
std::string Po(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    std::string po(HEADER);
    // Both halves go in as given, quotes and escapes included, so a caller passes "\"Coins\"" and
    // not Coins.
    for (const auto& [id, str] : texts) po += Format("msgid {0}\nmsgstr {1}\n\n", id, str);
    return po;
}

class PackTextsTest : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) const {
        Files::Write(_assets.path() / "texts" / path, text);
    }

    // A feature of one text with a translation in every language.
    void WriteWhole(const std::string& feature, std::string_view id, std::string_view str) const {
        Write(feature + "/" + feature + ".pot", Po({{id, "\"\""}}));
        for (const LangueConfig& language : LangueDefine::LST_LANGUE_CONFIG) {
            // English is taken from the template itself, and an en_US.po beside it would be
            // reported as a fault.
            if (language.langueCode == LangueCode::en_US) continue;
            Write(Format("{0}/{1}.po", feature, language.langueCode), Po({{id, str}}));
        }
    }

    // Most cases write only the languages they are about, so a missing file is let through.
    std::vector<std::string> Pack(bool allowMissing = true) const {
        // Each call has a Packer of its own over the same two folders, so the list returned holds
        // the faults of this run alone.
        Packer packer(_assets.path(), _output.path());
        PackTexts(packer, allowMissing);
        return packer.Finish();
    }

    // Finds a wording by the `original` attribute of an entry, whose text is the wording; the
    // first match counts. The source may be English or Chinese. Without a table for the code,
    // value() throws and the test fails.
    std::string In(const std::string& code, std::string_view source) const {
        const auto table = Files::Read(_output.path() / "Langue" / (code + "_code"));
        const XmlNode root = XmlNode::Parse(table.value(), code);
        for (const XmlNode& entry : root.children) {
            if (entry.Require("original") == source) return entry.text;
        }
        // Differs from each wording expected in these tests, so a missing entry shows as such in
        // the failed comparison.
        return "(no entry)";
    }

    TempFolder _assets;
    TempFolder _output;
};

TEST_F(PackTextsTest, EitherWordingIsASourceAndTheCatalogueHolds) {
    // The second msgid is split over several quoted strings, which join into one text with a
    // leading space, a line break, quotes, an ampersand and a tab. The translations below write it
    // as one string and must still match it.
    Write("armoury/armoury.pot", std::string(HEADER) +
                                     "#. gear\n#: somewhere\nmsgid \"Common\"\nmsgstr \"\"\n\n"
                                     "msgid \"\"\n\" A|B\\n\"\n\"<\\\"&\\\">\\t\"\nmsgstr \"\"\n");
    // The first text ends its lines with CRLF and the second with LF, and both must be read alike.
    // The space at the end of "甲 " belongs to the wording.
    Write("armoury/zh_CN.po", std::string(HEADER) +
                                  "msgid \"Common\"\r\nmsgstr \"普通\"\r\n\r\n"
                                  "msgid \" A|B\\n<\\\"&\\\">\\t\"\nmsgstr \"甲 \"\n");
    // Lists the texts in the reverse of the template's order, since they are matched by msgid and
    // not by position.
    Write("armoury/de.po",
          Po({{"\" A|B\\n<\\\"&\\\">\\t\"", "\"Ä\""}, {"\"Common\"", "\"Gewöhnlich\""}}));
    // "Common" and "Normal" share the Chinese 普通. GameText is read before armoury, so 普通 leads to
    // "Normal" in English and German, while "Common" keeps its own German wording when asked for
    // by its English.
    Write("GameText/GameText.pot", Po({{"\"Normal\"", "\"\""}}));
    Write("GameText/zh_CN.po", Po({{"\"Normal\"", "\"普通\""}}));
    Write("GameText/de.po", Po({{"\"Normal\"", "\"Normal\""}}));
    Write("modes/modes.pot", Po({{"\"Normal\"", "\"\""}}));
    Write("modes/zh_CN.po", Po({{"\"Normal\"", "\"普通\""}}));
    Write("modes/de.po", Po({{"\"Normal\"", "\"Normal\""}}));
    ASSERT_THAT(Pack(), testing::IsEmpty());

    EXPECT_EQ(In("en_US", "普通"), "Normal");
    EXPECT_EQ(In("en_US", "Common"), "Common");
    EXPECT_EQ(In("zh_CN", "Normal"), "普通");
    EXPECT_EQ(In("de", "Common"), "Gewöhnlich");
    EXPECT_EQ(In("de", "Normal"), "Normal");
    EXPECT_EQ(In("de", "普通"), "Normal");
    // No feature here has a th.po, so the table falls back to the English text.
    EXPECT_EQ(In("th", "Normal"), "Normal");
    EXPECT_EQ(In("zh_CN", " A|B\n<\"&\">\t"), "甲 ");
    EXPECT_EQ(In("de", "甲 "), "Ä");
}

TEST_F(PackTextsTest, AFaultOfATranslationIsReportedWithItsPlace) {
    // Holds a paired tag, a numbered placeholder, a named one with a default, and a tag without a
    // partner, so each row below can break one of them.
    const std::string source = "\"[color=#ffcc00]{0}[/color] of {Count=5}[br]\"";
    const std::pair<const char*, std::string> cases[] = {
        {"an empty msgstr", "msgid " + source + "\nmsgstr \"\""},
        {"a fuzzy one", "#, fuzzy\nmsgid " + source + "\nmsgstr " + source},
        {"a placeholder lost",
         "msgid " + source + "\nmsgstr \"[color=#ffcc00]x[/color] {Count}[br]\""},
        {"a placeholder renamed",
         "msgid " + source + "\nmsgstr \"[color=#ffcc00]{1}[/color] {Count}[br]\""},
        {"a colour changed",
         "msgid " + source + "\nmsgstr \"[color=#ff0000]{0}[/color] {Count}[br]\""},
        {"a break lost", "msgid " + source + "\nmsgstr \"[color=#ffcc00]{0}[/color] {Count}\""},
        {"a tag unclosed",
         "msgid " + source + "\nmsgstr \"[color=#ffcc00]{0}[color] {Count}[br]\""},
        {"tags crossed", "msgid " + source + "\nmsgstr \"[/color]{0}[color=#ffcc00] {Count}[br]\""},
        {"a msgid the template lacks",
         "msgid " + source + "\nmsgstr " + source + "\n\nmsgid \"Other\"\nmsgstr \"x\""},
        {"a text twice",
         "msgid " + source + "\nmsgstr " + source + "\n\nmsgid " + source + "\nmsgstr " + source},
        {"a bad escape", "msgid " + source + "\nmsgstr \"\\q\""},
        {"an unquoted string", "msgid " + source + "\nmsgstr x"},
        {"a quote inside", "msgid " + source + "\nmsgstr \"a\"b\""},
        {"no msgstr", "msgid " + source},
        {"a stray line", "msgid " + source + "\nmsgstr " + source + "\nmsgfoo \"\""},
        {"a plural", "msgid " + source + "\nmsgid_plural \"x\"\nmsgstr[0] \"x\""},
    };
    // Both files are overwritten in every round, so a fault of one row can't leak into the next.
    // ElementsAre asks for exactly one report, even where a row breaks an entry badly.
    for (const auto& [fault, entry] : cases) {
        Write("shop/shop.pot", Po({{source, "\"\""}}));
        Write("shop/de.po", std::string(HEADER) + "# translator\n" + entry + "\n");
        EXPECT_THAT(Pack(), testing::ElementsAre(testing::MatchesRegex(".*shop/de.po:[0-9]+: .*")))
            << fault;
    }
}

// One English text has one wording in a language, the first read, so a feature that words it
// otherwise would never be seen there; in Simplified Chinese, which names the texts too, as well.
TEST_F(PackTextsTest, AWordingThatNeverShowsIsReportedInEveryLanguage) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"zh_CN", "\"普通模式\""}, {"pt", "\"Ativo\""}, {"ru", "\"Закрыт\""}, {"th", "\"ไปเลย!\""}};
    for (const auto& [code, other] : cases) {
        const std::string file = code + ".po";
        Write("GameText/GameText.pot", Po({{"\"Normal\"", "\"\""}}));
        Write("GameText/" + file, Po({{"\"Normal\"", "\"普通\""}}));
        Write("Armoury/Armoury.pot", Po({{"\"Normal\"", "\"\""}}));
        Write("Armoury/" + file, Po({{"\"Normal\"", "\"普通\""}}));
        Write("home/home.pot", Po({{"\"Heroic\"", "\"\""}, {"\"Normal\"", "\"\""}}));
        Write("home/" + file, Po({{"\"Heroic\"", "\"英雄\""}, {"\"Normal\"", other}}));
        EXPECT_THAT(
            Pack(),
            testing::ElementsAre(testing::HasSubstr(Format(
                "home/{1}:8: the msgstr never shows: GameText/{0} has \"普通\"", code, file))))
            << code;
        // With the same wording as GameText nothing is hidden, so the report goes away.
        Write("home/" + file, Po({{"\"Heroic\"", "\"英雄\""}, {"\"Normal\"", "\"普通\""}}));
        EXPECT_THAT(Pack(), testing::IsEmpty()) << code;
        // The next language starts from an empty folder, without this one's translation files.
        std::filesystem::remove_all(_assets.path() / "texts");
    }
}

// A table's row is looked up by the Chinese it holds, so of two texts with that Chinese, only the
// first one's wordings show there; texts whose Chinese no table names are asked for by their
// English.
TEST_F(PackTextsTest, AWordingThatATablesChineseNeverShowsIsReported) {
    // Only the text step runs here, so it reads the tables itself to learn which Chinese they
    // name.
    Files::Write(_assets.path() / "tables/Sections.json", R"({"1": {"rewardDesc_t": "英雄勋章"}})");
    Write("items/items.pot", Po({{"\"Hero Medal\"", "\"\""}}));
    Write("items/zh_CN.po", Po({{"\"Hero Medal\"", "\"英雄勋章\""}}));
    Write("items/de.po", Po({{"\"Hero Medal\"", "\"Heldenmedaille\""}}));
    Write("sections/sections.pot", Po({{"\"Hero medals\"", "\"\""}}));
    Write("sections/zh_CN.po", Po({{"\"Hero medals\"", "\"英雄勋章\""}}));
    Write("sections/de.po", Po({{"\"Hero medals\"", "\"Heldenmedaillen\""}}));
    // The English texts differ, so each can still be found by its English. By 英雄勋章, though, items
    // wins in both languages: its "Hero Medal" hides "Hero medals", and its "Heldenmedaille" hides
    // "Heldenmedaillen". That makes one report for the template and one for the German file.
    EXPECT_THAT(Pack(), testing::UnorderedElementsAre(
                            testing::HasSubstr("sections/sections.pot:5: the msgstr never shows "
                                               "where a table names \"英雄勋章\": items/items "
                                               "has \"Hero Medal\""),
                            testing::HasSubstr("sections/de.po:5: the msgstr never shows where a "
                                               "table names \"英雄勋章\": items/de has "
                                               "\"Heldenmedaille\"")));
    // The two texts still share their Chinese, but no table names it now, so neither wording is
    // hidden.
    Files::Write(_assets.path() / "tables/Sections.json", R"({"1": {"rewardDesc_t": "勋章"}})");
    EXPECT_THAT(Pack(), testing::IsEmpty());
}

TEST_F(PackTextsTest, FaultsOfTemplatesAndFoldersAreReported) {
    Write("shop/shop.pot", Po({{"\"Coins\"", "\"\""}, {"\"Buy [color=#fff]now\"", "\"\""}}));
    Write("shop/de.po", Po({{"\"Buy [color=#fff]now\"", "\"Jetzt\""}}));
    Write("shop/en_US.po", Po({{"\"Coins\"", "\"Coins\""}}));
    Write("shop/xx.po", Po({{"\"Coins\"", "\"Coins\""}}));
    Write("bank/de.po", Po({{"\"Coins\"", "\"Münzen\""}}));
    Write("hall/market.pot", Po({{"\"Coins\"", "\"\""}}));
    EXPECT_THAT(Pack(), testing::UnorderedElementsAre(
                            testing::HasSubstr("shop/shop.pot:8: a tag \"color\" is never closed"),
                            testing::HasSubstr("shop/de.po: the msgid of shop.pot:5 is missing"),
                            testing::HasSubstr("shop/en_US.po: a translation is named after"),
                            testing::HasSubstr("shop/xx.po: a translation is named after"),
                            testing::HasSubstr("bank/de.po: the folder has no template bank.pot"),
                            testing::HasSubstr("hall/market.pot: a template is named after")));
}

TEST_F(PackTextsTest, AMissingTranslationFileFailsOnceNoLongerAllowed) {
    WriteWhole("shop", "\"Coins\"", "\"x\"");
    std::filesystem::remove(_assets.path() / "texts/shop/th.po");
    // The gap is let through, and Thai shows the English while the other languages keep their "x".
    EXPECT_THAT(Pack(true), testing::IsEmpty());
    EXPECT_EQ(In("th", "Coins"), "Coins");
    EXPECT_EQ(In("vi", "Coins"), "x");
    EXPECT_THAT(Pack(false), testing::ElementsAre(
                                 testing::HasSubstr("shop/shop.pot: the feature has no th.po")));
    // Writes th.po again, which is enough for the strict run to pass.
    WriteWhole("shop", "\"Coins\"", "\"x\"");
    EXPECT_THAT(Pack(false), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
