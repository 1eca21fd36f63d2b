/*
 * Puts BattleModel into section, test and expedition battles and checks the records it builds,
 * without loading a battle scene. A test first changes the game's tables, then calls an Enter
 * method, and then reads the model, since the strip of maps is laid out at entry. Model and tables
 * are shared singletons, while saved records live in Prefs. Resuming is tested by playing up to a
 * save, changing a record or a table, and entering again.
 */
#include "game/battle/runtime/BattleModel.h"

#include <numeric>

#include "engine/core/Log.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using enum BattleSaveProgressType;

class BattleEntry : public ModelTest {
protected:
    static BattleModel& battle() { return *BattleModel::inst(); }
    static auto& groups() { return game().dicBattleMapDataName.At("1"); }

    // Gives a group of set 1 that many maps, all of them the first fighting map.
    static void SetMapCount(const std::string& group, int count) {
        // The name is copied because groups()[group] may add an entry and assign() may overwrite
        // the list it comes from.
        const std::string map = groups().At("A")[0];
        groups()[group].assign(count, map);
    }

    // Gives section 1 a strip with one slot for each letter; all but "H" have one wave.
    static void UseStrip(std::string_view letters) {
        // The old strip is replaced as a whole. "HA" would give two slots: group H without a wave,
        // then group A with one.
        const int id = game().GetSectionMapBriefId(1);
        auto& slots = game().dicSectionMapBriefData.Set(id, {});
        for (const char letter : letters) slots.Add({id, {letter}, letter == 'H' ? 0 : 1});
    }

    // Reads the saved history of used map indexes, so a test also sees that it was stored.
    static List<int> Filter(const std::string& group) {
        return LoadSaved<Map<std::string, List<int>>>("BattleMapFilterInfo_1")->At(group);
    }

    static List<std::string> SlotGroups() {
        List<std::string> names;
        for (const auto& slot : battle().lstMapBriefData) names.Add(slot.battleMapGroup);
        return names;
    }

    static List<NpcType> Characters() {
        List<NpcType> characters;
        for (const auto& info : battle().lstBattleMapInfo) characters.Add(info.npcType);
        return characters;
    }

    // A fresh battle, played up to a save on the third map.
    static void PlayAWhile(int section) {
        battle().EnterSection(section);
        // Both indexes count from 0: the third map and the second wave of the battle. A fresh
        // battle has 0 and -1.
        battle().currMapIndex = 2;
        battle().totalEnemyWaveIndex = 1;
        battle().SaveBattleProgressInfo(ALL);
    }

    // The other members stay as they were saved, so the record still parses and the reader has to
    // notice the one bad member.
    static void EditRecord(std::string_view key, std::string_view member, Json value) {
        Json record = Json::Parse(Prefs::GetString(key));
        record.Set(member, std::move(value));
        SaveJson(key, record);
    }

    static std::string OtherHero() { return HeroModel::inst()->dicHeroData.Keys().back(); }
};

TEST_F(BattleEntry, ASectionGetsAStripOfAbuttingMapsAndSharesOutItsDrops) {
    // Of two pet slots one is empty, and it must leave no gap: one pet record and one damage
    // total.
    PetModel::inst()->lstBattlePet = {PetDefine::NO_PET, 2002};
    battle().EnterSection(1);
    const BattleModel& model = battle();
    EXPECT_EQ(model.mainHeroInfo->heroId, HeroModel::inst()->selctedHeroId());
    ASSERT_EQ(model.lstBattlePetInfo.Count(), 1);
    EXPECT_EQ(model.lstBattlePetInfo[0]->petId, 2002);
    EXPECT_THAT(model.lstPetTotalDamage, ElementsAre(0));

    // The first map is centred on z 0, and each later one begins where the one before it ends.
    // With lengths 18 and 27 the edge would go -9, 9, 36.
    float edge = -model.lstBattleMapData[0]->size().length() / 2;
    for (int index = 0; index < model.lstMapBriefData.Count(); ++index) {
        const BattleMapData& map = *model.lstBattleMapData[index];
        EXPECT_TRUE(map.name.starts_with(model.lstMapBriefData[index].battleMapGroup + "_"));
        EXPECT_EQ(model.lstBattleMapInfo[index].lstEnemyGroupIndex.Count(),
                  model.lstMapBriefData[index].enemyWave);
        EXPECT_NEAR(model.lstMapPosZ[index] + map.size().CellOffset(0, 0).z, edge + 0.45f, 1e-3);
        EXPECT_EQ(model.lstBattleMapFindPathNode[index][10].back().line, map.size().lines - 1);
        edge += map.size().length();
    }

    // Each wave has its share of the drops. The shares add up to one whole, and the last wave
    // gives more than the first.
    const List<float>& shares = model.lstEnemyOutputCoefficient;
    EXPECT_EQ(shares.Count(), game().GetSectionWaveCount(1));
    EXPECT_THAT(std::reduce(shares.begin(), shares.end()), FloatNear(1, 1e-5f));
    EXPECT_LT(shares.front(), shares.back());
    EXPECT_EQ(model.dicSurpriseBattleMapData.At(SurprisePlayType::SURPRISE_CHEST).Count(), 1);
    EXPECT_EQ(model.dicSurpriseMapPosZ.At(SurprisePlayType::SURPRISE_ENEMY).Count(), 3);
}

TEST_F(BattleEntry, RevivesPicksAndBuildsFollowTheEarlierEntries) {
    SectionData& row = game().dicSectionData.At(1);
    row.lstPreviousPriorityUpgradeSkillGroup = {101, 102};
    row.lstPriorityUpgradeSkillGroupProbability.clear();
    // The rows run in order on one model, so each depends on those above it. In section 1 the
    // first entry takes build 101, the second 102, and the third, with the list used up, gets 100.
    // A build of -1 marks a row where it is not checked.
    const struct {
        int section, revives, picks, build;
        bool first;
    } entries[] = {{0, 1, 0, -1, false},
                   {1, 0, 1, 101, true},
                   {1, 1, 1, 102, false},
                   {1, 1, 1, 100, false},
                   {2, 0, 1, -1, false}};
    for (const auto& [section, revives, picks, build, first] : entries) {
        SCOPED_TRACE(battle().enterBattleCount);
        battle().EnterSection(section);
        EXPECT_EQ(battle().leftReviveTimes, revives);
        EXPECT_EQ(battle().waitSelectSkillTimes, picks);
        EXPECT_EQ(battle().enterBattleFirstTime, first);
        if (section == 1) EXPECT_EQ(battle().mainHeroPriorityUpgradeSkillGroup, build);
    }
    Restart();
    // Five entries were made, but the one to section 0 is not counted, which is why the first-time
    // flag came with the second row. Both counts have to outlast the restart.
    EXPECT_EQ(battle().enterBattleCount, 4);
    EXPECT_EQ(battle().GetSectionEnterCount(1), 3);
}

TEST_F(BattleEntry, PriorityLevelsAreRationedFromSectionThreeOn) {
    GameConfig::inst()->prioritySkillCount = 4;
    battle().battleLvMax = 10;
    EXPECT_THAT(battle().RandomPrioritySkillGroupBattleLvList(), Contains(1).Times(10));
    ReachSection(3);
    // Of ten levels four are priority levels, which leaves 10 - 4 = 6 zeros. At the start of the
    // campaign the limit of four has no effect yet.
    EXPECT_THAT(battle().RandomPrioritySkillGroupBattleLvList(), Contains(0).Times(6));
}

TEST_F(BattleEntry, NoMapComesAgainBeforeItsGroupIsUsedUp) {
    SetMapCount("X", 3);
    SetMapCount("Y", 2);
    SetMapCount("N", 2);
    UseStrip("XYXYY");
    // Three maps have indexes 0 to 2, so 7 is dropped. With 1 and 0 used, the first X slot must
    // get 2, and the second X slot then draws 0 or 1.
    Prefs::SetString("BattleMapFilterInfo_1", R"({"X":[7,1,0]})");
    battle().EnterSection(1);
    // The map that is gone is forgotten, and the last of the old cycle opens the new one.
    EXPECT_THAT(Filter("X"), ElementsAre(2, testing::Lt(2)));
    // Three slots run past Y's two maps, so a new cycle has begun within this one entry.
    EXPECT_EQ(Filter("Y").Count(), 1);

    battle().EnterSection(1);
    // The strip has no N slot, yet each entry draws one map of group N: first 0, then 1.
    EXPECT_THAT(Filter("N"), ElementsAre(0, 1));
    // An unreadable history counts as an empty one, so three X slots use each of the three maps
    // once.
    Prefs::SetString("BattleMapFilterInfo_1", "{broken");
    UseStrip("XXX");
    battle().EnterSection(1);
    EXPECT_THAT(Filter("X"), UnorderedElementsAre(0, 1, 2));
    battle().EnterSection(1);
    battle().EnterSection(1);
    EXPECT_THAT(Filter("N"), ElementsAre(0));
}

TEST_F(BattleEntry, CharacterMapsOpenWithAngelsAndHaveNoPortalToAMissingRoom) {
    UseStrip("HHHHHA");
    // The case with the room has to come first, because the removal of group N is not undone.
    for (const bool hasRoom : {true, false}) {
        if (!hasRoom) groups().Remove("N");
        List<NpcType> seen;
        for (int entry = 0; entry < 40; ++entry) {
            Clock::Advance(1.001);
            battle().EnterSection(1);
            const List<NpcType> characters = Characters();
            EXPECT_EQ(characters[0], NpcType::ANGEL);
            EXPECT_EQ(characters[1], NpcType::ANGEL);
            EXPECT_EQ(characters[5], NpcType::NONE);
            EXPECT_THAT(characters, Contains(NpcType::DEVIL).Times(testing::Le(1)));
            seen.AddRange(characters);
        }
        // Characters are drawn by chance and a single entry may bring no devil, so the forty
        // entries are judged together.
        EXPECT_THAT(seen, Contains(NpcType::DEVIL));
        EXPECT_EQ(seen.Contains(NpcType::SURPRISE_ENEMY_TRANSFER), hasRoom);
    }
}

TEST_F(BattleEntry, AnInterruptedBattleGoesOnWhereItWasSaved) {
    PlayAWhile(1);
    BattleHeroInfo& hero = *battle().mainHeroInfo;
    hero.currHpRatio = 0.25f;
    hero.lstReduceHpRatio = {0.2f};
    hero.lstSelectedBattleSkill = {SelectSkillInfo::Create(7, SkillSource::BATTLE_ANGEL)};
    battle().lstAssistantHeroInfo.Add(battle().CreateAssistantHeroInfo(OtherHero()));
    battle().lstAssistantHeroInfo[0]->currHpRatio = 0.4f;
    battle().getedEnemyDropCoin = 12.5f;
    battle().lstDropedInfo = Drops("101x3");
    battle().gamePreBattleDuration = 90;
    battle().SaveBattleProgressInfo(ALL);
    // The partial save has to take the 5 revives and leave out the 99 diamonds, so the resumed
    // battle has 5 and 0.
    battle().leftReviveTimes = 5;
    battle().getedDiamond = 99;
    battle().SaveBattleProgressInfo(REVIVE_INFO);
    const std::string start = Prefs::GetString(PrefsKey::BATTLE_INIT_INFO);
    const List<float> positions = battle().lstMapPosZ;

    Restart();
    // The second attempt has another strip, which the saved maps would not fit.
    game().dicSectionData.At(1).lstMapBriefDataId = {1, 0};
    battle().EnterSection(1);
    ASSERT_TRUE(battle().enterNotCompleteBattle);
    // The changed table offers 0 for a second attempt, so 1 shows that the strip came from the
    // record.
    EXPECT_EQ(battle().mapBriefId, 1);
    EXPECT_EQ(battle().lstMapPosZ, positions);
    EXPECT_EQ(battle().currMapIndex, 2);
    // PlayAWhile sets the map and the total of waves, and the wave within the map follows on
    // resuming. Here it is the map's last one, which is index 0 if the map has one wave.
    EXPECT_EQ(battle().currEnemyWaveIndex, battle().lstMapBriefData[2].enemyWave - 1);
    EXPECT_EQ(battle().mainHeroInfo->currHpRatio, 0.25f);
    EXPECT_THAT(battle().mainHeroInfo->lstReduceHpRatio, ElementsAre(0.2f));
    EXPECT_EQ(battle().mainHeroInfo->lstSelectedBattleSkill[0]->skillId, 7);
    EXPECT_EQ(battle().lstAssistantHeroInfo[0]->currHpRatio, 0.4f);
    EXPECT_EQ(battle().getedEnemyDropCoin, 12.5f);
    EXPECT_EQ(TextOf(battle().lstDropedInfo), "101x3");
    EXPECT_GE(battle().gamePreBattleDuration, 90);
    EXPECT_EQ(battle().leftReviveTimes, 5);
    EXPECT_EQ(battle().getedDiamond, 0);
    // Saving the resumed battle must give the very same text. A member lost or altered while
    // reading would show up here.
    battle().SaveBattleInitInfo();
    EXPECT_EQ(Prefs::GetString(PrefsKey::BATTLE_INIT_INFO), start);
    EXPECT_TRUE(Json::Parse(start).At("lstBattleMapData").IsText());
}

TEST_F(BattleEntry, TheTutorialAndOtherSectionsStartAfreshAndDropTheOldProgress) {
    // The tutorial is not resumed even when it is entered again, and section 2 does not take over
    // the progress of section 1.
    for (const auto& [interrupted, entered] : {std::pair{0, 0}, std::pair{1, 2}}) {
        PlayAWhile(interrupted);
        battle().EnterSection(entered);
        EXPECT_FALSE(battle().enterNotCompleteBattle);
        EXPECT_EQ(battle().currMapIndex, 0);
        // A partial save must not create a progress record where none exists, since revives or
        // time alone are not enough to resume from.
        battle().SaveBattleProgressInfo(REVIVE_INFO);
        battle().SaveBattleProgressInfo(DURATION);
        EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO));
    }
}

TEST_F(BattleEntry, ADamagedRecordGivesAFreshBattle) {
    const std::string_view start = PrefsKey::BATTLE_INIT_INFO;
    const std::string_view progress = PrefsKey::BATTLE_PROGRESS_INFO;
    // The damages differ in kind: text that does not parse, progress with most members absent, an
    // empty list of maps, drops that do not fit the waves, an id that is not in the tables, a map
    // index beyond the strip and a null skill.
    const List<std::function<void()>> damages{
        [&] { Prefs::SetString(start, "{"); },
        [&] { Prefs::SetString(progress, R"({"currMapIndex":1})"); },
        [&] { EditRecord(start, "lstBattleMapInfo", "[]"); },
        [&] { EditRecord(start, "lstWaveDropInfo", "[[]]"); },
        [&] { EditRecord(start, "battleMapDataSectionId", "gone"); },
        [&] { EditRecord(progress, "currMapIndex", 99); },
        [&] { EditRecord(progress, "lstSelectedBattleSkill", "[null]"); },
    };
    for (int index = 0; index < damages.Count(); ++index) {
        SCOPED_TRACE(index);
        // Writes good records again, so that each round meets one damage alone.
        PlayAWhile(1);
        damages[index]();
        // Without this, a warning from an earlier round would satisfy the check below.
        Log::Forget(Log::Level::WARNING);
        battle().EnterSection(1);
        EXPECT_TRUE(WasWarned("cannot be resumed"));
        EXPECT_FALSE(battle().enterNotCompleteBattle);
        EXPECT_EQ(battle().currMapIndex, 0);
        EXPECT_EQ(battle().totalEnemyWaveIndex, -1);
        EXPECT_FALSE(BattleModel::HasResumeRecords());
    }
}

TEST_F(BattleEntry, OnlyPassedMapsAreCounted) {
    // A map numbered -1 is left out of the count. The one numbered 2 is the boss map.
    for (const int number : {-1, 1, 2, -1}) {
        battle().lstMapBriefData.Add({.showMapNumber = number});
        battle().lstBattleMapInfo.Add({.isBossMap = number == 2});
    }
    // The current map counts once it is passed: at index 2 the count goes from 1 to 2 and takes in
    // the boss. Index 4 is one past the end of the strip and must give the same result as index 3.
    const struct {
        int index;
        bool passed;
        int maps, bosses;
    } cases[] = {
        {0, false, 0, 0}, {2, false, 1, 0}, {2, true, 2, 1}, {3, true, 2, 1}, {4, true, 2, 1}};
    for (const auto& [index, passed, maps, bosses] : cases) {
        battle().currMapIndex = index;
        battle().currMapPassed = passed;
        EXPECT_EQ(battle().GetPassMapCount(), maps) << index;
        EXPECT_EQ(battle().GetPassBossCount(), bosses) << index;
    }
}

TEST_F(BattleEntry, ChangingTheHeroLeavesThePetsTheirSkills) {
    PetModel::inst()->lstBattlePet[0] = 2001;
    battle().EnterSection(1);
    // The pointer is taken before the change, so the checks below also show that the same record
    // is altered and not replaced.
    const auto hero = battle().mainHeroInfo;
    const auto pet = battle().lstBattlePetInfo[0];
    hero->lstBattleSkill = pet->lstBattleSkill = {SelectSkillInfo::Create(7, SkillSource::NONE)};
    hero->isHeroDead = true;
    hero->currHpRatio = 0;
    battle().ChangeHero(OtherHero());
    EXPECT_EQ(hero->superSkillId, HeroModel::inst()->GetHeroData(OtherHero())->superSkillId);
    EXPECT_FALSE(hero->isHeroDead);
    EXPECT_EQ(hero->currHpRatio, 1);
    EXPECT_THAT(hero->lstBattleSkill, IsEmpty());
    EXPECT_THAT(pet->lstBattleSkill, Not(IsEmpty()));
}

TEST_F(BattleEntry, ATestMapIsFoughtBetweenAnEntryAndAnExitOrAlone) {
    game().dicEnemyData[77].enemyType = EnemyType::BOSS;
    // A_9 is set between an entry map and an exit map, and its own slot has no group name. T_1
    // further down gets no neighbours and lies at z 0.
    battle().EnterTest("1", {.name = "A_9", .lstEnemyData = {{{.enemyId = 77}}}});
    EXPECT_THAT(SlotGroups(), ElementsAre("I", "", "K"));
    EXPECT_TRUE(battle().lstBattleMapInfo[1].isBossMap);
    battle().SaveBattleProgressInfo(ALL);
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO));

    battle().EnterTest("1", {.name = "T_1", .lstEnemyData = {{{.enemyId = 78}}}});
    EXPECT_THAT(battle().lstMapPosZ, ElementsAre(0));
    EXPECT_FALSE(battle().IsBossNow());
}

class ExpeditionEntry : public BattleEntry {
protected:
    static ExpeditionModel& run() { return *ExpeditionModel::inst(); }

    // The team is about to step on a grid of this type.
    static void FaceGrid(ExpeditionGridType type) {
        // The reset comes first, because the lines after it edit the run that it sets up.
        run().ResetExpeditionInfo(START());
        run().lstHeroOrder = {OtherHero()};
        run().dicHeroInfo.At(OtherHero())->hpRatio = 0.5f;
        run().nextGridColumnIndex = 0;
        run().lstExpeditionMapData[0][1][0].gridType = type;
        run().lstExpeditionData[0][1][0].enemyWave = 3;
        run().lstExpeditionGridInfo = {{{}}, {{"1", "A", 0}}};
    }
};

TEST_F(ExpeditionEntry, AGridIsFoughtWithTheRunsHeroAndGoesOnFromItsSnapshot) {
    FaceGrid(ExpeditionGridType::CHALLENGE_MODE_ELITE_ENEMY);
    battle().EnterExpedition();
    EXPECT_THAT(SlotGroups(), ElementsAre("I", "A", "K"));
    EXPECT_TRUE(battle().enemyCanEvolve);
    EXPECT_EQ(battle().mainHeroInfo->heroId, OtherHero());
    EXPECT_EQ(battle().mainHeroInfo->currHpRatio, 0.5f);
    EXPECT_EQ(battle().waitSelectSkillTimes, 1);
    EXPECT_GT(battle().canDropCoin, 0);
    // The entry and exit maps have no waves, so these are the three waves that FaceGrid gave the
    // grid.
    ASSERT_EQ(battle().lstWaveDropInfo.Count(), 3);
    for (const DropList& drops : battle().lstWaveDropInfo) {
        for (const auto& drop : drops) EXPECT_NE(drop->dropItemId, "200");
    }

    const List<int> waves = battle().lstBattleMapInfo[1].lstEnemyGroupIndex;
    // The snapshot stands in the last of the three waves on the middle map. As the map before it
    // has no waves, wave 2 of the map is also wave 2 of the battle.
    run().SetExpeditionBattleProgress(MakeShared<ExpeditionBattleProgress>(
        ExpeditionBattleProgress{.currMapIndex = 1, .currEnemyWaveIndex = 2, .canDropCoin = 7}));
    battle().EnterExpedition();
    EXPECT_EQ(battle().lstBattleMapInfo[1].lstEnemyGroupIndex, waves);
    EXPECT_EQ(battle().currMapIndex, 1);
    EXPECT_EQ(battle().totalEnemyWaveIndex, 2);
    EXPECT_EQ(battle().canDropCoin, 7);
    EXPECT_EQ(battle().waitSelectSkillTimes, 0);
}

TEST_F(ExpeditionEntry, AChestGridIsTheRoomAlone) {
    FaceGrid(ExpeditionGridType::SURPRISE_CHEST);
    // A chest grid names no fighting map, so the strip stays empty and the surprise room is the
    // whole battle.
    run().lstExpeditionGridInfo[1][0] = {};
    battle().EnterExpedition();
    EXPECT_THAT(battle().lstMapBriefData, IsEmpty());
    EXPECT_EQ(battle().canDropCoin, 0);
    EXPECT_EQ(battle().dicSurpriseBattleMapData.At(SurprisePlayType::SURPRISE_CHEST).Count(), 1);
}

TEST_F(ExpeditionEntry, TheNextFloorHasANewStripAndKeepsTheRest) {
    Expedition2Model& second = *Expedition2Model::inst();
    second.ResetBattleInitInfo();
    second.InitBattleProgressInfo(OtherHero());
    second.battleProgressInfo->getedDiamond = 4;
    second.currFloorMapInfo =
        MakeShared<ExpeditionGridInfo>(ExpeditionGridInfo{"1", "A", 0, List<int>{0}});
    battle().EnterExpedition2(true);
    EXPECT_THAT(SlotGroups(), ElementsAre("I", "A", "K"));
    EXPECT_TRUE(battle().enterNotCompleteBattle);
    EXPECT_EQ(battle().waitSelectSkillTimes, 1);

    const auto hero = battle().mainHeroInfo;
    // Moves away from the start, so that the return to 0 and -1 on the next floor is visible.
    battle().currMapIndex = 2;
    battle().totalEnemyWaveIndex = 0;
    // The index is raised before it is used, so the lines below fill in the floor that is entered
    // next.
    Expedition2MapData& floor = second.lstMapData[++second.battleProgressInfo->floorIndex];
    floor.mapType = ExpeditionGridType::BOSS_ENEMY;
    floor.npcType = NpcType::DEVIL;
    floor.npcProbability = 1;
    battle().EnterExpedition2NextFloor();
    EXPECT_THAT(SlotGroups(), ElementsAre("M", "A", "K"));
    EXPECT_THAT(Characters(), ElementsAre(NpcType::NONE, NpcType::DEVIL, NpcType::NONE));
    EXPECT_EQ(battle().lstMapBriefData[1].showMapNumber, 2);
    EXPECT_TRUE(battle().lstBattleMapInfo[1].isBossMap);
    EXPECT_EQ(battle().currMapIndex, 0);
    EXPECT_EQ(battle().totalEnemyWaveIndex, -1);
    // The hero record and the finds belong to the run and not to the floor: it is still the same
    // object, and the 4 diamonds remain.
    EXPECT_EQ(battle().mainHeroInfo, hero);
    EXPECT_EQ(battle().getedDiamond, 4);
}

}  // namespace
}  // namespace tarnwick
