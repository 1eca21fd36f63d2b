#include "engine/animation/Animator.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Template.h"
#include "engine/scene/World.h"
#include "game/battle/runtime/FogBehaviour.h"
#include "game/battle/runtime/MapTransferBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/battle/runtime/PlayerView.h"
#include "game/battle/screens/UILandmarkFrame.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/ui/WindowManager.h"
#include "support/game/MapObjectTest.h"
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

TEST_F(DoorsTest, AGateStopsTheHeroUntilItOpensAndItsWingsAlways) {
    Place("K_Door_1", {0, 0, 2});
    WalkForward(1);
    EXPECT_LT(HeroPosition().z, 2);

    Message::Send(MsgType::OPEN_MAP_DOOR);
    // Nearer the gap than this, the hero slides off the post and in.
    for (const float x : {-4.5f, 2.2f}) {
        StepTo({x, 0, 0});
        WalkForward(1);
        EXPECT_LT(HeroPosition().z, 2) << x;
    }
    StepTo({0, 0, 0});
    WalkForward(1);
    EXPECT_GT(HeroPosition().z, 3);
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

    StepTo({0, 0, -1});
    WalkForward(1);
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
