/*
 * Looks up the game's texts in each configured language, from the code's catalogue, the data
 * tables and the interface packages. The translations themselves are dropped: LangueModel notes
 * the texts that it has no translation for, and TearDown fails the test with that list.
 */
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "game/data/GameEncrypt.h"
#include "game/data/GameText.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "support/TestSupport.h"
#include "support/game/Languages.h"
#include "widgets/UiSettings.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

// Each test asks for texts, and fails if any of them has no text under assets/texts.
class ShippedTexts : public testing::TestWithParam<LangueConfig> {
protected:
    void SetUp() override {
        LangueModel::inst()->SetLangueCode(std::string(GetParam().langueCode));
        LangueModel::inst()->Init();
    }
    void TearDown() override {
        std::string missing;
        for (const std::string& text : LangueModel::inst()->untranslated()) missing += "\n" + text;
        EXPECT_TRUE(missing.empty()) << "These need a text in assets/texts:" << missing;
    }
};

// Answers how many texts it found.
int TranslateRows(const Json& value, bool isTranslated = false) {
    // A member's name decides whether its text counts: the _t suffix marks it, arrays hand the
    // mark on to their items, and a nested object decides afresh for each of its members. So
    // {"a_t": ["x", "y"], "b": "z"} gives 2.
    int count = 0;
    if (value.IsText() && isTranslated) {
        GameText::_(value.AsText());
        ++count;
    } else if (value.IsArray()) {
        for (const Json& item : value.items()) count += TranslateRows(item, isTranslated);
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.members()) {
            count += TranslateRows(member, name.ends_with("_t"));
        }
    }
    return count;
}

TEST_P(ShippedTexts, OfTheCatalogue) {
// The included list expands to one call per entry, so a new entry is covered without a change
// here.
#define GAME_TEXT(name, ...) GameText::name();
#include "game/data/GameText.inc"
#undef GAME_TEXT
}

TEST_P(ShippedTexts, OfTheTables) {
    int count = 0;
    for (const char* folder : {"Data", "cfg"}) {
        for (const std::string& path : Resources::List(folder)) {
            if (path.starts_with("Data/BattleMapData/")) continue;
            const std::string table = Resources::ReadText(path).value();
            count += TranslateRows(Json::Parse(GameEncrypt().AESDecrypt(table, false)));
        }
    }
    // Without this, empty folders or a changed suffix would leave nothing to look up and the test
    // would still pass.
    EXPECT_GT(count, 0);
}

TEST_P(ShippedTexts, OfThePackages) {
    // With no packages the loop below would check nothing, so that fails first.
    ASSERT_THAT(UiPackage::AllNames(), testing::Not(testing::IsEmpty()));
    // The developers' tools keep their own captions, which are never looked up.
    const List<std::string> asWritten{"GM", "BattleMapEditor"};
    for (const std::string& package : UiPackage::AllNames()) {
        if (asWritten.Contains(package)) continue;
        for (const std::string& text : UiPackage::TextsOf(package)) {
            UiSettings::inst()->translate(text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ShippedTexts, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
