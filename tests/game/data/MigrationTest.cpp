/*
 * Runs the steps that bring an old save to the present layout, singly and as a chain. Store writes
 * a whole save from one JSON object, a step or Migrate changes it in place, and Snapshot reads
 * back each key for comparison. The saves are shared by the tests, so Store empties them first.
 * The later tests cover what the chain itself must keep: which steps a version still needs, and
 * what happens when the version or a record cannot be read.
 */
#include "game/data/DataVersionUpdateTool.h"
#include "game/data/JsonTool.h"
#include "game/data/migration/DataVersionUpdates.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

constexpr const char* VERSION = "DataUpdateVersion";
// This has to go up with each step that is added, or the chain tests will expect the old version.
constexpr int CURRENT = 29;

// A save is written here as one object: a number is an integer, a text is a text, and an array or
// object stands for its JSON text.
void Store(std::string_view save) {
    Prefs::DeleteAll();
    const Json values = Json::Parse(save);
    for (const auto& [key, value] : values.members()) {
        if (value.IsNumber()) {
            Prefs::SetInt(key, value.AsInt());
        } else {
            // A text goes in as it is, without quotes, so a quoted JSON text in a case can stand
            // for an exact spelling that Dump would not give.
            Prefs::SetString(key, value.IsText() ? value.AsText() : value.Dump());
        }
    }
}

Map<std::string, Prefs::Value> Snapshot() {
    Map<std::string, Prefs::Value> values;
    for (const std::string& key : Prefs::Keys()) values.Set(key, *Prefs::Get(key));
    return values;
}

void Migrate() { DataVersionUpdateTool::inst()->DoDataUpdate(); }

// Both texts describe the whole save. A key that a step should remove is therefore simply missing
// from the second, and one that it must leave alone appears in both.
struct StepCase {
    void (*step)();
    const char* before;
    const char* after;
};

// Some rows show how values combine. In the first, 5 pieces of material 110 join the 2 already
// held as items to make 7, and material 111 becomes a new item. In the rows for step 3, chapter 4
// becomes index 3 and selection 2 becomes index 1, as the new layout counts from zero. In step 18
// the 5 under the old Chinese key replaces the 9 under CoinCount. The record of step 24 is given
// as a quoted text because that step writes it indented.
const StepCase STEP_CASES[] = {
    {DataVersionUpdate1::Update,
     R"({"GuideInfo": {"EquipFirstSuperSkill": true, "Other": false},
         "EquipEquipInfoList": [null, {"equipId": "2052", "equipLv": 3}],
         "UnequipEquipInfoList": [{"itemId": "", "equipId": "2017"}],
         "HeroInfoDictionary": {"1002": {}, "1003": {"heroId": "1003", "heroLv": 4}},
         "MaterialInfo": {"110": {"materialCount": 5}, "111": {"materialCount": 1}},
         "ItemInfo": {"110": {"itemId": "110", "itemCount": 2}}})",
     R"({"GuideInfo": {"Other": false},
         "EquipEquipInfoList":
             [null, {"itemId": "6012", "equipId": "6012", "equipLv": 3, "isNew": true}],
         "UnequipEquipInfoList":
             [{"itemId": "2017", "equipId": "2017", "equipLv": 0, "isNew": false}],
         "HeroInfoDictionary": {
             "1003": {"heroId": "1003", "heroLv": 4, "unlocked": false, "freeUnlock": false},
             "1006": {"heroId": "1006", "heroLv": 1, "unlocked": false, "freeUnlock": true}},
         "NotifyHeroFunctionOnline": "1006",
         "ItemInfo": {"110": {"itemId": "110", "itemCount": 7},
                      "111": {"itemId": "111", "itemCount": 1}}})"},
    {DataVersionUpdate1::Update, R"({"EquipEquipInfoList": [null]})",
     R"({"EquipEquipInfoList": [null], "NotifyHeroFunctionOnline": "1001"})"},
    {DataVersionUpdate3::Update,
     R"({"AchievementRewardProgress": 17, "正在进行的章节": 4, "SelectSection": 2,
         "BattleInitIno": {}})",
     R"({"AchievementRewardProgress": 4030, "SelectSectionIndex": 1, "SectionPassInfo": {
         "NEWBIE_GUIDE": {"currSectionIndex": 0, "passMapCount": 0},
         "NORMAL_MODE": {"currSectionIndex": 3, "passMapCount": 0},
         "HERO_MODE": {"currSectionIndex": 0, "passMapCount": 0}}})"},
    {DataVersionUpdate3::Update, R"({"AchievementRewardProgress": -1})",
     R"({"AchievementRewardProgress": 6010})"},
    {DataVersionUpdate10::Update, R"({"LogTime": "2021/3/7 14:05:09", "FirstEnterTime": "?"})",
     R"({"LogTime": "03/07/2021 14:05:09"})"},
    {DataVersionUpdate11::Update,
     R"({"MatchTokeInfo": {"isSubscription": true, "subscriptionEndTime": "2021-03-07T10:00:00Z"},
         "StoreGoodsBuyTimes_4005": 3, "GameEndTimeChapter_2010": 1, "ExpeditionInfo": {},
         "ItemInfo": {"110": {"itemId": "110", "itemCount": 4}}})",
     R"({"MatchTokeInfo": {"count": 0, "level": 0, "beginTime": 0, "killCnt": 0,
             "hasBuyToken": false, "isSubscription": false,
             "subscriptionEndTime": "0001-01-01T00:00:00"},
         "StoreGoodsBuyTimes_4305": 3, "ItemInfo": {"110": {"itemId": "110", "itemCount": 8}}})"},
    {DataVersionUpdate15::Update,
     R"({"StoreGoodsBuyTimes_1013": 0, "StoreGoodsBuyTimes_1014": 0, "StoreGoodsBuyTimes_5001": 2})",
     R"({"StoreGoodsBuyTimes_1013": 1, "StoreGoodsBuyTimes_1014": 0,
         "StoreGoodsBuyTimes_5001": 2})"},
    {DataVersionUpdate18::Update, R"({"拥有金币数量": 5, "CoinCount": 9, "DiamondCount": 7})",
     R"({"CoinCount": 5, "DiamondCount": 7, "PowerCount": 0, "PlayerLv": 0, "PlayerExp": 0})"},
    {DataVersionUpdate24::Update, R"({"ExpeditionRecord": {"passedFloor": 3}})",
     R"({"ExpeditionRecord": "{\n  \"passedFloor\": 3,\n  \"passedBestFloor\": 3\n}"})"},
    {DataVersionUpdate25::Update,
     R"({"SectionPassInfo": {"NORMAL_MODE": {"currSectionIndex": 1}}, "PlayerLv": 4,
         "TalentUnlocked": 0})",
     R"({"SectionPassInfo": {"NORMAL_MODE": {"currSectionIndex": 1}}, "PlayerLv": 4,
         "TalentUnlocked": 0, "BarUnlocked": 1, "DailyGiftUnlocked": 1, "HeroSelectUnlocked": 1,
         "MatchTokenUnlocked": 1, "TimeRewardUnlocked": 1})"},
    {DataVersionUpdate27::Update, R"({"ExpeditionRankId": 8, "ExpeditionInfo": {"floor": 2}})",
     R"({"ExpeditionRankId": 8, "ExpeditionSeasonId": 1, "ExpeditionInfo": {"floor": 2,
         "lstLastSetHeroOrder": "[]", "leftReviveTimes": 0, "leftFreeReviveTimes": 0}})"},
    {DataVersionUpdate28::Update,
     R"({"QuestInfo": {"7": {"questId": 7, "questState": 2}}, "TexasHoldemPokerFirstTime": 1})",
     R"({"QuestInfo":
         {"7": {"questId": 7, "hasQuestConditionValue": 0, "questState": 2, "bestSection": 1}}})"},
};

TEST(MigrationTest, EachStepLeavesExactlyItsLayout) {
    for (const StepCase& each : STEP_CASES) {
        Store(each.after);
        // The expected save passes through Store as well, so its JSON texts have the same compact
        // form as those that the steps write.
        const auto expected = Snapshot();
        Store(each.before);
        each.step();
        // Keys and values are compared one for one, so a key left behind or added by mistake fails
        // as surely as a wrong value.
        EXPECT_THAT(Snapshot(), testing::ElementsAreArray(expected.begin(), expected.end()));
    }
}

TEST(MigrationTest, SectionsCountAsWonByProgressAndByTheirFailures) {
    Store(R"({"SectionPassInfo": {"NORMAL_MODE": {"currSectionIndex": 3},
                                  "HERO_MODE": {"currSectionIndex": 1}},
              "SectionInfo": {"0": {}, "1": {"enterCount": 2}, "3": {}, "4": {"enterCount": 1},
                  "2001": {}, "2002": {}, "3001": {"enterCount": 4, "consecutiveFailCount": 3},
                  "3002": {"enterCount": 4, "consecutiveFailCount": 4}}})");
    // Normal mode has reached 3, so sections 0, 1 and 3 count as won and 4 does not, although it
    // was entered. Hero mode has reached 1, which takes 2001 and leaves 2002. The last two go by
    // their counts: 4 entries with 3 failures in a row leave room for one win, and 4 with 4 leave
    // none.
    DataVersionUpdate16::Update();
    List<int> won;
    for (const auto& [id, section] : LoadSavedOrNew<Map<int, Json>>("SectionInfo")) {
        if (section.At("successCount").AsInt() == 1) won.Add(id);
    }
    EXPECT_EQ(won, (List<int>{0, 1, 3, 2001, 3001}));
}

TEST(MigrationTest, KillsBecomePassExperience) {
    // The rate changes along the way: the first 150 kills bring 50 experience, the next 600 bring
    // 125, and the 600 after 8400 bring 200. The results are multiples of 5, so a single kill can
    // tell, as between 8399 and 8400.
    for (const auto& [kills, experience] : Map<int, int>{{0, 0},
                                                         {75, 25},
                                                         {100, 30},
                                                         {150, 50},
                                                         {750, 175},
                                                         {8399, 1495},
                                                         {8400, 1500},
                                                         {9000, 1700}}) {
        // The record holds the kills alone, so the step must also cope with one that lacks its
        // other fields.
        SaveJson("MatchTokeInfo", Map<std::string, int>{{"killCnt", kills}});
        DataVersionUpdate26::Update();
        EXPECT_EQ(LoadSaved<Json>("MatchTokeInfo")->At("totalExp").AsInt(), experience) << kills;
    }
}

TEST(MigrationTest, TheGiftTrialGoesByProgressAndByTheLastOpening) {
    for (const auto& [index, hoursAgo, keysWritten] :
         {std::tuple{3, 2, 0}, {4, 48, 1}, {4, 2, 2}}) {
        // Doubled braces come out of Format as single ones, and only {0} is filled in.
        Store(Format(R"({{"SectionPassInfo": {{"NORMAL_MODE": {{"currSectionIndex": {0} }} }} }})",
                     index));
        SaveDate("HeroGiftWindowLastOpenTime_4305", Clock::Now().AddHours(-hoursAgo));
        DataVersionUpdate29::Update();
        // The save begins with two keys, the progress and the opening date. Index 3 adds none;
        // index 4 adds one key if the window was last opened 48 hours ago, and two if it was 2
        // hours ago.
        EXPECT_EQ(Prefs::Keys().Count(), 2 + keysWritten);
    }
}

TEST(MigrationTest, ThePassKeepsWhatWasBoughtAndDrawnThroughTheWholeChain) {
    Store(R"({"MatchTokeInfo": {"count": 2, "level": 6, "beginTime": 3000000000, "killCnt": 150,
                                "hasBuyToken": true},
              "MatchTokeDrawRecord": {"5": {"hasDrawNormal": true},
                                      "3": {"hasDrawNormal": true, "hasDrawHigh": true}}})");
    // No version is stored, so the chain begins at the first step. The 150 kills become 50
    // experience, and the separate draw record is folded into two lists, sorted although 5 was
    // written before 3. Level 5 has no high draw noted and counts as not drawn. The begin time is
    // above 2147483647, so it would not survive a signed 32-bit number on the way.
    Migrate();
    EXPECT_EQ(Prefs::GetString("MatchTokeInfo"),
              R"({"count":2,"level":6,"beginTime":3000000000,"totalExp":50,"normalDraws":[3,5],)"
              R"("highDraws":[3],"extraRewardReceivedTimes":0,"hasBuyToken":true,)"
              R"("freeChangeLv1Skill":true,"openedMatchTokenWindow":false})");
    EXPECT_FALSE(Prefs::HasKey("MatchTokeDrawRecord"));
}

TEST(MigrationTest, EveryVersionGetsOnlyTheStepsAfterIt) {
    // The range goes two past the present version, to show that a save from a newer game keeps its
    // higher number.
    for (int version = 0; version <= CURRENT + 2; ++version) {
        Store(R"({"language": 1, "isScored": 1, "ActivitySectionInfo": {}, "CoinCount": 8})");
        // Version 0 stands for a save from before versions were written, which has no such key at
        // all.
        if (version > 0) Prefs::SetInt(VERSION, version);
        Migrate();
        EXPECT_EQ(Prefs::GetInt(VERSION), std::max(version, CURRENT));
        // Step 6 removes this key, so it goes from a save at version 5 but stays in one at 6,
        // which has that step behind it. The next two lines do the same for steps 14 and 20.
        EXPECT_EQ(Prefs::HasKey("language"), version >= 6);
        EXPECT_EQ(Prefs::HasKey("isScored"), version >= 14);
        EXPECT_EQ(Prefs::HasKey("ActivitySectionInfo"), version >= 20);
        EXPECT_EQ(Prefs::GetInt("CoinCount"), 8);
    }
    Prefs::DeleteAll();
    // The first login writes the present version into the empty save, so Migrate finds no step to
    // run and adds no keys.
    DataVersionUpdateTool::inst()->OnFirstLogin();
    Migrate();
    EXPECT_THAT(Snapshot(), testing::ElementsAre(testing::Pair(VERSION, Prefs::Value(CURRENT))));
}

TEST(MigrationTest, AVersionThatIsNoNumberIsSetAsideAndTheSaveKeptAsItIs) {
    for (const char* version : {R"("")", R"("x")", "-3", "2.5", R"("[1]")"}) {
        SCOPED_TRACE(version);
        Store(R"({"PurchaseWindowInfo": {"themeGiftShowIndex": 2}, "language": 1})");
        // Parsing lets one list supply texts, an integer and a fraction. They are stored by hand
        // below because Store would put each number in as an integer.
        const Json stored = Json::Parse(version);
        if (stored.IsText())
            Prefs::SetString(VERSION, stored.AsText());
        else if (stored.kind() == Json::Kind::INTEGER)
            Prefs::SetInt(VERSION, stored.AsInt());
        else
            Prefs::SetFloat(VERSION, stored.AsFloat());
        // The snapshot includes the bad version itself, which is why one key fewer is expected
        // once the version is deleted. The count would also fall if step 6 had run and taken
        // "language", so it shows that the steps were passed over.
        const Map<std::string, Prefs::Value> before = Snapshot();
        Migrate();
        EXPECT_EQ(Prefs::GetInt(VERSION), CURRENT);
        EXPECT_TRUE(WasWarned("DataUpdateVersion"));
        Prefs::DeleteKey(VERSION);
        EXPECT_EQ(Snapshot().Count(), before.Count() - 1);
        EXPECT_EQ(Prefs::GetString("PurchaseWindowInfo"), R"({"themeGiftShowIndex":2})");
    }
}

TEST(MigrationTest, AnUnreadableTextFailsARestoreButNotAStart) {
    Store(R"({"DataUpdateVersion": 13, "SectionInfo": "{oops"})");
    {
        // Strict reading lasts as long as this object, so the block ends it before the second
        // attempt.
        const Prefs::StrictReading restoring;
        EXPECT_THROW(Migrate(), Fault);
        // The version is written after each finished step. From 13, steps 14 and 15 succeed and 16
        // fails on the sections, so 15 is stored and a later run takes up the work at 16 without
        // repeating the others.
        EXPECT_EQ(Prefs::GetInt(VERSION), 15);
    }
    // The same text no longer stops the chain, which goes on to the end with a warning in place of
    // a fault.
    Migrate();
    EXPECT_EQ(Prefs::GetInt(VERSION), CURRENT);
    EXPECT_TRUE(WasWarned("SectionInfo"));
}

}  // namespace
}  // namespace tarnwick
