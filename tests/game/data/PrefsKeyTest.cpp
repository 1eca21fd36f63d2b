/*
 * Checks that the registered preference keys have distinct names and survive the trip to an upload
 * key and back, how odd upload keys are read, and how a per-item key lists its real names from the
 * section data.
 */
#include "game/data/PrefsKey.h"

#include "game/battle/runtime/SectionData.h"
#include "support/TestSupport.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using enum PrefDataType;

TEST(PrefsKeyTest, EveryKeyIsDistinctAndSurvivesTheCloudSave) {
    std::set<std::string_view> names;
    for (const PrefsKeyStruct& key : PrefsKey::lstPrefsKey()) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(names.insert(key.name).second);
        // A name ending in _{0} is a pattern that For fills in, so exactly those keys must have a
        // generator.
        EXPECT_EQ(key.generateKeys != nullptr, key.name.ends_with("_{0}"));
        const UploadKey read =
            PrefsKeyStruct::DeconstructUploadKey(PrefsKeyStruct::ConstructUploadKey(key, key.type));
        EXPECT_EQ(read.name, key.name);
        EXPECT_EQ(read.type, key.type);
    }
    EXPECT_EQ(PrefsKey::STORE_SHOP_INFO.For(3), "StoreShopInfo_3");
}

TEST(PrefsKeyTest, OnlyALetterOneBarAndANameMakeAnUploadKey) {
    // An unknown letter still gives up the name after the bar, but with no bar or with two the
    // whole text becomes the name; either way the type is NONE.
    const std::tuple<const char*, const char*, PrefDataType> CASES[] = {
        {"I|CoinCount", "CoinCount", INT},
        {"F|a", "a", FLOAT},
        {"S|a", "a", STRING},
        {"X|a", "a", NONE},
        {"a", "a", NONE},
        {"I|a|b", "I|a|b", NONE},
        {"|", "", NONE}};
    for (const auto& [text, name, type] : CASES) {
        EXPECT_EQ(PrefsKeyStruct::DeconstructUploadKey(text).name, name);
        EXPECT_EQ(PrefsKeyStruct::DeconstructUploadKey(text).type, type) << text;
    }
    EXPECT_EQ(PrefsKeyStruct::ConstructUploadKey("PowerCount", NONE), "");
    EXPECT_TRUE(WasWarned("undefined datatype : 0"));
}

using PerItemKeys = ModelTest;

TEST_F(PerItemKeys, NameAMapSectionOnceHoweverManySectionsUseIt) {
    // Empties the loaded sections, so that the two set below alone supply map names.
    for (auto& [id, section] : game().dicSectionData) section.lstBattleMapDataSectionId = {};
    game().dicSectionData[901].lstBattleMapDataSectionId = {"b", "a"};
    game().dicSectionData[902].lstBattleMapDataSectionId = {"a", "c"};
    const PrefsKeyStruct& key = PrefsKey::BATTLE_MAP_FILTER_INFO;
    // Section 902 repeats "a", which keeps the place of its first use: b, a, c, neither sorted nor
    // doubled.
    EXPECT_THAT(key.generateKeys(key),
                testing::ElementsAre(key.For("b"), key.For("a"), key.For("c")));
}

}  // namespace
}  // namespace tarnwick
