/*
 * Checks how LangueModel picks its language, looks texts up and copes with faulty tables. Local
 * models are built where only the choice at the start matters; the lookups go through the shared
 * instance, since GameText and the UI settings read from it. That instance has to be initialised
 * before it translates or records anything, and ChangeLangue then swaps the table and saves the
 * code.
 */
#include "game/data/LangueModel.h"

#include <algorithm>

#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "game/data/GameText.h"
#include "game/data/LangueDefine.h"
#include "game/data/PrefsKey.h"
#include "support/TestSupport.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

TEST(LangueModelTest, StartsInTheSavedLanguageOrTheDevicesOrEnglish) {
    // The encoding suffix is ignored, the first entry of a colon list decides, and Hong Kong gets
    // Traditional Chinese. A device language that the game does not offer, like ar_EG, falls back
    // to English.
    const std::pair<const char*, const char*> DEVICES[] = {
        {"pt_BR.UTF-8", "pt"}, {"zh", "zh_CN"},    {"zh_HK", "zh_TW"},   {"de:en_GB", "de"},
        {"ar_EG", "en_US"},    {"en_MY", "en_US"}, {"C.UTF-8", "en_US"}, {"ja_JP", "ja"}};
    for (const auto& [device, code] : DEVICES) {
        setenv("LANGUAGE", device, 1);
        EXPECT_EQ(LangueModel().langueCode(), code) << device;
    }
    // A language taken from the device is not saved, so the game goes on following the device
    // until the player chooses.
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::LANGUE_CODE));

    Prefs::SetString(PrefsKey::LANGUE_CODE, "ko");
    EXPECT_EQ(LangueModel().langueCode(), "ko");
    // Codes are matched with their case. The device is still set to Japanese here, so an unknown
    // saved code leads to English and not to the device's language, and it stays in the saves.
    Prefs::SetString(PrefsKey::LANGUE_CODE, "KO");
    EXPECT_EQ(LangueModel().langueCode(), "en_US");
    EXPECT_EQ(Prefs::GetString(PrefsKey::LANGUE_CODE), "KO");
}

TEST(LangueModelTest, EveryReadFollowsTheCurrentLanguage) {
    LangueModel& model = *LangueModel::inst();
    // Before Init a text comes back as the code writes it, with its placeholder unfilled.
    EXPECT_EQ(GameText::SECTION(), "章节 {0}");
    model.Init();
    model.ChangeLangue("en_US");
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::LANGUE_CODE));
    EXPECT_EQ(GameText::SECTION(3), "Chapter 3");
    EXPECT_THAT(GameText::BAR_DIALOG_POKER_NO_PLAY_TIMES(), testing::HasSubstr("tomorrow"));

    model.ChangeLangue("zh_CN");
    EXPECT_EQ(Prefs::GetString(PrefsKey::LANGUE_CODE), "zh_CN");
    EXPECT_EQ(GameText::BAR_DIALOG_POKER_NO_PLAY_TIMES(), "你今天玩太多次了，明天再来吧！");
    EXPECT_EQ(GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_FLUSH(), "同花");
    EXPECT_EQ(UiSettings::inst()->translate("Claim"), "领取");

    for (const LangueConfig& language : LangueDefine::LST_LANGUE_CONFIG) {
        model.ChangeLangue(std::string(language.langueCode));
        EXPECT_NE(LangueDef::GetLangueName(language.langueCode), "");
        EXPECT_NE(GameText::DAY_HOUR(1, 2), "") << language.langueCode;
    }
    // The record covers the lookups in each language of the loop, so one gap in one table is
    // enough to fail.
    EXPECT_THAT(model.untranslated(), testing::IsEmpty());
}

// Simplified Chinese shows each text of the catalogue as the code writes it, marks and all; only
// the few that the code writes in English are translated.
TEST(LangueModelTest, SimplifiedChineseShowsTheCatalogueAsTheCodeWritesIt) {
    LangueModel::inst()->ChangeLangue("zh_CN");
    const auto isChinese = [](std::string_view text) {
        // In UTF-8 common Chinese characters begin with a byte from E4 to E9, as 章 does with E7,
        // while dashes and curly quotes begin with E2 and do not count. The byte must be unsigned,
        // as a signed char would never reach E4.
        return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4; });
    };
    int written = 0;
// The catalogue expands this once for each entry, so a new text is checked without a change here.
#define GAME_TEXT(name, ...)                                         \
    if (isChinese(GameText::name.source)) {                          \
        EXPECT_EQ(GameText::name(), GameText::name.source) << #name; \
        ++written;                                                   \
    }
#include "game/data/GameText.inc"
#undef GAME_TEXT
    // Without this floor the test would also pass if isChinese refused each text.
    EXPECT_GT(written, 290);
    EXPECT_EQ(GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_ROYAL_FLUSH(), "皇家同花顺");
    LangueModel::inst()->ChangeLangue("en_US");
}

// The language list shows each language by the name that its speakers write, while the codes
// that saves hold stay as they are.
TEST(LangueModelTest, EachLanguageIsListedByItsOwnName) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {LangueCode::en_US, "English"},  {LangueCode::zh_CN, "简体中文"},
        {LangueCode::zh_TW, "繁體中文"}, {LangueCode::pt, "Português"},
        {LangueCode::es, "Español"},     {LangueCode::ja, "日本語"},
        {LangueCode::ko, "한국어"},      {LangueCode::de, "Deutsch"},
        {LangueCode::fr, "Le français"}, {LangueCode::ru, "русский язык"},
        {LangueCode::vi, "Tiếng Việt"},  {LangueCode::th, "ไทย"}};
    // Equal sizes, together with the search for each code below, show that no language of the list
    // lacks a name here.
    ASSERT_EQ(std::size(names), std::size(LangueDefine::LST_LANGUE_CONFIG));
    for (const auto& [code, name] : names) {
        EXPECT_EQ(LangueDef::GetLangueName(code), name) << code;
        EXPECT_NE(LangueDefine::Find(code), nullptr) << code;
    }
}

TEST(LangueModelTest, RecordsEachTextThatItCannotTranslate) {
    // A lookup before Init is not recorded. Of those after it, a repeated text is recorded once,
    // in the order first met, and the empty text not at all.
    GameText::_("Too early");
    LangueModel::inst()->Init();
    for (const char* text : {"No such text", "没有这句", "No such text", ""}) {
        EXPECT_EQ(GameText::_(text), text);
    }
    EXPECT_THAT(LangueModel::inst()->untranslated(),
                testing::ElementsAre("No such text", "没有这句"));
}

TEST(LangueModelTest, AMissingOrMalformedTableLeavesThePreviousInForce) {
    const TempFolder root;
    // The table holds the edge cases: a comment to skip, spaces to keep, two entries for "x" of
    // which the first wins, one without a key, which answers to "", and an empty one, for which
    // "y" itself is shown.
    Files::Write(root.path() / "Langue/de_code",
                 "<r><!-- --><a original='x'> eins </a><b original='x'>zwei</b><c>leer</c>"
                 "<d original='y'/></r>");
    Files::Write(root.path() / "Langue/fr_code", "<r><a original='x'>un");
    // Sound UI tables leave the unclosed code table as the only thing wrong with French.
    Files::Write(root.path() / "Langue/de_ui", "<r/>");
    Files::Write(root.path() / "Langue/fr_ui", "<r/>");
    Resources::SetRoot(root.path());
    LangueModel& model = *LangueModel::inst();

    model.ChangeLangue("de");
    EXPECT_EQ(model.Translation(""), "leer");
    EXPECT_EQ(model.Translation("y"), "y");
    model.ChangeLangue("fr");
    ExpectErrors("Langue/fr_code");
    model.ChangeLangue("ru");
    ExpectErrors(" text @ru");
    // Two failed changes later the German text is still shown, although the saved code is already
    // the Russian one.
    EXPECT_EQ(model.Translation("x"), " eins ");
    EXPECT_EQ(Prefs::GetString(PrefsKey::LANGUE_CODE), "ru");

    Resources::SetRoot({});
    Resources::ForgetMissed();
}

}  // namespace
}  // namespace tarnwick
