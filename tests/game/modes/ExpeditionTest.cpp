/*
 * Plays the expedition's model without a battle: runs are started, moved on, saved, damaged in the
 * preferences and loaded again, to show what a load keeps and what it begins anew. The common
 * pattern is to bring the model into a state, rewrite one saved value, call the load and compare.
 * Smaller groups of tests do the same for the second expedition mode, through a restart or its own
 * load, and for the entries and difficulty of the activity sections. The first expedition's tests
 * share maps and levels made up in the fixture.
 */
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/data/JsonTool.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionMapPools.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Expedition : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Maps and levels of the test's own, so that it does not lean on the campaign's.
        game().dicBattleLevelData[101].resize(10);
        // Five sets with two maps in each group, so map indexes 0 and 1 exist and a larger one is
        // out of range.
        for (const char* set : {"1", "2", "3", "4", "5"}) {
            for (const auto& [type, groups] : ExpeditionDefine::DIC_GRID_BATTLE_MAP_GROUP) {
                for (const auto& group : groups) game().dicBattleMapDataName[set][group].resize(2);
            }
        }
        model().SetExpeditionOpened(true);
        // Comes after the maps are in place, because a reset draws the grids of the floor from
        // them.
        model().ResetExpedition();
    }

    static ExpeditionModel& model() { return *ExpeditionModel::inst(); }
};

TEST_F(Expedition, TheRunIsSavedWithItsListsAsTextsAndReadsBackTheSame) {
    // Column 1 of the next line is chosen and entered, which gives the path [0,1] expected below.
    model().SelectNextGrid(1);
    model().GoToNextGrid();
    model().AddSkill(SelectSkillInfo::Create(7, SkillSource::BATTLE_ANGEL));
    const std::string saved = Prefs::GetString("ExpeditionInfo");
    const std::string grids = Prefs::GetString("ExpeditionGridIno");
    EXPECT_THAT(saved, testing::StartsWith(R"({"openedExpeditionWindow":false,"currFloorIndex":0,)"
                                           R"("lstSelectGridIndex":"[0,1]",)"));
    // Loading and saving must give the same two texts character for character, so a value lost or
    // changed on the way shows as a difference.
    model().LoadExpeditionInfo();
    model().SaveExpeditionInfo();
    model().SaveExpeditionGridInfo();
    EXPECT_EQ(Prefs::GetString("ExpeditionInfo"), saved);
    EXPECT_EQ(Prefs::GetString("ExpeditionGridIno"), grids);
}

TEST_F(Expedition, EachStageIsAFreshRunAndTheTowerEnds) {
    // The level serves as a marker: three steps stay within the first stage of four floors and
    // keep the 9, and the fourth enters the next stage, which puts it back to 1.
    model().currLv = 9;
    for (int floor = 0; floor < 3; ++floor) model().GoToNextFloor();
    EXPECT_EQ(model().currLv, 9);
    model().GoToNextFloor();
    EXPECT_EQ(model().currLv, 1);
    EXPECT_EQ(model().passedFloor, 4);
    // Twenty steps are more than the tower has left, so the index must stop at the last floor.
    for (int floor = 0; floor < 20; ++floor) model().GoToNextFloor();
    EXPECT_EQ(model().currFloorIndex, model().lstExpeditionData.Count() - 1);
    model().ResetExpedition();
    // A reset goes back to the start of the stage and not of the tower. Stages have four floors,
    // so the last one begins at index 8.
    EXPECT_EQ(model().currFloorIndex, 8);
    EXPECT_EQ(ExpeditionTool::GetCanResetTime(), START().date().AddDays(3));
}

TEST_F(Expedition, ADamagedRunBeginsAgainAtTheStageThatWasReached) {
    // An index past the tower, a column that its line does not have, a negative column and a text
    // that does not parse. Each alone must make the load give up the run.
    const std::pair<const char*, Json> damages[] = {{"currFloorIndex", 99},
                                                    {"lstSelectGridIndex", "[0,5]"},
                                                    {"nextGridColumnIndex", -7},
                                                    {"dicHeroInfo", "{"}};
    for (const auto& [member, value] : damages) {
        // A best floor of 6 lies in the second stage, whose floors have the indexes 4 to 7, so the
        // new run begins at 4 with four floors passed. The best floor itself survives.
        model().UpdateExpeditionRecord(6, 10, 0);
        Json saved = Json::Parse(Prefs::GetString("ExpeditionInfo"));
        saved.Set(member, value);
        Prefs::SetString("ExpeditionInfo", saved.Dump());
        model().LoadExpeditionInfo();
        EXPECT_EQ(model().currFloorIndex, 4) << member;
        EXPECT_EQ(model().passedFloor, 4) << member;
        EXPECT_EQ(model().passedBestFloor, 6) << member;
    }
}

// The maps of a saved floor that name what the game has no longer, or that leave a battle grid
// with no map or no enemies, are drawn anew, and a battle left on them is not resumed: the first
// battle grid, and the floor's last, on a line of one grid.
TEST_F(Expedition, SavedGridsThatCannotBeFoughtAreDrawnAgainWithoutTheBattleLeftOnThem) {
    using Damage = std::function<void(ExpeditionGridInfo&)>;
    // In order: a set that does not exist, a group that does not exist, an index beyond the
    // group's two maps, a grid with nothing in it, and a list of enemy groups with no entry.
    const Damage damages[] = {
        [](ExpeditionGridInfo& grid) { grid.battleMapDataSection = "99"; },
        [](ExpeditionGridInfo& grid) { grid.battleMapDataGroup = "Nowhere"; },
        [](ExpeditionGridInfo& grid) { grid.battleMapDataIndex = 40; },
        [](ExpeditionGridInfo& grid) { grid = {}; },
        [](ExpeditionGridInfo& grid) { grid.lstEnemyGroupIndex = List<int>(); },
    };
    const int lastLine = model().lstExpeditionGridInfo.Count() - 1;
    for (const int line : {1, lastLine}) {
        for (const Damage& damage : damages) {
            model().ResetExpedition();
            // Gives the load a battle to drop. It is set after the reset and before the damage, so
            // that it belongs to the grids about to be broken.
            model().SetExpeditionBattleProgress(MakeShared<ExpeditionBattleProgress>());
            damage(model().lstExpeditionGridInfo[line][0]);
            model().SaveExpeditionGridInfo();
            model().LoadExpeditionInfo();
            const ExpeditionGridInfo& drawn = model().lstExpeditionGridInfo[line][0];
            EXPECT_TRUE(game()
                            .dicBattleMapDataName.At(drawn.battleMapDataSection)
                            .At(drawn.battleMapDataGroup)
                            .HasIndex(drawn.battleMapDataIndex));
            // A newly drawn grid has no list at all, which differs from the empty list that one of
            // the damages leaves.
            EXPECT_FALSE(drawn.lstEnemyGroupIndex);
            EXPECT_FALSE(model().expeditionBattleProgress());
            EXPECT_FALSE(Prefs::HasKey("ExpeditionBattleProgress"));
        }
    }
    // The counterpart: the last load left grids that can be fought, so a second load must not drop
    // the battle.
    model().SetExpeditionBattleProgress(MakeShared<ExpeditionBattleProgress>());
    model().LoadExpeditionInfo();
    EXPECT_TRUE(model().expeditionBattleProgress()) << "sound maps keep their battle";
}

// Each wave of a battle fights the enemy group at its place in the grid's list.
TEST_F(Expedition, AGridWithFewerEnemyGroupsThanItsWavesIsDrawnAgain) {
    // The table is changed so that the first battle grid is of a known kind with three waves,
    // whatever the shipped data says. The helper below resets afterwards, so the grid is drawn for
    // the changed row.
    model().lstExpeditionMapData[model().currMapFloorIndex()][1][0].gridType =
        ExpeditionGridType::CHALLENGE_MODE_NORMAL_ENEMY;
    model().lstExpeditionData[model().currFloorIndex][1][0].enemyWave = 3;
    // Tells whether the list came through a save and a load unchanged. A grid that is drawn again
    // loses its list, so the comparison fails.
    const auto kept = [](List<int> groups) {
        model().ResetExpedition();
        ExpeditionGridInfo& grid = model().lstExpeditionGridInfo[1][0];
        grid.lstEnemyGroupIndex = groups;
        model().SaveExpeditionGridInfo();
        model().LoadExpeditionInfo();
        return model().lstExpeditionGridInfo[1][0].lstEnemyGroupIndex == groups;
    };
    // Three groups serve three waves in whatever order they stand; one or two groups leave a wave
    // without enemies.
    EXPECT_TRUE(kept({2, 0, 1}));
    EXPECT_FALSE(kept({0}));
    EXPECT_FALSE(kept({0, 1}));
}

TEST_F(Expedition, ALostRunBeginsAgainAndAnUnknownHeroLeavesIt) {
    model().UpdateExpeditionRecord(6, 10, 0);
    Json saved = Json::Parse(Prefs::GetString("ExpeditionInfo"));
    saved.Set("currFloorIndex", 5);
    // Hero 77 is unknown to the game. He is dropped from the order while the run stays on floor
    // index 5, so one missing hero does not cost the player the run.
    saved.Set("lstHeroOrder", R"(["77","1003"])");
    Prefs::SetString("ExpeditionInfo", saved.Dump());
    model().LoadExpeditionInfo();
    EXPECT_EQ(model().currFloorIndex, 5);
    EXPECT_THAT(model().lstHeroOrder, ElementsAre("1003"));
    EXPECT_FALSE(model().dicHeroInfo.Contains("77"));

    for (const auto& [key, damaged] : {std::pair{"ExpeditionInfo", ""},
                                       {"ExpeditionInfoLastResetTime", "soon"},
                                       {"ExpeditionInfoLastResetTime", ""}}) {
        SCOPED_TRACE(key);
        // Puts the readable run back first, so that each round has only its own damage. An empty
        // text in the table stands for a key that is removed.
        Prefs::SetString("ExpeditionInfo", saved.Dump());
        if (*damaged) {
            Prefs::SetString(key, damaged);
        } else {
            Prefs::DeleteKey(key);
        }
        model().LoadExpeditionInfo();
        // The run restarts at index 4, the first floor of the stage that holds best floor 6,
        // although the saved run stood at 5.
        EXPECT_EQ(model().currFloorIndex, 4);
        EXPECT_TRUE(Prefs::HasKey("ExpeditionInfoLastResetTime"));
    }
}

TEST_F(Expedition, GivingASkillBackRenumbersItsLaterTakes) {
    // The takes of skill 7 are numbered 0, 1 and 2, with skill 8 at 0 between them. Removing the
    // first leaves 8 at 0 and the other two sevens renumbered to 0 and 1.
    for (const int id : {7, 8, 7, 7}) model().AddSkill(SelectSkillInfo::Create(id, {}));
    model().RemoveSkill(model().lstSelectedSkill[0]);
    List<int> stacks;
    for (const auto& skill : model().lstSelectedSkill) stacks.Add(skill->skillStackCount);
    EXPECT_THAT(stacks, ElementsAre(0, 0, 1));
}

TEST_F(Expedition, RewardsFollowRankAndBestFloor) {
    // A rank gets the row with the highest stage not above it, so rank 7 falls to the row that
    // starts at 4. Rank 0 is below the first row and gets none.
    EXPECT_EQ(model().GetRankRewardData(7)->stage, 4);
    EXPECT_EQ(model().GetRankRewardData(0), nullptr);
    // A best floor of 2 opens the first two rewards. Loading after they are collected shows that
    // the collected state was saved.
    model().UpdateExpeditionRecord(2, 0, 0);
    model().GetAllProgressReward();
    model().LoadExpeditionInfo();
    EXPECT_THAT(std::span(model().lstProgressRewardState).first(3), ElementsAre(1, 1, 0));
    EXPECT_FALSE(model().HasCanGetProgressReward());
}

TEST_F(Expedition, NoMapComesAgainBeforeAllHaveCome) {
    const auto draw = [] {
        // Each draw builds the pools anew, so what has already been drawn is known only through
        // the preferences written by Save. Refresh comes before Draw, so that the pool matches the
        // maps that exist now.
        ExpeditionMapPools pools("pools", "open");
        pools.Refresh(ExpeditionGridType::BOSS_ENEMY, {"1", "2"});
        const ExpeditionGridInfo map = pools.Draw(ExpeditionGridType::BOSS_ENEMY, {"1", "2"});
        pools.Save();
        return map.battleMapDataSection + ToText(map.battleMapDataIndex);
    };
    // Two sets of two maps make four, named by set and index: 11 is map 1 of set 1. Four draws
    // give four different names only if none repeats.
    EXPECT_THAT((std::set{draw(), draw(), draw(), draw()}), ElementsAre("10", "11", "20", "21"));
    // Set 1 loses its second map, so 11 must no longer be drawn, and the next three draws have to
    // cover the three maps that remain.
    game().dicBattleMapDataName["1"]["D"].resize(1);
    EXPECT_THAT((std::set{draw(), draw(), draw()}), ElementsAre("10", "20", "21"));
}

using Expedition2 = ModelTest;

TEST_F(Expedition2, TheWeeksCountLastsUntilMondayAndASeasonRisesByOne) {
    Expedition2Model::inst()->SetEnteredTimesThisWeek(2);
    // Four days on is still the same week; one more day reaches the Monday and clears the count.
    RestartAfter(TimeSpan::FromDays(4));
    EXPECT_EQ(Expedition2Model::inst()->enteredTimesThisWeek(), 2);
    RestartAfter(TimeSpan::FromDays(1));
    EXPECT_EQ(Expedition2Model::inst()->enteredTimesThisWeek(), 0);
    RestartAfter(TimeSpan::FromDays(90));
    // However many days have passed, entering moves the season on by one only. The restart shows
    // that the new number was saved.
    Expedition2Model::inst()->EnterNextSeason();
    Restart();
    EXPECT_EQ(Expedition2Model::inst()->seasonInfo.season, 2);
}

// A run goes on only from whole records, on a floor of a map that the game still ships.
TEST_F(Expedition2, OnlyAWholeRunIsContinued) {
    using Damage = std::function<void(Json&)>;
    // Builds a sound run on floor index 3, changes what the arguments ask for and loads it. The
    // map is drawn before the tested floor is set, so an impossible floor such as 99 is not used
    // for the drawing.
    const auto continues = [](int floor, int dead, const char* missingKey,
                              const Damage& damageMap = nullptr) {
        Expedition2Model& model = *Expedition2Model::inst();
        Prefs::SetString("Expedition2BattleInitInfo", "{}");
        model.InitBattleProgressInfo("1003");
        model.battleProgressInfo->floorIndex = 3;
        model.ResetCurrFloorMapInfo();
        if (damageMap) {
            Json map = Json::Parse(Prefs::GetString("Expedition2CurrFloorMapInfo"));
            damageMap(map);
            Prefs::SetString("Expedition2CurrFloorMapInfo", map.Dump());
        }
        model.battleProgressInfo->floorIndex = floor;
        model.battleProgressInfo->deadHeroCount = dead;
        model.SaveBattleProgressInfo();
        Prefs::DeleteKey(missingKey);
        model.LoadExpedition2Info();
        // A run counts as continued if it is in memory or still in the preferences, so a false
        // result means that both are gone.
        return model.battleProgressInfo || Prefs::HasKey("Expedition2BattleProgressInfo");
    };
    EXPECT_TRUE(continues(3, 0, ""));
    EXPECT_FALSE(continues(99, 0, ""));
    // One dead hero more than the records account for is enough to refuse the run.
    EXPECT_FALSE(continues(3, 1, ""));
    EXPECT_FALSE(continues(3, 0, "Expedition2CurrFloorMapInfo"));
    EXPECT_FALSE(continues(3, 0, "Expedition2BattleProgressInfo"));
    const Damage damages[] = {
        [](Json& map) { map.Set("battleMapDataIndex", 999); },
        [](Json& map) { map.Set("battleMapDataSection", "Nowhere"); },
        [](Json& map) { map.Set("battleMapDataSection", ""); },
        [](Json& map) { map.Set("lstEnemyGroupIndex", Json::Array()); },
    };
    for (const Damage& damage : damages) {
        EXPECT_FALSE(continues(3, 0, "", damage));
        EXPECT_FALSE(Prefs::HasKey("Expedition2CurrFloorMapInfo")) << "it is set aside";
    }
    // A floor of three waves fights a group for each.
    Expedition2MapData& floor = Expedition2Model::inst()->lstMapData[3];
    floor.mapType = ExpeditionGridType::CHALLENGE_MODE_NORMAL_ENEMY;
    floor.enemyWave = 3;
    EXPECT_TRUE(continues(3, 0, ""));
    EXPECT_FALSE(continues(
        3, 0, "", [](Json& map) { map.Set("lstEnemyGroupIndex", Json::Array({Json(0)})); }));
}

using ActivitySections = ModelTest;

TEST_F(ActivitySections, ANewDayGivesEntriesBackAndKeepsAValidDifficulty) {
    Prefs::SetString("ActivitySectionOpenTime", START().ToText());
    Prefs::SetString("ActivitySectionLastResetTime", START().ToText());
    // Stored before the restart, so the model reads it as it starts. Two entries use up the day's
    // allowance, and difficulty 9 does not exist, so it falls back to 0.
    Prefs::SetString("ActivitySectionInfo",
                     R"({"BOSS_CHALLENGE":{"enteredCountToday":2,"selectSectionIndex":1},)"
                     R"("NEW_YEAR_ACTIVITY":{"selectSectionIndex":9}})");
    // Fetches the model at each call, because the restart comes between its uses.
    const auto infoOf = [](SectionGroup group) {
        return ActivitySectionModel::inst()->GetActivitySectionInfo(group);
    };
    Restart();
    EXPECT_FALSE(infoOf(SectionGroup::BOSS_CHALLENGE)->HasEntriesLeft());
    EXPECT_EQ(infoOf(SectionGroup::NEW_YEAR_ACTIVITY)->selectSectionIndex, 0);
    Clock::Set(START().AddDays(365));
    // The game keeps running across the change of day, so the entries must come back without a
    // restart, within little more than a second.
    RunSeconds(1.1);
    EXPECT_TRUE(infoOf(SectionGroup::BOSS_CHALLENGE)->HasEntriesLeft());
    // The chosen difficulty is valid and outlives the new day; only the entry count starts again.
    EXPECT_EQ(infoOf(SectionGroup::BOSS_CHALLENGE)->selectSectionIndex, 1);
}

}  // namespace
}  // namespace tarnwick
