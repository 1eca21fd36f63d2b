/*
 * Takes the hero through the surprise rooms that open beside the battle's strip of maps, the one
 * with chests and the one with thieves. A test starts a section, touches a gate, gives the room a
 * second to build, acts in it and then leaves, checking that the battle's state is back and that
 * the room has been cleared. The helpers tell room objects from the strip by their x position, and
 * trigger handlers are called directly so that no walking is needed.
 */
#include "engine/data/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/MapStartTriggerBehaviour.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/modes/SurpriseChestPlayManager.h"
#include "game/modes/SurpriseTransfers.h"
#include "game/modes/screens/SurpriseChestWindow.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/BattleScreenTest.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

class SurpriseRoomTest : public BattleScreenTest {
protected:
    // The hero walks into a gate that stands on the current map of the strip.
    static void TouchTransfer(const char* path) {
        // The gate is put on the map where the hero is, and its handler gets the hero's collider
        // as if he had walked in. One frame lets the battle take up the change; the room itself
        // needs longer.
        const auto gate = manager().PlaceObstacle(path, {0, 0, 2}, 0, battle().currMapIndex);
        gate->Get<MapCharacterBehaviour>()->OnTriggerEnter(*manager().hero->Find<Collider>());
        RunFrames();
    }
    template <class T>
    static List<Ref<T>> InRoom() {
        List<Ref<T>> found;
        for (const auto& object : manager().obstacles->Children()) {
            // Rooms stand far to the side of the strip, which runs near x 0, so 10 separates the
            // two. Inactive objects are skipped, since pooled ones stay among the children.
            if (object->activeSelf() && object->position().x > 10 && object->Find<T>()) {
                found.Add(object->Find<T>());
            }
        }
        return found;
    }
    // Looks at maps as well as obstacles, so a floor left standing counts as much as a forgotten
    // chest.
    static bool RoomIsEmpty() {
        for (const auto& group : {manager().maps, manager().obstacles}) {
            for (const auto& object : group->Children()) {
                if (object->activeSelf() && object->position().x > 10) return false;
            }
        }
        return true;
    }
    static UISurpriseChestFrame& ChestWindow() {
        return *WindowManager::GetWindow<SurpriseChestWindow>()->skin();
    }
    static void PickChest(int index) {
        // The reward window opens once the gifts have sprung out and closes by itself, so both
        // changes are awaited. The extra frame lets whatever follows its closing happen.
        Tap(ChestWindow().frmChest[index]);
        RunUntil([] { return WindowManager::IsOpenedOrOpening<GetItemWindow>(); });
        RunUntil([] { return !WindowManager::IsOpenedOrOpening<GetItemWindow>(); });
        RunFrames();
    }
    static void Leave() {
        // Needs exactly one exit, and the chest room has none until the choosing is over, so a
        // chest must be picked before this is called.
        const auto exits = InRoom<LeaveSurpriseMapTransferBehaviour>();
        ASSERT_EQ(exits.Count(), 1);
        exits[0]->OnTriggerEnter(*manager().hero->Find<Collider>());
        RunSeconds(1);
    }
};

TEST_F(SurpriseRoomTest, ANewPlayerOpensOneChestAndWalksBackToTheOpenDoor) {
    // No guided room so far is what makes this a new player, so it is set before the section
    // starts.
    Prefs::SetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES, 0);
    StartSection(1);
    const int mapIndex = battle().currMapIndex;
    TouchTransfer(SURPRISE_CHEST_TRANSFER_PREFAB_PATH);
    EXPECT_EQ(battle().currMapSurpriseType, SurprisePlayType::SURPRISE_CHEST);
    EXPECT_EQ(battle().battleGuideStep(), BattleGuideStep::SURPRISE_CHEST);
    RunSeconds(1);
    EXPECT_EQ(manager().hero->position().x, SURPRISE_PLAY_MAP_POS_X);
    EXPECT_EQ(InRoom<SurpriseChestBehaviour>().Count(), 3);
    // The exit is missing as long as the chests wait, so the hero cannot leave without choosing.
    EXPECT_TRUE(InRoom<LeaveSurpriseMapTransferBehaviour>().empty());

    const float coins = battle().getedCoin;
    PickChest(1);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES), 1);
    EXPECT_EQ(battle().battleGuideState(), BattleGuideState::COMPLETE);
    // In the first section no second chest is offered, so one pick closes the window and removes
    // the other chests.
    EXPECT_FALSE(WindowManager::IsOpenedOrOpening<SurpriseChestWatchAdWindow>());
    EXPECT_FALSE(WindowManager::IsOpenedOrOpening<SurpriseChestWindow>());
    EXPECT_TRUE(InRoom<SurpriseChestBehaviour>().empty());
    // Not strictly more, as the gift need not be coins.
    EXPECT_GE(battle().getedCoin, coins);

    Leave();
    EXPECT_EQ(battle().currMapSurpriseType, SurprisePlayType::NONE);
    EXPECT_EQ(battle().currMapIndex, mapIndex);
    EXPECT_NEAR(manager().hero->position().x, 0, 0.01);
    EXPECT_TRUE(RoomIsEmpty());
}

// Wherever the hero walks in the room, from below its entrance, where the chests have scrolled up
// under the top rows, to its far door, "Pick a chest!" stays on the screen, off the chests and
// under the battle's top rows.
TEST_F(SurpriseRoomTest, TheHintStaysOffTheChestsAsTheRoomScrolls) {
    StartSection(1);
    TouchTransfer(SURPRISE_CHEST_TRANSFER_PREFAB_PATH);
    RunSeconds(1);
    const Vec3 entrance = manager().hero->position();
    const Rect window = ChestWindow().RectOnStage();
    // Measured once, because the battle's top rows stay in place while the room scrolls beneath
    // them.
    const float topRowsBottom = screen().grpTopRows->RectOnStage().bottom();
    // Eleven places two units apart, from 8 behind the entrance to 12 ahead. Steps of 2 are exact
    // in a float, so the last one is reached.
    for (float ahead = -8; ahead <= 12; ahead += 2) {
        SCOPED_TRACE(testing::Message() << ahead << " ahead");
        manager().hero->SetPosition(entrance + Vec3(0, 0, ahead));
        // Gives the view time to follow the hero before the rectangles are read.
        RunSeconds(1);
        const Rect hint = ChestWindow().grpHint->RectOnStage();
        EXPECT_TRUE(Within(hint, window)) << Describe(hint);
        EXPECT_GE(hint.y, topRowsBottom) << Describe(hint);
        for (const auto& chest : ChestWindow().frmChest)
            EXPECT_FALSE(Overlap(hint, chest->RectOnStage()))
                << Describe(hint) << " over " << Describe(chest->RectOnStage());
    }
}

// The first room ever points at its chests after 4 s: an arrow over each, and a finger that
// visits them in turn every 1.5 s; the first pick takes every pointer away.
TEST_F(SurpriseRoomTest, TheFirstRoomPointsAtEachChestWithAnArrowAndAFingerInTurn) {
    Prefs::SetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES, 0);
    StartSection(1);
    TouchTransfer(SURPRISE_CHEST_TRANSFER_PREFAB_PATH);
    // Writes one digit for each pointer, 1 for visible, so a failure shows at once which chest
    // differs.
    const auto shown = [](std::initializer_list<Ref<UIGuideFrame>> row) {
        std::string seen;
        for (const auto& guide : row) seen += guide->visible() ? '1' : '0';
        return seen;
    };
    const auto arrows = [&] {
        return shown(
            {ChestWindow().frmGuide0_1, ChestWindow().frmGuide1_1, ChestWindow().frmGuide2_1});
    };
    const auto fingers = [&] {
        return shown(
            {ChestWindow().frmGuide0_2, ChestWindow().frmGuide1_2, ChestWindow().frmGuide2_2});
    };
    RunUntil([] { return WindowManager::IsOpened("SurpriseChestWindow"); });
    // The two waits of 3.9 and 0.2 seconds lie on either side of the 4 second mark, so both an
    // early and a late start are caught.
    RunSeconds(3.9);
    EXPECT_EQ(arrows(), "000");
    EXPECT_EQ(fingers(), "000");
    RunSeconds(0.2);
    EXPECT_EQ(arrows(), "111");
    EXPECT_EQ(fingers(), "111") << "both rows come up together";
    // All three fingers are visible at first, but only the one over the first chest is playing its
    // touch.
    EXPECT_TRUE(ChestWindow().frmGuide0_2->tFingerAndLight->playing());
    EXPECT_TRUE(ChestWindow().frmGuide0_2->imgFinger->IsShownOnStage());
    EXPECT_TRUE(ChestWindow().frmGuide0_1->grpArrow->IsShownOnStage());
    RunSeconds(SurpriseChestWindow::FINGER_INTERVAL);
    EXPECT_FALSE(ChestWindow().frmGuide0_2->visible()) << "its touch done, the finger goes";
    EXPECT_TRUE(ChestWindow().frmGuide1_2->tFingerAndLight->playing());
    EXPECT_TRUE(ChestWindow().frmGuide1_2->imgFinger->IsShownOnStage());
    // With the interval before, this makes three, one for each chest, so the finger is back over
    // the first.
    RunSeconds(2 * SurpriseChestWindow::FINGER_INTERVAL);
    EXPECT_TRUE(ChestWindow().frmGuide0_2->tFingerAndLight->playing()) << "and comes round";

    Tap(ChestWindow().frmChest[1]);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES), 1);
}

// How far the top of a chest's lid points up: 1 when shut, below 0 when thrown back.
float LidUp(const SceneObject& chest) {
    // Turns the lid's upward direction by its rotation and takes the height: an unturned lid gives
    // 1, a quarter turn back gives 0, and anything further is negative.
    return (chest.Child("Figure/Lid")->localRotation() * Vec3(0, 1, 0)).y;
}

// The picked chest throws back its lid and stands open while its gifts spring out; it goes with
// the others as they fly to the hero, and a chest taken again from the pool is shut.
TEST_F(SurpriseRoomTest, APickedChestOpensItsLidAndStandsUntilItsGiftsFly) {
    StartSection(1);
    TouchTransfer(SURPRISE_CHEST_TRANSFER_PREFAB_PATH);
    RunSeconds(1);
    Tap(ChestWindow().frmChest[2]);
    // Long enough for the lid to swing open and short enough that the gifts have not flown, so the
    // three chests are still standing.
    RunSeconds(0.6);
    const auto chests = InRoom<SurpriseChestBehaviour>();
    ASSERT_EQ(chests.Count(), 3);
    for (const auto& chest : chests) {
        // Chest 2 is the only one more than a unit to the right of the room's middle, so its
        // position tells it from the others.
        const bool picked = chest->object().position().x > SURPRISE_PLAY_MAP_POS_X + 1;
        EXPECT_EQ(chest->isOpen(), picked);
        EXPECT_EQ(LidUp(chest->object()) < 0, picked);
    }
    RunUntil([] { return WindowManager::IsOpenedOrOpening<GetItemWindow>(); });
    EXPECT_TRUE(InRoom<SurpriseChestBehaviour>().empty());

    // The opened chest went back to the pool, and one taken from there must have lost the open
    // state and the turned lid.
    const auto again = manager().PlaceObstacle(SURPRISE_CHEST_PREFAB_PATH, {20, 0, 0}, 0, 0, true);
    EXPECT_FALSE(again->Get<SurpriseChestBehaviour>()->isOpen());
    EXPECT_FLOAT_EQ(LidUp(*again), 1);
}

TEST_F(SurpriseRoomTest, PastTheSecondSectionASecondChestIsOfferedAndMayBeDeclined) {
    ReachSection(4);
    // Both answers are played as battles of their own, so the second begins without traces of the
    // first.
    for (const bool accept : {true, false}) {
        StartSection(4);
        TouchTransfer(SURPRISE_CHEST_TRANSFER_PREFAB_PATH);
        RunSeconds(1);
        PickChest(0);
        ASSERT_TRUE(WindowManager::IsOpenedOrOpening<SurpriseChestWatchAdWindow>());
        // The picked chest is gone, while the other two wait for the player's answer.
        EXPECT_EQ(InRoom<SurpriseChestBehaviour>().Count(), 2);
        if (accept) {
            // As after a video.
            Message::Send(MsgType::CLOSE_SURPRISE_CHEST_WATCH_AD, true);
            WindowManager::Close<SurpriseChestWatchAdWindow>();
            // The chest opened before can no longer be tapped, so the second pick goes to another.
            EXPECT_FALSE(ChestWindow().frmChest[0]->enabled());
            PickChest(2);
        } else {
            Tap(WindowManager::GetWindow<SurpriseChestWatchAdWindow>()->skin()->btnClose);
            RunFrames();
        }
        EXPECT_FALSE(WindowManager::IsOpenedOrOpening<SurpriseChestWatchAdWindow>());
        EXPECT_FALSE(WindowManager::IsOpenedOrOpening<SurpriseChestWindow>());
        EXPECT_TRUE(InRoom<SurpriseChestBehaviour>().empty());
        Leave();
        EXPECT_TRUE(RoomIsEmpty());
        LeaveBattle();
    }
}

TEST_F(SurpriseRoomTest, TheThievesRunForTwentySecondsAndTheirCoinsAreReported) {
    StartSection(1);
    TouchTransfer(SURPRISE_ENEMY_TRANSFER_PREFAB_PATH);
    EXPECT_EQ(battle().currMapSurpriseType, SurprisePlayType::SURPRISE_ENEMY);
    RunSeconds(1);
    const auto triggers = InRoom<MapStartTriggerBehaviour>();
    ASSERT_EQ(triggers.Count(), 1);
    // A cell into the fight map, counted from the centre of its first line.
    const float fightNearEdge =
        battle().dicSurpriseMapPosZ.At(SurprisePlayType::SURPRISE_ENEMY)[1] -
        battle().dicSurpriseBattleMapData.At(SurprisePlayType::SURPRISE_ENEMY)[1]->size().length() /
            2;
    EXPECT_NEAR(triggers[0]->object().position().z, fightNearEdge + 0.45f + 0.9f, 1e-4);
    // Standing on the trigger starts the fight, which moves the room on to its second map, index
    // 1.
    manager().hero->SetPosition(triggers[0]->object().position());
    RunFrames(2);
    EXPECT_EQ(battle().currSurpriseMapIndex, 1);
    EXPECT_FALSE(battle().currSurpriseMapPassed);
    RunSeconds(2);
    EXPECT_GT(manager().liveEnemyCount, 0);
    // With the 2 seconds before, this stops about half a second short of the limit, where the room
    // must not be passed yet.
    RunSeconds(SURPRISE_ENEMY_LIMIT_TIME - 2.5);
    EXPECT_FALSE(battle().currSurpriseMapPassed);
    // Adds a part of a coin, to see how the report treats a sum that is not whole.
    battle().currSurpriseMapDropedCoin += 0.6f;

    // The rest of the limit and the opening of the reward window fit into 5 seconds. By then the
    // remaining thieves are gone.
    RunUntil([] { return WindowManager::IsOpenedOrOpening<GetItemWindow>(); }, 5);
    EXPECT_TRUE(battle().currSurpriseMapPassed);
    EXPECT_EQ(manager().liveEnemyCount, 0);
    const auto& reward = WindowManager::GetWindow<GetItemWindow>();
    ASSERT_TRUE(reward);
    WindowManager::Close<GetItemWindow>();
    const float dropped = battle().currSurpriseMapDropedCoin;
    // The running sum still has its fraction after the report, so showing the reward did not round
    // it.
    EXPECT_NE(dropped, std::trunc(dropped));

    // Leaves by message instead of through an exit, so the type is cleared here first. Entering
    // the chest room afterwards shows that one battle can hold a second room.
    battle().currMapSurpriseType = SurprisePlayType::NONE;
    Message::Send(MsgType::LEAVE_SURPRISE_PLAY);
    RunSeconds(1);
    EXPECT_TRUE(RoomIsEmpty());
    TouchTransfer(SURPRISE_CHEST_TRANSFER_PREFAB_PATH);
    RunSeconds(1);
    EXPECT_EQ(InRoom<SurpriseChestBehaviour>().Count(), 3);
}

TEST_F(SurpriseRoomTest, AMapSetWithoutTheThievesMapsOnlyOpensTheDoor) {
    StartSection(1);
    battle().dicSurpriseBattleMapData.Remove(SurprisePlayType::SURPRISE_ENEMY);
    // Set to false first, so that the true expected below must come from touching the gate: with
    // no room to enter, the map's way on is opened at once.
    battle().currMapNpcDialogComplete = false;
    TouchTransfer(SURPRISE_ENEMY_TRANSFER_PREFAB_PATH);
    RunSeconds(1);
    EXPECT_EQ(battle().currMapSurpriseType, SurprisePlayType::NONE);
    EXPECT_TRUE(battle().currMapNpcDialogComplete);
    EXPECT_TRUE(RoomIsEmpty());
}

}  // namespace
}  // namespace tarnwick
