/*
 * Plays whole battles on a strip of small test maps and checks how the manager drives them:
 * floors, doors, waves, bosses, experience, pauses, pets, assistants and what is left after the
 * end. The fixture fills the battle model first, and LoadBattle or StartBattle then builds the
 * scene from it, so a test changes its data before that call. After it, tests mostly steer by
 * setting the map index, sending messages and letting game time run. Enemies are removed by hand
 * rather than fought, which keeps waves independent of weapons and damage.
 */
#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/BattleMapBehaviour.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/MapStartTriggerBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "game/ui/AskWindow.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr int MAP_COUNT = 8;
constexpr int BOSS = 9003;
// How long a new enemy counts as alive before it has a body among the manager's enemies.
constexpr double BIRTH_SECONDS = 0.4;

// A section whose strip is eight arenas. All but the two at its ends have two waves.
class BattleManagerTest : public BattleTest {
protected:
    // The first wave has one enemy and the second has two, so the live count alone tells which
    // wave is out. Experience per map is set to zero, so that passing a map does not bring
    // level-ups into tests about something else.
    void SetUp() override {
        BattleTest::SetUp();
        _fight.lstEnemyData = {{{.enemyId = DUMMY, .gridLine = 16}},
                               {{.enemyId = DUMMY, .gridLine = 16},
                                {.enemyId = DUMMY, .gridColumn = 10, .gridLine = 16}}};
        _quiet.lstEnemyData.clear();
        GameConfig::inst()->battleExperiencePerMap = 0;
        Prepare();
    }

    // Can be called again to start over with another section or after a change to the models. The
    // strip points at _fight and _quiet, so a later change to either reaches all the maps that use
    // it. The positions and path nodes are derived from the map list and must be rebuilt after it
    // changes, as the test of the second chapter does.
    void Prepare(int section = 1) {
        BattleModel& model = battle();
        model.EnterSection(section);
        model.lstMapBriefData.clear();
        model.lstBattleMapData.clear();
        model.lstBattleMapInfo.assign(MAP_COUNT, {.lstEnemyGroupIndex = {0, 1}});
        for (int index = 0; index < MAP_COUNT; ++index) {
            // Maps 1 to 6 fight; 0 and 7 are quiet.
            const bool fights = index > 0 && index < MAP_COUNT - 1;
            model.lstMapBriefData.Add(
                {.enemyWave = fights ? 2 : 0, .enemyWaveInterval = 5, .showMapNumber = index});
            model.lstBattleMapData.Add(fights ? &_fight : &_quiet);
        }
        model.InitMapPosZList();
        model.InitBattleMapFindPathNodeList();
        model.InitDropInfos({});
        model.waitSelectSkillTimes = 0;
    }

    // Moves the battle on without moving the hero, so tests that depend on where the hero stands
    // have to place it themselves.
    static void Enter(int mapIndex) {
        battle().currMapIndex = mapIndex;
        Message::Send(MsgType::ENTER_MAP);
    }
    // Does the bookkeeping of a death without a fight. The count drops before the message goes
    // out, so that a listener already sees how many are left. Enemies still waiting for a body are
    // not among the children and stay.
    static void RemoveEnemies() {
        for (const auto& enemy : manager().enemys->Children()) {
            enemy->Destroy();
            --manager().liveEnemyCount;
            Message::Send(MsgType::ENEMY_REMOVE);
        }
    }
    // The wait comes first because a wave that was just created has no bodies yet, and there would
    // be nothing to remove.
    static void ClearWave() {
        RunSeconds(BIRTH_SECONDS);
        RemoveEnemies();
    }
    static List<int> Floors() {
        List<int> indexes;
        for (const auto& floor : manager().maps->Children()) {
            indexes.Add(floor->Get<BattleMapBehaviour>()->mapIndex);
        }
        return indexes;
    }
    // Counts only the messages sent after this call, so where a test calls it decides whether the
    // first door of the battle is included. The listener shares ownership of the counter with the
    // caller.
    Shared<int> Count(MsgType type) {
        const auto count = MakeShared<int>(0);
        Message::AddListener(type, GameLifetime(), [count] { ++*count; });
        return count;
    }

    BattleMapData _fight = Arena();
    BattleMapData _quiet = Arena();
};

TEST_F(BattleManagerTest, AFreshBattleIsCountedAndOpensItsFirstDoorAfterTheEntrance) {
    const auto doors = Count(MsgType::OPEN_MAP_DOOR);
    LoadBattle();
    EXPECT_EQ(battle().GetSectionEnterCount(1), 1);
    EXPECT_TRUE(battle().currMapPassed);
    // The hero is still almost invisibly small here: the entrance has yet to play, and the first
    // door waits for it.
    EXPECT_LT(manager().hero->localScale().x, 0.1f);
    EXPECT_EQ(*doors, 0);

    RunSeconds(1);
    EXPECT_EQ(manager().hero->position(), Vec3(0));
    EXPECT_EQ(manager().hero->localScale().x, 1);
    EXPECT_EQ(*doors, 1);
    const Vec3 onScreen = Camera::main()->WorldToViewportPoint(Vec3(0));
    EXPECT_NEAR(onScreen.y, 0.5f, 0.01f);
}

TEST_F(BattleManagerTest, TheStripMovesOnWithTheHeroAndItsFloorsAbut) {
    StartBattle();
    EXPECT_THAT(Floors(), ElementsAre(-2, -1, 0, 1, 2));
    // The centres of two floors that touch lie half of each depth apart: (15.3 + 23.4) / 2 =
    // 19.35.
    EXPECT_FLOAT_EQ(manager().maps->ChildAt(1)->position().z, -(15.3f + 23.4f) / 2);

    for (int index = 1; index < MAP_COUNT - 1; ++index) Enter(index);
    // Two floors are kept on either side of the hero's map 6, and the two before the strip stay as
    // well. Index 8 lies beyond the last map, 7, whose far edge is at 7.5 * 15.3.
    EXPECT_THAT(Floors(), ElementsAre(-2, -1, 4, 5, 6, 7, 8));
    EXPECT_FLOAT_EQ(manager().maps->Children().back()->position().z, 7.5f * 15.3f + 23.4f / 2);
    for (const auto& object : manager().obstacles->Children()) {
        EXPECT_GE(object->Get<ObstacleBehaviourBase>()->mapIndex, 4) << object->name;
    }
}

TEST_F(BattleManagerTest, AResumedBattleStandsOnAPassedMapAndIsNotCountedAgain) {
    battle().enterNotCompleteBattle = true;
    battle().currMapIndex = 5;
    battle().lstBattleMapInfo[5].npcType = NpcType::ANGEL;
    const auto doors = Count(MsgType::OPEN_MAP_DOOR);
    StartBattle();

    EXPECT_THAT(Floors(), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_FLOAT_EQ(manager().hero->position().z, PlacedMap::Current().nearEdge() + 2.25f);
    // Map 5 is one of the fights, but a resumed battle treats it as passed: no wave is created,
    // and its door opens once.
    EXPECT_EQ(manager().liveEnemyCount, 0);
    EXPECT_EQ(battle().GetSectionEnterCount(1), 1);
    EXPECT_EQ(*doors, 1);
}

TEST_F(BattleManagerTest, EachClearedWaveBringsTheNextAndTheLastPassesTheMap) {
    StartBattle();
    const auto passes = Count(MsgType::PASS_MAP);
    Enter(1);
    // The enemy counts as alive at once, though its body comes only after the birth effect.
    // Without that the wave would look cleared as soon as it began.
    EXPECT_EQ(manager().liveEnemyCount, 1);
    EXPECT_EQ(manager().enemys->childCount(), 0);
    RunSeconds(BIRTH_SECONDS);
    EXPECT_LT(Math::Distance(manager().enemys->ChildAt(0)->position(),
                             PlacedMap::Current().CellCenter(0, 16)),
              0.01f);

    // One that is still on its way holds the next wave back.
    manager().CreateEnemy({.enemyId = DUMMY, .createDelay = 1});
    ClearWave();
    EXPECT_EQ(battle().currEnemyWaveIndex, 0);
    ASSERT_EQ(manager().GetWaitingEnemies().Count(), 1);
    EXPECT_NEAR(manager().GetWaitingEnemies()[0].createDelay, 1 - BIRTH_SECONDS, 0.05);
    // The late enemy's delay ends after 1 second and its birth at 1.4. This is second 1.1, so it
    // is still waiting; the ClearWave below runs on to 1.5, finds its body and removes it, and
    // only then does the second wave come.
    RunSeconds(0.7);
    EXPECT_EQ(manager().GetWaitingEnemies().Count(), 1) << "in its birth effect";
    ClearWave();
    EXPECT_EQ(manager().liveEnemyCount, 2);
    EXPECT_EQ(*passes, 0);

    ClearWave();
    EXPECT_EQ(*passes, 1);
    EXPECT_EQ(battle().totalEnemyWaveIndex, 1);
    EXPECT_TRUE(Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO));
}

TEST_F(BattleManagerTest, ChallengeWavesComeByTheClock) {
    battle().sectionMode = SectionMode::CHALLENGE;
    StartBattle();
    Enter(1);
    // The fixture's wave interval is 5 seconds. Just after it the second wave joins the first, 1 +
    // 2 = 3, although nobody was defeated. Another 6 seconds bring nothing more, since the map has
    // only two waves.
    RunSeconds(4.9);
    EXPECT_EQ(manager().liveEnemyCount, 1);
    RunSeconds(0.2);
    EXPECT_EQ(manager().liveEnemyCount, 3);
    RunSeconds(6);
    EXPECT_EQ(battle().currEnemyWaveIndex, 1);
}

// A map starts a line into it; the tutorial's second fight starts where its lesson of the super
// skill holds the hero, on the second line.
TEST_F(BattleManagerTest, AMapStartsALineIntoItOrWhereTheTutorialHoldsTheHero) {
    const struct {
        int section;
        float depths[2];  // of maps 1 and 2, the first two that lie ahead
    } cases[] = {{1, {1, 1}}, {BattleDefine::TUTORIAL_SECTION, {1, 1.6f}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.section);
        // SetUp has prepared section 1 only, so the strip is built again for each section. The
        // battle is left at the end of the round because the next round starts another one.
        Prepare(each.section);
        GameManager::inst()->Section = each.section;
        StartBattle();
        for (int map = 1; map <= 2; ++map) {
            const auto triggers =
                manager().obstacles->FindAllInChildren<MapStartTriggerBehaviour>().Where(
                    [map](const auto& trigger) { return trigger->mapIndex == map; });
            ASSERT_EQ(triggers.Count(), 1) << map;
            const BoxCollider& box = *triggers[0]->object().template Get<BoxCollider>();
            EXPECT_FLOAT_EQ(box.size().z, each.depths[map - 1]) << map;
            // The trigger's centre is the same in both sections; only its depth differs.
            EXPECT_FLOAT_EQ(triggers[0]->object().position().z,
                            PlacedMap::OfStrip(map).nearEdge() + 2.25f)
                << map;
        }
        LeaveBattle();
    }
}

// Where enemies come from all sides, the next map starts only once the hero is past its middle, and
// a wall standing in that half does not hide the hero from it.
TEST_F(BattleManagerTest, AResumedChallengeStartsTheNextMapPastItsMiddle) {
    // Added after Prepare, yet it still reaches the strip, which holds a pointer to this map.
    _fight.lstObstacleData.Add({"Desert", "A_Wall_1", 1, 14});
    battle().sectionMode = SectionMode::CHALLENGE;
    battle().enterNotCompleteBattle = true;
    battle().currMapIndex = 3;
    StartBattle();
    const PlacedMap next = PlacedMap::OfStrip(4);
    const auto walls = manager().obstacles->FindAllInChildren<ObstacleBehaviourBase>();
    // Makes sure of the premise: without a wall in the far half of map 4 the test would pass
    // without proving anything.
    ASSERT_TRUE(std::ranges::any_of(walls, [&](const auto& wall) {
        return wall->mapIndex == 4 && wall->object().position().z > next.center.z;
    }));

    // Walks in steps of 0.1 with a frame after each, so that the game sees the hero at the places
    // in between and not only at the end.
    const auto walkTo = [](float z) {
        while (manager().hero->position().z < z) {
            manager().hero->SetPosition(manager().hero->position() + Vec3(0, 0, 0.1f));
            RunFrames(1);
        }
        RunFrames(2);
    };
    walkTo(next.center.z - 1);
    EXPECT_EQ(battle().currMapIndex, 3);
    walkTo(next.center.z + 1);
    EXPECT_EQ(battle().currMapIndex, 4);
}

// The second chapter's fights come from all sides. On each of its maps the hero who comes in by
// the door and walks straight up, in the column nearest the middle that lets it, sets the fight
// off.
TEST_F(BattleManagerTest, EachFightFromAllSidesOfTheSecondChapterStartsAsTheHeroWalksUp) {
    const std::string mapSet = game().GetSectionData(2)->lstBattleMapDataSectionId[0];
    for (const char* group : {"B", "C"}) {
        for (int index = 0; index < game().dicBattleMapDataName.At(mapSet).At(group).Count();
             ++index) {
            const BattleMapData* shipped = game().GetBattleMapData(mapSet, group, index);
            SCOPED_TRACE(Format("{0} {1}", group, index));
            ASSERT_TRUE(shipped);
            Prepare(2);
            ASSERT_EQ(battle().sectionMode, SectionMode::CHALLENGE);
            // Only map 2 is swapped for the shipped one, and its size may differ from the arena's,
            // so what is derived from the list is built again.
            battle().lstBattleMapData[2] = shipped;
            battle().InitMapPosZList();
            battle().InitBattleMapFindPathNodeList();
            StartBattle();

            const PlacedMap map = PlacedMap::OfStrip(2);
            const int middle = map.size().columns / 2;
            // Looks only as far as the middle line, since the fight should have started by then.
            const auto straightUp = [&](int column) {
                for (int line = 0; line <= map.size().lines / 2; ++line) {
                    if (!map.CanWalk(column, line)) return false;
                }
                return true;
            };
            int column = middle;
            // Searches outwards from the middle, the lower column first: with 11 columns it tries
            // 5, 4, 6, 3, 7 and so on. If no column is clear it stays in the middle, and the walk
            // then reports where the hero got stuck.
            for (int aside = 1; aside <= middle && !straightUp(column); ++aside) {
                if (straightUp(middle - aside)) {
                    column = middle - aside;
                } else if (straightUp(middle + aside)) {
                    column = middle + aside;
                }
            }
            manager().hero->SetPosition(map.CellCenter(column, 0));
            battle().playerMoveDirection = Math::FORWARD;
            battle().isPlayerMoving = true;
            // Long enough to walk the whole map.
            for (int frame = 0; frame < 500 && battle().currMapIndex != 2; ++frame) RunFrames(1);
            const Vec2i stop = map.CellAt(manager().hero->position());
            EXPECT_EQ(battle().currMapIndex, 2)
                << "stopped on line " << stop.y << " of column " << stop.x;
            battle().isPlayerMoving = false;
            LeaveBattle();
        }
    }
}

TEST_F(BattleManagerTest, ASurvivalMapIsPassedByTheClockAlone) {
    battle().sectionMode = SectionMode::TIME_LIMIT_SURVIVE;
    game().dicEnemyData.At(DUMMY).createInterval = 0;
    StartBattle();
    Enter(1);
    ClearWave();
    // The clock has run since the map was entered, and ClearWave has used 0.4 seconds of it, so
    // about 0.6 are left here. Clearing the wave alone must not have passed the map.
    RunSeconds(BattleTool::GetCurrMapLimitTime() - 1);
    EXPECT_FALSE(battle().currMapPassed);
    RunUntil([] { return battle().currMapPassed; });
}

TEST_F(BattleManagerTest, ABossIsShownOnceTheHeroIsInsideAndItsDefeatIsRecorded) {
    AddEnemy(BOSS).enemyType = EnemyType::BOSS;
    _fight.lstEnemyData[0][0].enemyId = BOSS;
    // With a single wave, the boss's defeat ends the map.
    battle().lstMapBriefData[1].enemyWave = 1;
    battle().lstBattleMapInfo[1].isBossMap = true;
    StartBattle();
    Enter(1);
    RunSeconds(1);
    // The boss is there, but the hero still stands on map 0, so the show waits at stage 1.
    EXPECT_EQ(battle().bossShowStage, 1);
    EXPECT_EQ(manager().liveBossCount, 1);
    EXPECT_GT(battle().bossHpMax, 0);

    // With the colliders off, the jump to the middle of the map can't set off a start trigger or
    // be blocked by an obstacle.
    for (const auto& box : manager().obstacles->FindAllInChildren<Collider>())
        box->SetEnabled(false);
    manager().hero->SetPosition(PlacedMap::Current().center);
    RunFrames(2);
    EXPECT_EQ(battle().bossShowStage, 2);
    RunUntil([] { return battle().bossShowStage == 0; }, 4);

    RemoveEnemies();
    EXPECT_EQ(battle().GetSectionInfo(1).passStage, 1);
}

TEST_F(BattleManagerTest, AMapCharacterOfAKindWithNoPlaceIsNamedInTheLogAndLeftOut) {
    StartBattle();
    const int placed = manager().obstacles->childCount();
    // A kind that has a name is logged by it, and a value outside the enum by its number.
    for (const auto& [kind, name] : {std::pair{NpcType::NONE, "NONE"}, {NpcType{42}, "42"}}) {
        manager().CreateNpc(1, kind);
        ExpectErrors(Format("未处理的Noc类型{0}", name));
    }
    EXPECT_EQ(manager().obstacles->childCount(), placed);
}

TEST_F(BattleManagerTest, AMapWithoutWavesIsPassedAFrameLaterWithoutExperience) {
    GameConfig::inst()->battleExperiencePerMap = 10;
    battle().lstMapBriefData[1].enemyWave = 0;
    StartBattle();
    // Counting starts after the first map's door has opened, so the one counted belongs to map 1.
    const auto doors = Count(MsgType::OPEN_MAP_DOOR);
    Enter(1);
    EXPECT_FALSE(battle().currMapPassed);
    RunFrames(2);
    EXPECT_TRUE(battle().currMapPassed);
    EXPECT_EQ(*doors, 1);
    EXPECT_EQ(battle().currBattleExperience, 0);
}

TEST_F(BattleManagerTest, ExperienceCarriesOverEachLevelUpToTheLast) {
    StartBattle();
    auto& ladder = game().dicBattleLevelData.At(battle().battleLevelDataId);
    ladder[1].upgradeExperience = 60;
    ladder[2].upgradeExperience = 40;
    battle().battleLvMax = 3;
    GameConfig::inst()->battleExperiencePerMap = 105;

    // 105 pays 60 for level 2 and 40 for level 3, which leaves 5. At the last level nothing is
    // paid any more, so the second call gives 5 + 105 = 110. The two level-ups leave two skill
    // choices waiting.
    manager().AddBattleExperienceHandle();
    EXPECT_EQ(battle().currBattleExperience, 5);
    manager().AddBattleExperienceHandle();
    EXPECT_EQ(battle().currBattleLv, 3);
    EXPECT_EQ(battle().currBattleExperience, 110);
    EXPECT_EQ(battle().waitSelectSkillTimes, 2);
}

TEST_F(BattleManagerTest, TimeStandsStillUnderAModalWindowOrAWaitingLesson) {
    StartBattle();
    const auto window = WindowManager::Open<AskWindow>("", Action());
    EXPECT_EQ(Time::Scale(), 0);
    // Slow motion asked for during a pause must not set time going again.
    manager().SlowTime(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    WindowManager::Close(window);
    RunUntil([] { return Time::Scale() == 1; });

    battle().SetBattleGuideStep(BattleGuideStep::ROLL);
    EXPECT_EQ(Time::Scale(), 0);
    battle().SetBattleGuideState(BattleGuideState::COMPLETE);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleManagerTest, AnExpeditionSnapshotBringsBackItsEnemiesAndTheirWounds) {
    AddEnemy(BOSS).enemyType = EnemyType::BOSS;
    battle().currMapIndex = 1;
    battle().currEnemyWaveIndex = battle().totalEnemyWaveIndex = 1;
    ExpeditionModel::inst()->ResetExpeditionInfo(START());
    ExpeditionModel::inst()->nextGridColumnIndex = 0;
    battle().battleType = BattleType::EXPEDITION_BATTLE;
    // The second enemy's delay counts from the start of its wave. Of its 6 seconds 4 had passed
    // when the snapshot was taken, so 2 remain, and then the birth effect: one body after 2
    // seconds, two after 2.4.
    ExpeditionModel::inst()->SetExpeditionBattleProgress(
        MakeShared<ExpeditionBattleProgress>(ExpeditionBattleProgress{
            .heroPosX = 1,
            .heroPosZ = 12,
            .currEnemyWaveTime = 4,
            .lstBattleEnemyInfo = {{.enemyId = BOSS, .enemyPosZ = 20, .enemyHpRatio = 0.25f},
                                   {.enemyId = DUMMY, .enemyHpRatio = 1, .createDelay = 6}}}));
    LoadBattle();
    EXPECT_FLOAT_EQ(battle().bossHp, battle().bossHpMax / 4);
    EXPECT_EQ(manager().hero->position(), Vec3(1, 0, 12));

    RunSeconds(2);
    EXPECT_EQ(manager().enemys->childCount(), 1);
    RunSeconds(BIRTH_SECONDS);
    EXPECT_EQ(manager().enemys->childCount(), 2);
    EXPECT_NEAR(battle().usedExpeditionBattleTime, 2 + BIRTH_SECONDS, 0.1);
}

TEST_F(BattleManagerTest, AssistantsGetOneBodyEachAndHideOnAMapWithoutAPlaceForThem) {
    StartBattle();
    const auto assistant =
        battle().CreateAssistantHeroInfo(HeroModel::inst()->dicHeroData.Keys()[1]);
    EXPECT_FALSE(manager().GetBattleObject(*assistant));
    battle().lstAssistantHeroInfo.Add(assistant);
    Message::Send(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE);
    // Sent twice on purpose: an assistant who already has a body must not get a second one.
    Message::Send(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE);
    ASSERT_EQ(manager().lstAssistantHero.Count(), 1);
    EXPECT_EQ(manager().GetHeroBehaviour(*assistant)->battleHeroInfo, assistant);

    Enter(1);
    EXPECT_EQ(manager().GetHero(*assistant)->localScale(), Vec3(0));
}

TEST_F(BattleManagerTest, OnlyAPetThatIsLeftBehindIsFetched) {
    const List<int> petIds = PetModel::inst()->dicPetData.Keys();
    for (int slot = 0; slot < 2; ++slot) {
        PetModel::inst()->lstBattlePet[slot] = petIds[slot];
    }
    // The pets were chosen after SetUp had entered the section, so the section is entered again
    // with them in place.
    Prepare();
    LoadBattle();
    EXPECT_NEAR(manager().lstPet[0]->position().x, -1, 0.1f);
    EXPECT_NEAR(manager().lstPet[1]->position().x, 1, 0.1f);

    // A pet exactly on the limit stays where it is; one 0.1 further back is brought to its own
    // side of the hero, 1 to the right of (0, 0, 10).
    const float limit = battle().lstMapPosZ[1] - 8.5f;
    manager().hero->SetPosition({0, 0, 10});
    manager().lstPet[0]->SetPosition({3, 0, limit});
    manager().lstPet[1]->SetPosition({3, 0, limit - 0.1f});
    Enter(1);
    EXPECT_EQ(manager().lstPet[0]->position(), Vec3(3, 0, limit));
    EXPECT_EQ(manager().lstPet[1]->position(), Vec3(1, 0, 10));
}

TEST_F(BattleManagerTest, AnotherHeroTakesThePlaceOfTheFallenOne) {
    StartBattle();
    const auto revivals = Count(MsgType::HERO_REVIVE);
    // Keeps hold of the old body, because manager().hero refers to another one after the change.
    const Ref<SceneObject> fallen = manager().hero;
    fallen->SetPosition({2, 0, 1});
    manager().ChangeHero(HeroModel::inst()->dicHeroData.Keys()[1]);
    RunSeconds(0.5);

    EXPECT_FALSE(fallen->activeSelf());
    EXPECT_EQ(manager().hero->position(), Vec3(2, 0, 1));
    EXPECT_TRUE(hero().invincible());
    EXPECT_EQ(*revivals, 1);
}

TEST_F(BattleManagerTest, ASuperSkillShieldsTheHeroUntilItIsOver) {
    constexpr int EMPTY_SHOT = 9000;
    // Indexing creates an empty bullet entry, so the super skill has a shot to go through that
    // needs no data of its own and ends after a second.
    game().dicHeroBulletData[EMPTY_SHOT];
    game().dicHeroShootData[EMPTY_SHOT] = {
        .shootId = EMPTY_SHOT, .bulletId = EMPTY_SHOT, .shootCompleteWaitTime = 1};
    StartArena();
    game().lstSuperSkillData[heroInfo().superSkillId] = {.shootId = EMPTY_SHOT};
    Message::Send(MsgType::USE_SUPER_SKILL, battle().mainHeroInfo);
    EXPECT_TRUE(hero().invincible());
    // The frozen battle stays in sight behind the portrait.
    EXPECT_EQ(manager().maps->ChildAt(0)->layer, BattleManager::SUPER_SKILL_LAYER);
    EXPECT_NE(Camera::main()->hiddenLayer, BattleManager::SUPER_SKILL_LAYER);
    RunUntil([] { return battle().usingSuperSkillHeroCount == 0; }, 20);

    EXPECT_FALSE(heroInfo().usingSuperSkill);
    EXPECT_FALSE(hero().invincible());
    EXPECT_EQ(manager().maps->ChildAt(0)->layer, 0);
    RunSeconds(0.2);
    EXPECT_EQ(Camera::main()->backgroundColor, Color::Hex(0));
}

TEST_F(BattleManagerTest, BattleAfterBattleLeavesNothingBehind) {
    const auto play = [this] {
        Prepare();
        StartBattle();
        Enter(1);
        ClearWave();
        LeaveBattle();
        // Gives what was destroyed on leaving a chance to go before anything is counted. The log's
        // info lines are dropped as well, or they would add to the heap with every battle.
        RunFrames(2);
        Log::Forget(Log::Level::INFO);
        return std::array{World::inst()->ObjectCount(),
                          Routines::Count(),
                          Tweens::Count(),
                          WindowManager::windowOpenCallback().Count(),
                          Message::ListenerCount(),
                          EventCenter::ListenerCount(),
                          TimeManager::Count()};
    };
    const auto heap = [] { return mallinfo2().uordblks; };
    // Analytics events wait in memory until the online services are up; here they are at once.
    GameModel::inst()->thirdDependencesOver = true;
    // The first battle may create things that rightly stay, so the counts are compared with those
    // after it, not with those before.
    const auto afterFirst = play();
    for (int count = 2; count <= 5; ++count) play();
    // The allocator's own noise stays well below what a small leak adds up to in twenty battles.
    const size_t heapAfterFifth = heap();
    for (int count = 6; count < 25; ++count) play();
    EXPECT_EQ(play(), afterFirst);
    EXPECT_LT(heap(), heapAfterFifth + 48 * 1024) << "a battle that leaks leaves about 5 KB";
    EXPECT_FALSE(BattleManager::inst());
    EXPECT_EQ(Prefs::GetInt(PrefsKey::BACK_MUSIC_INDEX), 25);
}

// A save may hold any number: counts stop at the largest int, and the music's turn goes round.
TEST_F(BattleManagerTest, SavedCountersAtTheirLimitStayThereAndTheMusicTurnGoesRound) {
    // One more step from here would overflow. The two battle counters stay at the limit, while the
    // music index starts again at 0 after a full battle.
    Prefs::SetInt(PrefsKey::BACK_MUSIC_INDEX, INT32_MAX);
    battle().GetSectionInfo(1).enterCount = INT32_MAX;
    battle().enterBattleCount = INT32_MAX;
    battle().AddEnterCount(1);
    EXPECT_EQ(battle().GetSectionEnterCount(1), INT32_MAX);
    EXPECT_EQ(battle().enterBattleCount, INT32_MAX);

    StartBattle();
    Enter(1);
    ClearWave();
    LeaveBattle();
    RunFrames(2);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::BACK_MUSIC_INDEX), 0);
}

}  // namespace
}  // namespace tarnwick
