/*
 * Plays the super roulette window as a player would, pressing its buttons and running frames until
 * the next control shows, and checks board, prizes, sounds and guides. A spin goes from the spin
 * button through a show of the prize to a choice between guessing and taking, then back to a board
 * that can spin again. The window and the tests share the RouletteModel singleton, whose counters
 * are set by hand to reach a late spin without playing up to it. Such counters must be in place
 * before the window opens or the button is pressed, whichever reads them.
 */
#include "game/bar/roulette/SuperRouletteWindow.h"

#include <functional>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "game/bar/RouletteDefine.h"
#include "game/bar/RouletteModel.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/online/PurchaseRecords.h"
#include "game/store/IAPCenter.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/RarityBackdrop.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/Frames.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using namespace RouletteDefine;

class SuperRouletteScreen : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Comes after the base fixture's setup, and has to be repeated by a test that restarts the
        // game before it opens a window.
        WinTool::RegisteWindows();
    }

    static RouletteModel& wheel() { return *RouletteModel::inst(); }

    // Diamonds that the visit's prizes have brought.
    static int WonDiamonds() {
        int won = 0;
        // The list covers the whole visit and not the last spin alone, so a balance after two
        // spins is compared with both prizes.
        for (const auto& drop : wheel().lstTempDropInfo)
            if (drop->dropItemId == ItemDefine::DIAMOND_ITEM_ID) won += drop->dropItemCount;
        return won;
    }

    static constexpr const char* TICK_1 = "Sound/Roulette/转盘01";
    static constexpr const char* TICK_2 = "Sound/Roulette/转盘02";
    static constexpr const char* TICK_3 = "Sound/Roulette/转盘03";

    static std::string Joined(const List<std::string>& clips) {
        std::string all;
        for (const std::string& clip : clips) all += clip + " ";
        return all;
    }

    // The clips started since `before` was taken; the sound device keeps only the latest.
    static List<std::string> PlayedSince(const List<std::string>& before) {
        const List<std::string> now = Audio::RecentlyPlayed();
        // Tries the fewest new clips first and looks for the longest start of the new list that is
        // also the end of the old one. With a b c before and b c d now, no new clip does not fit,
        // one does, and d is returned.
        for (int fresh = 0; fresh <= now.Count(); ++fresh) {
            const int kept = now.Count() - fresh;
            // The old list cannot have supplied more clips than it held; without this the index
            // below would turn negative.
            if (kept > before.Count()) continue;
            bool same = true;
            for (int i = 0; i < kept && same; ++i)
                same = now[i] == before[before.Count() - kept + i];
            if (!same) continue;
            List<std::string> played;
            for (int i = kept; i < now.Count(); ++i) played.Add(now[i]);
            return played;
        }
        return now;
    }

    // Asks before it runs a frame, so a condition that already holds costs no time. The limit is
    // in game time, and the assertion leaves this function only: the calling test goes on after
    // the failure is recorded.
    static void RunUntil(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; !done(); waited += TEST_FRAME) {
            ASSERT_LT(waited, seconds) << "still waiting";
            RunFrames();
        }
    }

    // From the press of the spin button to the guess, taken at once, and back to a board that can
    // spin again.
    static void SpinAndTake(SuperRouletteWindow& window) {
        UISuperRouletteFrame& frame = *window.skin();
        frame.btnSpin->FireClick();
        RunUntil([&] { return frame.btnGetItem->shown(); }, 30);
        frame.btnGetItem->FireClick();
        // Both buttons have to be back, because callers go on to press either one.
        RunUntil([&] { return frame.btnClose->shown() && frame.btnSpin->shown(); }, 30);
    }
};

TEST_F(SuperRouletteScreen, EachOpeningChecksTheDayBeforeItCountsTheVisit) {
    // Yesterday's counters, on this very day of the year a year ago.
    wheel().SetSuperTotalRouletteUseCnt(1);
    wheel().superRouletteLastOpenTime = Clock::Now().AddDays(-365);
    // The case rests on equal days of the year, and 365 days back is a different one if a leap day
    // lies between, so this is checked first.
    ASSERT_EQ(wheel().superRouletteLastOpenTime.dayOfYear(), Clock::Now().dayOfYear());
    wheel().superRouletteAdUseCnt = SUPER_ROLL_DAILY_AD_MAX;
    wheel().superRouletteDiamondUseCnt = 5;
    wheel().superRouletteTodayEnter = 3;

    Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    ASSERT_TRUE(window);
    // The old 3 must be cleared and then this visit added. Without the reset it would read 4, and
    // with the reset after the counting it would read 0.
    EXPECT_EQ(wheel().superRouletteTodayEnter, 1);
    EXPECT_EQ(wheel().superRouletteAdUseCnt, 0);
    EXPECT_EQ(wheel().superRouletteDiamondUseCnt, 0);
    // The video spin is offered because the total was set to one spin above; before the first spin
    // of a life the button is hidden.
    EXPECT_TRUE(window->skin()->btnAdSpin->shown());
    window->Close();
    RunFrames(2);

    // Later the same day the counters stand, and the visit is counted on top.
    wheel().superRouletteAdUseCnt = SUPER_ROLL_DAILY_AD_MAX;
    window = WindowManager::Open<SuperRouletteWindow>();
    EXPECT_EQ(wheel().superRouletteTodayEnter, 2);
    EXPECT_FALSE(window->skin()->btnAdSpin->shown());
}

TEST_F(SuperRouletteScreen, StageSlotsAvoidTheMultipliersAndTheSecondPassAvoidsTheFirst) {
    struct Case {
        int slot, rate, prev, fixed;
    };
    // Each move goes one slot up and is checked again: a second draw of 9 leaves the first pass's
    // 9 for 10, a multiplier, and so ends on 11. A prev of -1 means there is no first pass, and 15
    // wraps to 0.
    for (const Case& c : {
             // A draw of 2 used to move onto the first pass's 3, paying it twice.
             Case{2, SUPER_ROLL_2X_RATE, 3, 4},
             Case{9, SUPER_ROLL_2X_RATE, 9, 11},
             Case{10, SUPER_ROLL_2X_RATE, 11, 12},
             Case{15, SUPER_ROLL_2X_RATE, 15, 0},
             Case{2, SUPER_ROLL_2X_RATE, -1, 3},
             Case{6, SUPER_ROLL_4X_RATE, -1, 7},
             Case{10, SUPER_ROLL_4X_RATE, -1, 11},
             Case{5, SUPER_ROLL_1X_RATE, -1, 5},
         }) {
        EXPECT_EQ(SuperRouletteWindow::FixRandDropSoltByRate(c.slot, c.rate, c.prev), c.fixed)
            << c.slot << " at rate " << c.rate << " after " << c.prev;
    }
    for (int prev = 0; prev < ROLL_MAX_SLOT; ++prev) {
        for (int slot = 0; slot < ROLL_MAX_SLOT; ++slot) {
            const int fixed = SuperRouletteWindow::FixRandDropSoltByRate(slot, 2, prev);
            EXPECT_NE(fixed, prev);
            EXPECT_NE(fixed, SUPER_ROLL_2X_SLOT);
            EXPECT_NE(fixed, SUPER_ROLL_4X_SLOT);
            // So none of the four slots of a 4X stage is a multiplier.
            EXPECT_NE(SuperRouletteWindow::FixRandDropSoltByRate(slot, 4, prev) % 4, 2);
        }
    }
}

TEST_F(SuperRouletteScreen, AStaggeredPrizeThatIsGoneBeforeItsTurnLeavesNoTimer) {
    // Other timers may already be running, so the checks count from here and not from zero.
    const int before = TimeManager::Count();
    const Ref<UISuperRouletteShowItem4Com> late = UISuperRouletteShowItem4Com::CreateInstance();
    const Ref<UISuperRouletteShowItem4Com> kept = UISuperRouletteShowItem4Com::CreateInstance();
    late->SetReward(3, "200", 5, SUPER_GUESS_CORRECT_RATE);
    kept->SetReward(1, "200", 5, SUPER_GUESS_CORRECT_RATE);
    EXPECT_EQ(TimeManager::Count(), before + 2);
    late->Dispose();
    // Disposing of the prize must take its timer with it, or the timer would come due for an item
    // that is gone. The other prize keeps its own.
    EXPECT_EQ(TimeManager::Count(), before + 1);
    RunSeconds(2);
    // The one that stayed came in, and its count doubled after the right guess.
    EXPECT_EQ(kept->lblCount->text(), "x10");
    EXPECT_GT(kept->scale().x, 0.9f);
}

// The button to collect comes at its own moment; by then every count of the show has doubled, the
// last of four staggered prizes too, and before that each showed its plain count.
TEST_F(SuperRouletteScreen, EveryCountOfAGuessedShowHasDoubledWhenCollectComes) {
    // The three numbers of prizes are those of a plain, a 2X and a 4X stage, and each has its own
    // list in the frame.
    for (const int prizes : {1, 2, 4}) {
        SCOPED_TRACE(prizes);
        List<ShownItem> won;
        for (int i = 0; i < prizes; ++i) won.Add({"200", 5});
        const Ref<SuperRouletteShowItemWindow> show =
            WindowManager::Open<SuperRouletteShowItemWindow>(won, SUPER_GUESS_CORRECT_RATE);
        ASSERT_TRUE(show);
        UISuperRouletteShowItemFrame& frame = *show->skin();
        ListView& list = prizes == 1   ? *frame.lstReward1
                         : prizes == 2 ? *frame.lstReward2
                                       : *frame.lstReward4;
        // Gathers every text that a count shows on the way. The final state alone could not tell
        // whether the plain "x5" was ever seen before it doubled.
        std::set<std::string> seen;
        RunUntil(
            [&] {
                for (int i = 0; i < prizes; ++i)
                    seen.insert(list.ItemAt<UISuperRouletteShowItemCom>(i)->lblCount->text());
                // RunUntil asks this once before every frame, so recording inside the condition
                // misses no frame up to the one where the button appears.
                return frame.btnGetItem->shown();
            },
            3);
        // No further frame is run here, so the counts are read at the very moment the button came.
        for (int i = 0; i < prizes; ++i)
            EXPECT_EQ(list.ItemAt<UISuperRouletteShowItemCom>(i)->lblCount->text(), "x10") << i;
        EXPECT_TRUE(seen.count("x5"));
        show->Close();
    }
}

// Every quality of prize glows as the item grids do, up to the highest, which has no glow.
TEST_F(SuperRouletteScreen, APrizeOfEveryQualityShowsItsGlow) {
    for (int quality = static_cast<int>(ItemQuality::WHITE);
         quality <= static_cast<int>(ItemQuality::MAX); ++quality) {
        SCOPED_TRACE(quality);
        const List<const ItemData*> equipment = ItemModel::inst()->GetItemDataList(ItemType::EQUIP);
        // Find gives a pointer to the list's element, itself a pointer, and null when no gear has
        // this quality; that quality is then skipped.
        const ItemData* const* prize = equipment.Find([quality](const ItemData* item) {
            return static_cast<int>(item->itemQuality) == quality;
        });
        if (!prize) continue;
        const Ref<UISuperRouletteShowItem4Com> shown =
            UISuperRouletteShowItem4Com::CreateInstance();
        shown->SetReward(0, (*prize)->itemId, 1, 1);
        RunSeconds(1);
        // A null path means that this quality has no glow, so the holder must stay empty. The one
        // comparison covers both cases.
        const bool glows = QualityGridEffectPath(static_cast<ItemQuality>(quality)) != nullptr;
        EXPECT_EQ(shown->holder->object() != nullptr, glows);
        // A glow whose path leads to no resource would leave the holder empty as well; the list of
        // missed loads tells the two apart.
        EXPECT_THAT(Resources::Missed(), testing::IsEmpty());
        shown->Dispose();
    }
}

// The wheel's gear wears the same part badge as the gear everywhere else, rings and necklaces
// too; the multipliers and the other prizes wear none.
TEST_F(SuperRouletteScreen, EachPieceOfGearOnTheWheelShowsItsPart) {
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    RunSeconds(1);
    int gear = 0;
    for (int slot = 0; slot < 16; ++slot) {
        SCOPED_TRACE(slot);
        const UIEquipPartFrame& badge = *window->skin()->frmReward->reward[slot]->equipPart;
        const std::string itemId = wheel().GetRouletteSlotItemId(RouletteType::SUPER, slot);
        const ItemData* item = ItemModel::inst()->GetItemData(itemId);
        // The multiplier slots are ruled out by number, whatever item the model names for them,
        // and an unknown item counts as no gear.
        const bool isGear = slot != SUPER_ROLL_2X_SLOT && slot != SUPER_ROLL_4X_SLOT && item &&
                            item->itemType == ItemType::EQUIP;
        EXPECT_EQ(badge.IsShownOnStage(), isGear);
        if (!isGear) continue;
        ++gear;
        // The badge's pages are compared by index with the values of the part, so pages and parts
        // have to stay in the same order.
        EXPECT_EQ(badge.ctrlEquipPart->selectedIndex(),
                  static_cast<int>(EquipModel::inst()->GetEquipData(item->equipId())->equipPart));
    }
    // A board without gear would pass the loop with no part ever compared.
    EXPECT_GT(gear, 0);
    WindowManager::Close<SuperRouletteWindow>();
}

TEST_F(SuperRouletteScreen, TheFreeSpinThenDiamondsAndLeavingAfterASpinAsks) {
    ASSERT_EQ(wheel().GetSuperFreeUseCnt(), 1);
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    EXPECT_FALSE(frame.btnAdSpin->shown());
    // Brings the balance to exactly 1000 whatever the new game starts with.
    game().ChangeDiamond(1000 - game().GetDiamond());

    SpinAndTake(*window);
    // A prize can itself be diamonds, so the winnings are added to what is expected. The first
    // spin is free and takes nothing from the 1000.
    EXPECT_EQ(game().GetDiamond(), 1000 + WonDiamonds());
    EXPECT_EQ(wheel().superTotalRouletteUseCnt(), 1);
    EXPECT_EQ(wheel().superRouletteDiamondUseCnt, 0);
    EXPECT_FALSE(wheel().lstTempDropInfo.empty());
    // Page 1 of the button shows a price in place of the free spin, and the next spin costs 50.
    EXPECT_EQ(frame.btnSpin->ctrlFree->selectedIndex(), 1);
    EXPECT_EQ(frame.btnSpin->lblDiamond->text(), "50");
    // Now a video may pay for a spin.
    EXPECT_TRUE(frame.btnAdSpin->shown());

    SpinAndTake(*window);
    EXPECT_EQ(game().GetDiamond(), 1000 - 50 + WonDiamonds());
    EXPECT_EQ(wheel().superRouletteDiamondUseCnt, 1);
    // The visit's own count includes the free spin, while the count of spins paid in diamonds
    // stands at 1.
    EXPECT_EQ(wheel().superTempRouletteUseCnt, 2);

    frame.btnClose->FireClick();
    const auto ask = WindowManager::GetWindow<SuperRouletteConfirmCloseWindow>();
    ASSERT_TRUE(ask);
    ask->skin()->btnCancel->FireClick();
    RunFrames(2);
    // Cancelling only takes the question away. The reference to the window still holds here and
    // turns false below, once OK has closed it.
    EXPECT_TRUE(window);
    frame.btnClose->FireClick();
    WindowManager::GetWindow<SuperRouletteConfirmCloseWindow>()->skin()->btnOK->FireClick();
    RunFrames(2);
    EXPECT_FALSE(window);
}

// Leaving after a spin asks first; while the free hero is still to be won, the question also says
// that its count of spins starts again, since only the spins of one visit count towards it.
TEST_F(SuperRouletteScreen, TheLeaveQuestionWarnsThatTheCountToTheHeroStartsAgain) {
    // The order matters: the hero stays unlocked once won, so the case without him has to come
    // first.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        if (won) HeroModel::inst()->UnlockNewHero(SUPER_ROLL_HERO_ID);
        const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
        SpinAndTake(*window);
        window->skin()->btnClose->FireClick();
        const auto ask = WindowManager::GetWindow<SuperRouletteConfirmCloseWindow>();
        ASSERT_TRUE(ask);
        RunFrames(2);
        std::string said;
        // A std::function lets the lambda call itself by name. It stops at any part that is not on
        // the stage, so wording hidden inside the question is not taken for something the player
        // reads.
        const std::function<void(const Widget&)> read = [&](const Widget& part) {
            if (!part.IsShownOnStage()) return;
            said += part.text() + "\n";
            if (const auto* container = dynamic_cast<const Container*>(&part))
                for (const Ref<Widget>& child : container->children()) read(*child);
        };
        read(*ask->skin());
        EXPECT_THAT(said, testing::HasSubstr("Your slots start afresh next time"));
        // Compares two truths: the hero has to be mentioned when he is not won yet, and must not
        // be once he is.
        EXPECT_EQ(said.find("the free hero") != std::string::npos, !won) << said;
        ask->skin()->btnOK->FireClick();
        RunFrames(2);
        EXPECT_FALSE(window);
    }
}

TEST_F(SuperRouletteScreen, TheFirstGuessOfALifeWinsAndPaysDouble) {
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    // The board is copied before the spin, because a slot that pays is improved afterwards. One
    // item may lie in several slots with different counts, hence a list for each.
    Map<std::string, List<int>> board;
    for (int slot = 0; slot < ROLL_MAX_SLOT; ++slot) {
        if (const RouletteInfo* info = wheel().GetRouletteSlotInfo(RouletteType::SUPER, slot))
            board[info->itemId].Add(info->itemCnt);
    }
    frame.btnSpin->FireClick();
    RunUntil([&] { return frame.btnGuessMin->shown(); }, 30);
    frame.btnGuessMin->FireClick();
    // Only the doubled show waits for its button.
    Ref<SuperRouletteShowItemWindow> doubled;
    RunUntil(
        [&] {
            // The window is looked up anew on every frame, since the doubled show opens only some
            // time after the guess.
            doubled = WindowManager::GetWindow<SuperRouletteShowItemWindow>();
            return doubled && doubled->skin()->btnGetItem->shown();
        },
        10);
    doubled->skin()->btnGetItem->FireClick();
    RunFrames(2);
    // What the board shows under its title is what was paid.
    int shown = 0, paid = 0;
    // Which list is filled depends on the stage that the spin landed on, so all three are added
    // up.
    for (const auto& list : {frame.lstReward1, frame.lstReward2, frame.lstReward4}) {
        // A count reads like "x10", and the first character is dropped before the number is
        // parsed.
        for (int i = 0; i < list->itemCount(); ++i)
            shown +=
                std::stoi(list->ItemAt<UISuperRouletteShowItemCom>(i)->lblCount->text().substr(1));
    }
    for (const auto& drop : wheel().lstTempDropInfo) paid += drop->dropItemCount;
    // Without this, nothing shown and nothing paid would count as equal.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(shown, paid);
    RunUntil([&] { return frame.btnSpin->shown(); }, 30);
    ASSERT_FALSE(wheel().lstTempDropInfo.empty());
    for (const auto& drop : wheel().lstTempDropInfo) {
        ASSERT_TRUE(board.Contains(drop->dropItemId)) << drop->dropItemId;
        // The guess doubled the prize, so half of it must be a count that the board offered for
        // that item: 10 paid comes from a slot of 5.
        EXPECT_THAT(board.At(drop->dropItemId), testing::Contains(drop->dropItemCount / 2));
        EXPECT_EQ(drop->dropItemCount % 2, 0);
    }
}

// The choice comes once its tip has come in: until then neither guess nor take can be tapped.
TEST_F(SuperRouletteScreen, TheGuessIsOfferedWhenItsTipHasComeIn) {
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    frame.btnSpin->FireClick();
    // Two waits are needed. The second condition already holds before the show opens, so alone it
    // would end at once.
    RunUntil([] { return bool(WindowManager::GetWindow<SuperRouletteShowItemWindow>()); }, 30);
    RunUntil([] { return !WindowManager::GetWindow<SuperRouletteShowItemWindow>(); }, 10);
    ASSERT_TRUE(frame.tGuessTipShow->playing());
    // The buttons are cast to their common base, as one list cannot hold pointers of different
    // types.
    for (const Widget* choice :
         {static_cast<Widget*>(&*frame.btnGuessMin), static_cast<Widget*>(&*frame.btnGuessMax),
          static_cast<Widget*>(&*frame.btnGetItem)}) {
        EXPECT_FALSE(choice->shown()) << choice->name;
    }
    // One second is the limit here, so a choice that came long after its tip would fail.
    RunUntil([&] { return frame.btnGuessMin->shown(); }, 1);
    EXPECT_FALSE(frame.tGuessTipShow->playing());
    EXPECT_TRUE(frame.btnGuessMax->shown() && frame.btnGetItem->shown() &&
                frame.lblGuessTip->shown());
}

// Tick i is the file numbered i + 1: the guess clicks tick 2 six times, the upgrade tick 1 thrice.
TEST_F(SuperRouletteScreen, TheGuessAndTheUpgradePlayTheirOwnTicks) {
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    frame.btnSpin->FireClick();
    RunUntil([&] { return frame.btnGuessMin->shown(); }, 30);
    // Taken just before the press, so that the ticks of the spin itself are left out of the count.
    List<std::string> heard = Audio::RecentlyPlayed();
    frame.btnGuessMin->FireClick();
    Ref<SuperRouletteShowItemWindow> doubled;
    RunUntil(
        [&] {
            doubled = WindowManager::GetWindow<SuperRouletteShowItemWindow>();
            return doubled && doubled->skin()->btnGetItem->shown();
        },
        10);
    const List<std::string> guessed = PlayedSince(heard);
    EXPECT_EQ(std::ranges::count(guessed, std::string(TICK_3)), 6) << Joined(guessed);
    // Catches an index used as the file number: tick 2 would then play file 02 and not 03.
    EXPECT_EQ(std::ranges::count(guessed, std::string(TICK_2)), 0) << Joined(guessed);

    // A new starting point, so the six clicks of the guess are not counted with the upgrade.
    heard = Audio::RecentlyPlayed();
    doubled->skin()->btnGetItem->FireClick();
    RunUntil([&] { return frame.btnSpin->shown(); }, 30);
    const List<std::string> upgraded = PlayedSince(heard);
    EXPECT_EQ(std::ranges::count(upgraded, std::string(TICK_2)), 3) << Joined(upgraded);
    EXPECT_EQ(std::ranges::count(upgraded, std::string(TICK_1)), 0) << Joined(upgraded);
}

// The two passes of the 2X stage burst in holders 1 and 2, one for each paid slot.
TEST_F(SuperRouletteScreen, TheSecondPassOfTheDoubleStageBurstsInTheSecondHolder) {
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    // The sixth spin of a life lands on a multiplier: on 2X when its draw is above 19.
    wheel().SetSuperTotalRouletteUseCnt(SUPER_ROLL_HIT_2X_4X_USE_COUNT);
    uint64_t seed = 1;
    // Looks for a seed whose first draw from 0 to 100 is above 19. The search uses that draw up,
    // so the seed is set once more before the press and the spin meets the same number.
    for (;; ++seed) {
        Random::Seed(seed);
        if (Random::Range(0, 100) > 19) break;
    }
    Random::Seed(seed);
    frame.btnSpin->FireClick();
    const auto& holders = frame.frmReward->holderSelectFlash;
    std::vector<bool> burst(holders.Count(), false);
    RunUntil(
        [&] {
            for (int k = 0; k < holders.Count(); ++k)
                burst[k] = burst[k] || (holders[k]->shown() && holders[k]->object());
            return frame.btnGetItem->shown();
        },
        40);
    // Makes sure that the seed did bring the 2X stage, since the pattern of bursts below is right
    // for two paid slots only.
    ASSERT_EQ(frame.lstReward2->itemCount(), SUPER_ROLL_2X_RATE) << "the 2X stage";
    // Holders 3 and 4 must stay unused: a burst there would mean that a pass took the wrong index.
    EXPECT_EQ(burst, std::vector<bool>({true, true, false, false}));
}

// The sixteen slots round the board.
List<Ref<Container>> Slots(const UISuperRouletteFrame& frame) {
    List<Ref<Container>> slots;
    // The slots are known by the start of their names, which keeps the frame's other children out.
    for (const Ref<Widget>& child : frame.frmReward->children()) {
        if (child->name.starts_with("reward")) slots.Add(child.As<Container>());
    }
    return slots;
}

// The first guess's angel stands clear of the bar of buttons at the top and of the slots, one of
// which holds the prize just won, and the confetti of the right guess is gone when the question of
// leaving comes.
TEST_F(SuperRouletteScreen, TheGuessGuideAndItsConfettiKeepClearOfTheWayOut) {
    constexpr int ANGEL_ENTRANCE_FRAMES = 60;
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    RunFrames();
    // Measured before the spin, while the bar stands in its place at the top.
    const Rect topBar = frame.GetChild("grpTopBar")->RectOnStage();
    frame.btnSpin->FireClick();
    RunUntil([&] { return frame.guessTipCom->shown(); }, 30);
    RunFrames(ANGEL_ENTRANCE_FRAMES);
    // The rectangle is optional and is asserted before use. It is taken after the entrance, since
    // the angel is still on the move until then.
    const std::optional<Rect> angel = frame.guessTipCom->angelHolder->ObjectRectOnStage();
    ASSERT_TRUE(angel);
    EXPECT_FALSE(Overlap(*angel, topBar))
        << "the angel at " << Describe(*angel) << ", the buttons at " << Describe(topBar);
    // Nor does it stand on a slot, which may be the prize just won.
    for (const Ref<Container>& slot : Slots(frame)) {
        EXPECT_FALSE(Overlap(*angel, slot->RectOnStage()))
            << "the angel at " << Describe(*angel) << " on " << slot->name;
    }

    frame.btnGuessMin->FireClick();
    // The confetti has to be seen first, or its absence at the end would prove nothing.
    RunUntil([&] { return frame.leftEffectHolder->shown(); }, 10);
    RunUntil(
        [&] {
            // The doubled show stands between the guess and the way out, so its button is pressed
            // from within the wait as soon as it appears.
            if (const auto doubled = WindowManager::GetWindow<SuperRouletteShowItemWindow>();
                doubled && doubled->skin()->btnGetItem->shown()) {
                doubled->skin()->btnGetItem->FireClick();
            }
            return frame.btnClose->shown();
        },
        30);
    frame.btnClose->FireClick();
    ASSERT_TRUE(WindowManager::GetWindow<SuperRouletteConfirmCloseWindow>());
    // Read with the question open and no frame run since the press, so the confetti must already
    // be gone when the question appears.
    EXPECT_FALSE(frame.leftEffectHolder->shown());
    EXPECT_FALSE(frame.rightEffectHolder->shown());
}

// The hand on the spin button, and the two on the guess buttons, point from beside the words of
// every button they lie near, and the guess hands keep off the slots round the board, one of which
// holds the prize that the guess may double.
TEST_F(SuperRouletteScreen, TheGuidesHandsCoverNoWordsOfTheButtonsNorTheSlots) {
    constexpr int SETTLED_FRAMES = 60;
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    RunFrames(SETTLED_FRAMES);
    // Returns an empty text when nothing is covered, so comparing with "" prints the hand and each
    // word it hides on failure.
    const auto covered = [](const UIGuideFrame& guide, const List<Ref<Widget>>& buttons) {
        const Rect hand = guide.imgFinger->RectOnStage();
        std::string faults;
        for (const Ref<Widget>& button : buttons) {
            // Only the words are compared, not the whole button: a hand may lie on the button's
            // edge as long as the text stays readable.
            for (const Rect& word : WordsOnStage(*button)) {
                if (Overlap(hand, word)) faults += " " + Describe(word);
            }
        }
        return faults.empty() ? faults : "the hand at " + Describe(hand) + " covers" + faults;
    };
    ASSERT_TRUE(frame.frmGuide->shown());
    EXPECT_EQ(covered(*frame.frmGuide, {frame.btnSpin, frame.btnAdSpin}), "");

    frame.btnSpin->FireClick();
    RunUntil([&] { return frame.guessTipCom->shown(); }, 30);
    RunFrames(SETTLED_FRAMES);
    // Each hand is checked against both buttons, as one pointing at its own might still cover its
    // neighbour's words.
    const List<Ref<Widget>> guesses{frame.btnGuessMin, frame.btnGuessMax};
    for (const UIGuideFrame* guide : {&*frame.frmGuide1, &*frame.frmGuide2}) {
        ASSERT_TRUE(guide->shown());
        EXPECT_EQ(covered(*guide, guesses), "") << guide->name;
        const Rect hand = guide->imgFinger->RectOnStage();
        for (const Ref<Container>& slot : Slots(frame)) {
            EXPECT_FALSE(Overlap(hand, slot->RectOnStage()))
                << guide->name << "'s hand at " << Describe(hand) << " on " << slot->name;
        }
    }
}

TEST_F(SuperRouletteScreen, TheThirtiethSpinOfAVisitRunsTheFourfoldStageAndWinsTheHero) {
    ASSERT_FALSE(HeroModel::inst()->IsHeroUnlocked(SUPER_ROLL_HERO_ID));
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    EXPECT_TRUE(frame.heroCom->shown());
    // A total of 40 is well past the early spins of a life that have rules of their own, the free
    // first and the sixth with its multiplier.
    wheel().SetSuperTotalRouletteUseCnt(40);
    // One short of the count for the hero, so the next press is the spin that wins him. The total
    // above does not count towards this.
    wheel().superTempRouletteUseCnt = SUPER_ROLL_GET_HERO_SPIN_CNT - 1;
    // A spin this late in a visit is paid for in diamonds.
    game().ChangeDiamond(5000);
    frame.btnSpin->FireClick();
    // Checked before any frame runs: the hero is won by the press itself, not when the wheel stops
    // or his window opens.
    EXPECT_TRUE(HeroModel::inst()->IsHeroUnlocked(SUPER_ROLL_HERO_ID));
    RunUntil([&] { return frame.btnGetItem->shown(); }, 40);
    // Four slots four apart paid, as the board shows.
    EXPECT_EQ(frame.lstReward4->itemCount(), SUPER_ROLL_4X_RATE);
    frame.btnGetItem->FireClick();
    // The hero's window comes only after the prize is taken, and the test closes it before it
    // waits for the spin button to return.
    RunUntil([] { return static_cast<bool>(WindowManager::GetWindow<NewHeroWindow>()); }, 10);
    WindowManager::GetWindow<NewHeroWindow>()->Close();
    RunUntil([&] { return frame.btnSpin->shown(); }, 30);
    EXPECT_FALSE(frame.heroCom->shown());
}

TEST_F(SuperRouletteScreen, TheSpinQuestsCountEachSpinAndLeadToTheWheel) {
    constexpr int DAILY_SPIN = 2001016, FIRST_SPIN_ACHIEVEMENT = 3002801;
    const QuestModel& quests = *QuestModel::inst();
    // The test does not open the wheel itself: going to the quest has to do it, and the window is
    // then looked up by type.
    QuestTool::GoToQuest(quests.GetQuestData(DAILY_SPIN));
    const Ref<SuperRouletteWindow> window = WindowManager::GetWindow<SuperRouletteWindow>();
    ASSERT_TRUE(window);
    SpinAndTake(*window);
    // One spin moves both the daily quest and the achievement from nothing to 1.
    EXPECT_EQ(quests.GetQuestInfo(DAILY_SPIN).hasQuestConditionValue, 1);
    EXPECT_EQ(quests.GetQuestInfo(FIRST_SPIN_ACHIEVEMENT).hasQuestConditionValue, 1);
}

TEST_F(SuperRouletteScreen, AMembershipThatRemovesTheVideoSpinsAtOnceAndCountsAnAdSpin) {
    const PurchaseSubscriptData membership{.ProductId = "tarnwick.supreme",
                                           .ExpireDate = Clock::UtcNow().AddDays(3)};
    // The membership is written to the save before the restart, so that the shop finds it when it
    // starts; its three days keep it valid throughout.
    Prefs::SetString(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO, ToJson(membership).Dump());
    // One spin on record is what makes the video button available on the next opening, and this
    // total has to survive the restart as well.
    wheel().SetSuperTotalRouletteUseCnt(1);
    Restart();
    WinTool::RegisteWindows();
    ASSERT_TRUE(IAPCenter::inst()->supremeMemberSubscriptionValid());
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    UISuperRouletteFrame& frame = *window->skin();
    // Page 1 is the button's look without a video.
    EXPECT_EQ(frame.btnAdSpin->ctrlRemoveAd->selectedIndex(), 1);
    frame.btnAdSpin->FireClick();
    EXPECT_FALSE(frame.btnAdSpin->shown());
    // No frame has run since the press, so with no video to wait for the spin is counted at once,
    // in the day's ad spins and in the total, from 1 to 2.
    EXPECT_EQ(wheel().superRouletteAdUseCnt, 1);
    EXPECT_EQ(wheel().superTotalRouletteUseCnt(), 2);
    // The wheel must still turn all the way to its prize, and not just count the spin.
    RunUntil([&] { return frame.btnGetItem->shown(); }, 30);
}

TEST_F(SuperRouletteScreen, LeavingWithoutASpinAsksNothing) {
    const Ref<SuperRouletteWindow> window = WindowManager::Open<SuperRouletteWindow>();
    window->skin()->btnClose->FireClick();
    RunFrames(2);
    EXPECT_FALSE(window);
    // The question depends on a spin having been made in this visit; here the same button closes
    // the window directly.
    EXPECT_FALSE(WindowManager::GetWindow<SuperRouletteConfirmCloseWindow>());
}

}  // namespace
}  // namespace tarnwick
