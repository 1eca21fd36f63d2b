#include "engine/animation/Animator.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Template.h"
#include "engine/scene/World.h"
#include "game/battle/runtime/FogBehaviour.h"
#include "game/battle/runtime/MapTransferBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/battle/runtime/PlayerView.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/battle/screens/UILandmarkFrame.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/MapObjectTest.h"
#include "support/game/Marks.h"
#include "widgets/Stage.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

class DoorsTest : public MapObjectTest {
protected:
    static bool IsOpen(Ref<SceneObject> door) { return door->Get<Animator>()->GetBool("IsOpen"); }
    static Ref<SceneObject> Fog(bool forward) {
        const auto fogs = World::inst()->FindAll<FogBehaviour>();
        return fogs.FindOrEmpty([&](auto fog) { return fog->isForwardFog == forward; })->object();
    }
};

TEST_F(DoorsTest, AGateStopsTheHeroUntilItOpens) {
    Place("K_Door_1", {0, 0, 2});
    WalkForward(1);
    EXPECT_LT(HeroPosition().z, 2);
    Message::Send(MsgType::OPEN_MAP_DOOR);
    WalkForward(1);
    EXPECT_GT(HeroPosition().z, 3);
}

// Pressed against the line of an open gate from anywhere along it, within 30 degrees of straight
// at it, the hero makes for the doorway, unless something stands between; it never gets through
// but by the doorway.
TEST_F(DoorsTest, AnOpenGateTakesTheHeroInFromAlongItsLine) {
    const struct {
        const char* what;
        float startX;
        Vec3 stick;
        bool through;
        const char* beside = nullptr;
        float speed = 0;
    } cases[] = {
        {"beside a post", 1.3f, Math::FORWARD, true},
        {"a cell and more from the doorway", 2.3f, Math::FORWARD, true},
        {"at the far end of the line", 4.4f, Math::FORWARD, true},
        {"at the other end", -4.4f, Math::FORWARD, true},
        {"leaning away", 3.5f, {0.3f, 0, 1}, true},
        {"leaning toward", -3.5f, {0.3f, 0, 1}, true},
        {"steered along the line", 3.5f, {1, 0, 1}, false},
        {"running fast", 3.5f, Math::FORWARD, true, nullptr, 9},
        {"with thorns in front of the post", 3.5f, Math::FORWARD, false, "Wood/A_Ground_1"},
        {"with a wall in front of the post", 3.5f, Math::FORWARD, false, "Wood/A_Wall_1"},
        {"with spikes in front of the post", 3.5f, Math::FORWARD, true, "Universal/A_Spikes_1"},
    };
    const float walkSpeed = GameConfig::inst()->heroMoveSpeed;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const auto door = Place("K_Door_1", {0, 0, 2});
        Ref<SceneObject> obstacle;
        if (row.beside) {
            obstacle =
                manager().PlaceObstacle(Format("Perfabs/Obstacles/{0}", row.beside),
                                        {1.8f, 0, 1.1f}, BattleDefine::FACING_HERO, 0, false);
        }
        Message::Send(MsgType::OPEN_MAP_DOOR);
        GameConfig::inst()->heroMoveSpeed = row.speed > 0 ? row.speed : walkSpeed;
        StepTo({row.startX, 0, 0});
        battle().isPlayerMoving = true;
        battle().playerMoveDirection = Math::Normalized(row.stick);
        std::optional<float> crossedAt;
        for (int frame = 0; frame < 3 * 45 && !crossedAt; ++frame) {
            RunFrames();
            if (HeroPosition().z > 2) crossedAt = HeroPosition().x;
        }
        battle().isPlayerMoving = false;
        EXPECT_EQ(crossedAt.has_value(), row.through);
        if (crossedAt) EXPECT_LT(std::abs(*crossedAt), 0.95f);
        door->Destroy();
        if (obstacle) obstacle->Destroy();
        RunFrames();
    }
    GameConfig::inst()->heroMoveSpeed = walkSpeed;
}

// Wherever the hero stands in the lines before a gate of the first section, with its way up and
// along the line to the doorway clear, walking straight at the line takes it through, leaning a
// little either way or not at all.
TEST_F(DoorsTest, EveryGateOfTheFirstSectionTakesInAHeroWalkingAtItsLine) {
    constexpr int LINES_BEFORE = 3;
    GameManager& game = *GameManager::inst();
    const SectionData& section = game.dicSectionData.At(1);
    const std::string& mapSet = section.lstBattleMapDataSectionId[0];
    List<std::string> groups;
    for (const int strip : section.lstMapBriefDataId) {
        for (const SectionMapBriefData& slot : game.dicSectionMapBriefData.At(strip)) {
            if (!groups.Contains(slot.battleMapGroup)) groups.Add(slot.battleMapGroup);
        }
    }
    int walks = 0;
    for (const std::string& group : groups) {
        for (int index = 0; index < game.dicBattleMapDataName.At(mapSet).At(group).Count();
             ++index) {
            BattleMapData map = Must(game.GetBattleMapData(mapSet, group, index));
            const auto* door = map.lstObstacleData.Find(
                [](const BattleMapObstacleData& each) { return each.name.starts_with("K_Door"); });
            if (!door) continue;
            const Vec2i doorway{door->gridColumn, door->gridLine};
            // The way, without the waves and the traps that shoot or hurt.
            map.lstEnemyData = {{}};
            map.lstObstacleData.RemoveIf([](const BattleMapObstacleData& each) {
                return each.name.starts_with("A_Spinner") || each.name.starts_with("A_Cannon") ||
                       each.name.starts_with("A_Mortar") || each.name.starts_with("A_Spikes");
            });
            StartArena(map);
            Message::Send(MsgType::OPEN_MAP_DOOR);
            const PlacedMap placed = PlacedMap::Current();
            const float doorZ = placed.CellCenter(doorway.x, doorway.y).z;
            const auto clear = [&](int column, int line) { return placed.CanWalk(column, line); };
            for (int column = 0; column < map.size().columns; ++column) {
                const int step = column < doorway.x ? 1 : -1;
                bool along = true;
                for (int x = column; x != doorway.x; x += step) along &= clear(x, doorway.y - 1);
                for (int back = 1; along && back <= LINES_BEFORE && clear(column, doorway.y - back);
                     ++back) {
                    for (const float lean : {-0.1f, 0.f, 0.1f}) {
                        SCOPED_TRACE(Format("{0}, column {1}, {2} lines before, leaning {3}",
                                            map.name, column, back, lean));
                        StepTo(placed.CellCenter(column, doorway.y - back));
                        battle().isPlayerMoving = true;
                        battle().playerMoveDirection = Math::Normalized(Vec3(lean, 0, 1));
                        for (int frame = 0; frame < 4 * 45 && HeroPosition().z <= doorZ; ++frame) {
                            RunFrames();
                        }
                        battle().isPlayerMoving = false;
                        EXPECT_GT(HeroPosition().z, doorZ);
                        ++walks;
                    }
                }
            }
        }
    }
    EXPECT_GT(walks, 300);
}

// Whether a cell up, or up from one of the two cells to either side along a clear line, is free: as
// far as the hero goes round what it meets.
bool WayUpWithinReach(const PlacedMap& placed, int column, int line) {
    constexpr int REACH = 2;
    for (const int step : {1, -1}) {
        for (int x = column; std::abs(x - column) <= REACH && x >= 0 && x < placed.size().columns &&
                             placed.CanWalk(x, line);
             x += step) {
            if (placed.CanWalk(x, line + 1)) return true;
        }
    }
    return false;
}

// A drag straight up takes the hero a cell on from every free cell of every map of the first
// section, in a field of spikes as anywhere: what stands ahead is gone round, and spikes hurt but
// never hold.
TEST_F(DoorsTest, ADragUpMovesTheHeroFromEveryFreeCellOfTheFirstSection) {
    GameManager& game = *GameManager::inst();
    const SectionData& section = game.dicSectionData.At(1);
    const std::string& mapSet = section.lstBattleMapDataSectionId[0];
    int drags = 0;
    for (const auto& [group, names] : game.dicBattleMapDataName.At(mapSet)) {
        for (int index = 0; index < names.Count(); ++index) {
            BattleMapData map = Must(game.GetBattleMapData(mapSet, group, index));
            // The ground, without the waves, the traps that shoot and what carries the hero off.
            map.lstEnemyData = {{}};
            map.lstObstacleData.RemoveIf([](const BattleMapObstacleData& each) {
                return !each.name.starts_with("A_Spikes") && !each.name.starts_with("A_Wall") &&
                       !each.name.starts_with("A_Water") && !each.name.starts_with("A_Ground") &&
                       !each.name.starts_with("K_Door");
            });
            StartArena(map);
            const PlacedMap placed = PlacedMap::Current();
            for (int column = 0; column < map.size().columns; ++column) {
                for (int line = 0; line + 1 < map.size().lines; ++line) {
                    if (!placed.CanWalk(column, line) || !WayUpWithinReach(placed, column, line))
                        continue;
                    SCOPED_TRACE(Format("{0}, column {1}, line {2}", map.name, column, line));
                    hero().battleHeroInfo->currHp = hero().battleHeroInfo->hpMax;
                    const Vec3 start = placed.CellCenter(column, line);
                    StepTo(start);
                    battle().isPlayerMoving = true;
                    battle().playerMoveDirection = Math::FORWARD;
                    RunSeconds(1.5);
                    battle().isPlayerMoving = false;
                    // A cell on, unless the shut door at the far end stops it first.
                    const float ahead = placed.farEdge() - 2 * BattleDefine::MAP_GRID_SIZE;
                    EXPECT_GT(HeroPosition().z,
                              std::min(start.z + BattleDefine::MAP_GRID_SIZE, ahead));
                    ++drags;
                }
            }
        }
    }
    EXPECT_GT(drags, 1000);
}

// A character of a cleared map keeps its door shut; a bubble over it shows the player whom to
// visit, and goes with it.
TEST_F(DoorsTest, TheCharacterThatHoldsTheDoorShutIsPointedOut) {
    const auto door = Place("K_Door_1", {0, 0, 8});
    battle().currMapNpcDialogComplete = false;
    battle().waitSelectSkillTimes = 0;
    const auto angel = Place("Angel_1", {0, 0, 4});
    const auto bubble = angel->Child("Figure/Callout");
    EXPECT_FALSE(bubble->IsActiveInHierarchy());

    Message::Send(MsgType::PASS_MAP);
    RunSeconds(1);
    EXPECT_TRUE(bubble->IsActiveInHierarchy());
    EXPECT_FALSE(IsOpen(door));

    StepTo(angel->position());
    WindowManager::CloseAllWindow();
    EXPECT_FALSE(bubble->IsActiveInHierarchy());
    EXPECT_TRUE(IsOpen(door));
}

// The mark over a figure that waits stays in the player's sight as it bobs, and over that figure:
// over its head in the middle of the screen, and lower down over it, under the strip and the
// level bar and over the ground, while the figure stands at the top of the screen, where they
// would cover it, as it does when its map is entered, before the camera has moved. The figure's
// motion bobs the mark all the while, and it comes down no further from one bob to the next.
TEST_F(DoorsTest, TheMarkOverAWaitingFigureKeepsOutFromUnderTheTopRows) {
    battle().currMapNpcDialogComplete = false;
    battle().waitSelectSkillTimes = 0;
    manager().frmBattle()->frmCountDown->SetVisible(true);
    const float rowsBottom = UIBattleFrame::TopRowsBottom();
    Vec3 high{0, 0, 4};
    while (Stage::FromWorld(high + Vec3(0, 3.5f, 0)).y > rowsBottom - 40) high.z += 0.1f;
    const auto middle = Place("Angel_1", {0, 0, 4});
    const auto top = Place("Angel_1", high);
    Message::Send(MsgType::PASS_MAP);
    // From the first frame that shows it.
    for (int frame = 0; frame < 2 * 45 && !MarkOf(*top); ++frame) RunFrames(1);
    const std::optional<DrawnMark> first = MarkOf(*top);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->rect.centre().x, Stage::FromWorld(top->position()).x, 1);
    EXPECT_GE(first->rect.y, rowsBottom) << Describe(first->rect);
    RunSeconds(1.5);
    float lowest = 0;
    for (int frame = 0; frame < 4 * 45; ++frame) {
        RunFrames(1);
        const std::optional<DrawnMark> overHead = MarkOf(*middle);
        const std::optional<DrawnMark> lowered = MarkOf(*top);
        ASSERT_TRUE(overHead && lowered);
        EXPECT_NEAR(overHead->rect.centre().x, Stage::FromWorld(middle->position()).x, 1);
        EXPECT_NEAR(lowered->rect.centre().x, Stage::FromWorld(top->position()).x, 1) << frame;
        EXPECT_LT(overHead->rect.bottom(), Stage::FromWorld(middle->position() + Vec3(0, 2, 0)).y);
        EXPECT_GE(lowered->rect.y, rowsBottom) << frame << ": " << Describe(lowered->rect);
        EXPECT_FALSE(lowered->sunk) << frame << ": " << Describe(lowered->rect);
        EXPECT_GE(lowered->rect.x, 0);
        EXPECT_LE(lowered->rect.right(), DESIGN_WIDTH);
        if (frame < 2 * 45)
            lowest = std::max(lowest, lowered->rect.y);
        else
            EXPECT_LE(lowered->rect.y, lowest + 1) << frame;
    }
}

TEST_F(DoorsTest, OnlyTheDoorOfTheHerosMapAnswers) {
    const auto here = Place("K_Door_1", {0, 0, 5});
    const auto next = Place("K_Door_1", {0, 0, 6}, 1);
    const auto inRoom = Place("K_Door_1", {20, 0, 5}, 0, true);
    const auto states = [&] { return List<bool>{IsOpen(here), IsOpen(next), IsOpen(inRoom)}; };

    Message::Send(MsgType::OPEN_MAP_DOOR);
    EXPECT_EQ(states(), (List<bool>{true, false, false}));
    battle().currMapSurpriseType = SurprisePlayType::SURPRISE_CHEST;
    Message::Send(MsgType::OPEN_MAP_DOOR);
    EXPECT_EQ(states(), (List<bool>{true, false, true}));
    Message::Send(MsgType::ENTER_MAP);
    EXPECT_EQ(states(), (List<bool>{true, false, false}));
}

TEST_F(DoorsTest, TheFinalDoorOfTheNextMapLeavesARoomOrWinsTheBattle) {
    Owner listener;
    int wins = 0;
    int exits = 0;
    EventCenter::AddListener(SelfEventType::RESULT, &listener, [&](bool won) { wins += won; });
    Message::AddListener(MsgType::LEAVE_SURPRISE_PLAY, &listener, [&] { ++exits; });
    const auto ofThisMap = Place("N_FinalDoor_1", {0, 0, 6});
    Place("N_FinalDoor_1", {0, 0, 2}, 1);
    WalkForward(1);
    Message::Send(MsgType::OPEN_MAP_DOOR);
    RunSeconds(0.4);
    EXPECT_FALSE(ofThisMap->Child("Portal")->activeSelf());

    battle().currMapSurpriseType = SurprisePlayType::SURPRISE_CHEST;
    EXPECT_EQ(exits, 0);
    RunSeconds(0.3);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(wins, 0);

    // From along its line, as from in front of it.
    StepTo({3.5f, 0, -1});
    WalkForward(2);
    EXPECT_EQ(wins, 1);
}

TEST_F(DoorsTest, WalkingThroughTheGateEntersTheNextMapAndTheFogFollows) {
    battle().EnterSection(1);
    battle().lstMapBriefData[1].enemyWave = 0;
    battle().lstMapBriefData[1].showMapNumber = 7;
    battle().waitSelectSkillTimes = 0;
    StartBattle();
    const float forwardZ = Fog(true)->position().z;
    const float backZ = Fog(false)->position().z;
    Message::Send(MsgType::OPEN_MAP_DOOR);
    for (int step = 0; step < 100 && battle().currMapIndex == 0; ++step) WalkForward(0.1);
    ASSERT_EQ(battle().currMapIndex, 1);

    RunSeconds(6);
    EXPECT_GE(Fog(true)->position().z + 0.01f, forwardZ + PlacedMap::OfStrip(1).size().length());
    EXPECT_NEAR(Fog(false)->position().z, backZ + PlacedMap::OfStrip(0).size().length(), 0.01);
    const auto sign = Place("Floor_1", {0, 0, 0}, 1)->Get<WorldPanel>()->uiAs<UILandmarkFrame>();
    EXPECT_EQ(sign->text(), "7");

    battle().gmHideFog = true;
    Message::Send(MsgType::GM_CHANGE_FOG_VISIBLE);
    EXPECT_EQ(Fog(true)->Get<Renderer>()->material.color.a, 0);
}

TEST_F(DoorsTest, APadCarriesTheHeroOnceAndALonePadNotAtAll) {
    const auto from = Place("A_Portal_1", {2, 0, 0});
    const auto to = Place("A_Portal_1", {-3, 0, 4});
    RunSeconds(1);
    StepTo(from->position());
    RunSeconds(1);
    EXPECT_EQ(HeroPosition(), from->position());

    from->Get<MapTransferBehaviour>()->anotherTransfer = to;
    to->Get<MapTransferBehaviour>()->anotherTransfer = from;
    const Vec3 scale = manager().hero->localScale();
    StepTo({0, 0, 0});
    StepTo(from->position());
    EXPECT_EQ(manager().hero->localScale(), Vec3(0));
    RunSeconds(3);
    EXPECT_EQ(HeroPosition(), to->position());
    EXPECT_EQ(manager().hero->localScale(), scale);
}

TEST_F(DoorsTest, AShowPortalLeavesNothingBehindInItsLoop) {
    const auto portal = Must(Template::Load("Perfabs/PortalEffect")).Instantiate();
    RunSeconds(5.5);
    EXPECT_EQ(portal->childCount(), 2);
}

TEST_F(DoorsTest, WhatIsBesideOrBehindTheCameraIsOutOfView) {
    EXPECT_TRUE(PlayerView::IsInView({0, 0, 5}));
    EXPECT_FALSE(PlayerView::IsInView({20, 0, 0}));
    EXPECT_FALSE(PlayerView::IsInView(2.f * BattleDefine::CAMERA_ORTHOGRAPHIC_OFFSET));
}

}  // namespace

}  // namespace tarnwick
