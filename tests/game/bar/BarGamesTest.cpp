/*
 * Drives the bar's dialogs, its poker table and the model behind its roulette wheel, and checks
 * what the player reads on screen, what a hand is judged to be and what is left after a restart.
 * The dialog tests open real windows through WindowManager, and run frames before they measure
 * layout or open the next window. The poker and roulette tests skip the windows and call the model
 * singletons directly. State is prepared beforehand through Prefs or the models' public fields, so
 * most of the order within a test matters.
 */
#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "game/bar/BarModel.h"
#include "game/bar/RouletteDefine.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/RouletteTool.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/bar/poker/TexasHoldemPokerWindow.h"
#include "game/bar/roulette/RouletteComponents.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/bar/screens/BarDialogWindows.h"
#include "game/bar/screens/UIBarFrame.h"
#include "game/data/PrefsKey.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/Frames.h"
#include "support/Rects.h"
#include "support/game/ModelTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using Bar = ModelTest;

TEST_F(Bar, ALineIsSaidOnceAndVisitsCountByTheDay) {
    BarModel::inst()->EnterBar();
    // The result is dereferenced unchecked, which holds only while the waiter still has an unsaid
    // line; after the restart below the same call gives null.
    BarModel::inst()->ShowDialog(
        BarModel::inst()->GetFirstDialogData(BarNpcType::WAITER)->dialogId);
    Restart();
    // Both checks come after a restart, so the visit and the line already said have to outlive the
    // session that made them.
    EXPECT_EQ(BarModel::inst()->barEnterCountToday(), 1);
    EXPECT_EQ(BarModel::inst()->GetFirstDialogData(BarNpcType::WAITER), nullptr);
    RestartAfter(TimeSpan::FromDays(1));
    // Nobody has entered the bar again, so the change of day alone brings the count back to 0.
    EXPECT_EQ(BarModel::inst()->barEnterCountToday(), 0);
}

class BarDialogs : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }
};

// Each character speaks with its own figure over the line, and a type the bar lacks shows none.
TEST_F(BarDialogs, EachCharacterSpeaksUnderItsOwnFigure) {
    for (int type = 1; type <= 18; ++type) {
        const auto window =
            WindowManager::Open<BarDialogUniversalWindow>(static_cast<BarNpcType>(type));
        const Ref<SceneObject> figure = window->skin()->frmDialogBox->holderNpc->object();
        ASSERT_TRUE(figure) << type;
        // A clone is named after what it was made from, so type 7 must give "BarNpc7(Clone)". This
        // proves that the figure is the right one, not merely that there is one.
        EXPECT_EQ(figure->name, Format("BarNpc{0}(Clone)", type));
        window->Close();
        RunFrames();
    }
    // One past the last type that has a figure. The window must still open with its skin, only
    // with an empty holder.
    const auto window = WindowManager::Open<BarDialogUniversalWindow>(static_cast<BarNpcType>(19));
    EXPECT_FALSE(window->skin()->frmDialogBox->holderNpc->object());
    // Both the missing line and the unknown type are logged.
    ExpectErrors("19");
}

// A card names its stake in chips, and the button what it costs in diamonds; a won game pays six
// times the stake (both raises, then the pot of both sides), so the card does not say "win".
TEST_F(BarDialogs, TheStakeCardsSayWhatIsStaked) {
    const auto window =
        WindowManager::Open<BarDialogPokerWindow>(BarNpcType::POKER_PLAYER1, false, false);
    const UIBarDialogPokerFrame& frame = *window->skin();
    // Each price in diamonds is a tenth of the chips staked: 30 for 300 and 100 for 1000.
    EXPECT_EQ(frame.frmStart1->txtChip->text(), "Stake 300");
    EXPECT_EQ(frame.frmStart1->btnStart->txtDiamond->text(), "x30");
    EXPECT_EQ(frame.frmStart2->txtChip->text(), "Stake 1000");
    EXPECT_EQ(frame.frmStart2->btnStart->txtDiamond->text(), "x100");
}

// The first game at the small stake is free: its button says so instead of a price, and the other
// stake waits. Once that game is played both buttons show what they cost.
TEST_F(BarDialogs, TheFreeFirstGameShowsNoPrice) {
    const auto shown = [](const UIPokerStartFrame& stake) {
        // Visibility is asked and not the text, because the label reads "x30" even while the first
        // game is free, as the test above shows.
        return stake.btnStart->txtDiamond->IsShownOnStage();
    };
    auto window =
        WindowManager::Open<BarDialogPokerWindow>(BarNpcType::POKER_PLAYER1, false, false);
    RunFrames();
    EXPECT_FALSE(shown(*window->skin()->frmStart1)) << "the free game shows a price";
    EXPECT_TRUE(shown(*window->skin()->frmStart2));
    EXPECT_FALSE(window->skin()->frmStart2->btnStart->enabled());
    window->Close();
    RunFrames();
    // Zero marks the first game as played. The window was closed before this and is opened anew
    // after it, so the new one starts from the changed value.
    Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_FIRST_TIME, 0);
    window = WindowManager::Open<BarDialogPokerWindow>(BarNpcType::POKER_PLAYER1, false, false);
    RunFrames();
    EXPECT_TRUE(shown(*window->skin()->frmStart1));
    EXPECT_TRUE(shown(*window->skin()->frmStart2));
}

// Each dialog's close button stands clear of the bar's sign, which stays in sight above it.
TEST_F(BarDialogs, TheirCloseButtonsKeepClearOfTheBarsSign) {
    const Ref<UIBarFrame> bar = UIBarFrame::CreateInstance();
    bar->MakeFullScreen();
    // The bar goes in at index 0, behind everything else on the stage, and gets a frame to lay
    // itself out before its sign is measured.
    UiRoot::inst()->AddChildAt(bar, 0);
    RunFrames();
    const Rect sign = bar->GetChild("frmSign")->RectOnStage();
    const auto closeOf = [](const auto& window) { return window->skin()->btnClose->RectOnStage(); };
    // ASSERT_TRUE returns from this lambda only, so a dialog that fails to open is reported by
    // name and the others are still checked.
    const auto clear = [&](const char* name, const auto& window) {
        ASSERT_TRUE(window) << name;
        RunFrames();
        EXPECT_FALSE(Overlap(closeOf(window), sign))
            << name << "'s close button at " << Describe(closeOf(window)) << ", the sign at "
            << Describe(sign);
        window->Close();
        RunFrames();
    };
    clear("the mystery shop",
          WindowManager::Open<BarDialogMysteryShopWindow>(BarNpcType::MYSTERY_MAN));
    clear("the roulette player",
          WindowManager::Open<BarDialogRouletteWindow>(BarNpcType::ROULETTE_PLAYER));
    clear("the poker player",
          WindowManager::Open<BarDialogPokerWindow>(BarNpcType::POKER_PLAYER1, false, false));
    // The bar was put on the stage by hand and not by WindowManager, so the test disposes of it
    // itself.
    bar->Dispose();
}

// The poker rules and the roulette's winnings are modal and cover the whole screen.
TEST_F(BarDialogs, TheRulesAndTheWinningsTakeTheWholeScreen) {
    const auto covers = [](const char* name, const Ref<WindowExtend>& window) {
        ASSERT_TRUE(window) << name;
        RunFrames();
        // The size is read from the stage at this moment, so the check holds for whatever screen
        // the tests run on.
        const Vec2 screen = UiRoot::inst()->size();
        EXPECT_EQ(window->content()->RectOnStage(), (Rect{0, 0, screen.x, screen.y})) << name;
        EXPECT_TRUE(window->modal()) << name;
        window->Close();
        RunFrames();
    };
    covers("the rules", WindowManager::Open<TexasHoldemPokerRulesWindow>());
    // An empty list of winnings is enough, since the window must fill the screen whatever it has
    // to show.
    covers("the winnings", WindowManager::Open<SuperRouletteItemPackageWindow>(DropList()));
}

// From the moment the fifth card has turned, a lost hand goes back to the dealer after 4.5 s and a
// won one after 9 s, its chips counted up meanwhile.
TEST_F(BarDialogs, TheTableHandsBackToTheDealerOnTime) {
    // Both guides count as already seen, so the table can be played with nothing but the two
    // raises below.
    Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_SHOWED_START_GUIDE, 1);
    Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_SHOWED_OPEN_CARD_GUIDE, 1);
    Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_FIRST_TIME, 1);  // the raises are free
    // Returns the number of frames waited. At 60 * 45 = 2700 frames it gives up without failing,
    // so a wait that never ends has to show in the checks that follow it.
    const auto until = [](const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames < 60 * 45; ++frames) RunFrames();
        return frames;
    };
    bool won = false, lost = false;
    // Games are played until both a win and a loss have been timed, ten at most. The check after
    // the loop fails if one of the two never came.
    for (int game = 0; game < 10 && !(won && lost); ++game) {
        TexasHoldemPokerModel& poker = *TexasHoldemPokerModel::inst();
        poker.Init(0);
        const auto table = WindowManager::Open<TexasHoldemPokerWindow>();
        ASSERT_TRUE(table);
        UITexasHoldemPokerFrame& frame = *table->skin();
        for (int raise = 0; raise < 2; ++raise) {
            // The table has to ask before each raise: a press fired before the "waiting" page is
            // up would not answer the second question.
            until([&] { return frame.ctrlWaitOpenCard->selectedPage() == "waiting"; });
            frame.btnAddWagerOpenCard->FireClick();
        }
        until([&] { return frame.ctrlWaitOpenCard->selectedPage() == "over"; });
        const bool win = poker.currIsWin;
        // Counting starts when the page turns to "over" and stops when the dealer's dialog exists.
        // Frames times TEST_FRAME gives seconds, and one frame of leeway covers the rounding.
        const int frames =
            until([] { return bool(WindowManager::GetWindow<BarDialogPokerWindow>()); });
        EXPECT_NEAR(frames * TEST_FRAME, win ? 9 : 4.5, TEST_FRAME) << (win ? "won" : "lost");
        (win ? won : lost) = true;
        // The dealer's dialog is open at this point and would end the next game's last wait at
        // once if it stayed.
        WindowManager::CloseAllWindow();
        RunFrames();
    }
    EXPECT_TRUE(won && lost);
}

class Poker : public ModelTest {
protected:
    static TexasHoldemPokerModel& poker() { return *TexasHoldemPokerModel::inst(); }

    // "As Th": the Ace of spades and the Ten of hearts.
    static List<int> Deal(std::string_view cards) {
        List<int> positions;
        for (const std::string& card : Text::Words(cards)) {
            // Hands hold positions in the shared card list, not cards. The count before the add is
            // the position that the new card is about to take.
            positions.Add(poker().lstBothPokerCardData.Count());
            // Suit and rank are the places of the letters in these strings. For "Th", h is at 1 in
            // "shdc" and T at 10 in the rank string, whose leading blank makes the ace 1 and the
            // king 13.
            poker().lstBothPokerCardData.Add(
                {static_cast<PokerSuit>(std::string_view("shdc").find(card[1])),
                 static_cast<int>(std::string_view(" A23456789TJQK").find(card[0]))});
        }
        return positions;
    }
};

TEST_F(Poker, JudgesHands) {
    using enum TexasHoldemPokerCardType;
    // The ace is high in Q K A but low in A 2 3 4 5, which therefore loses to 2 to 6. Between full
    // houses the three of a kind decides, so twos with aces lose to kings with queens.
    const struct {
        const char* self;
        const char* dealer;
        TexasHoldemPokerCardType type;
        // A complete tie goes to the player, as in the last case, where both sides hold K 9 4.
        bool wins;
        // The number of the player's cards that settle the result: one for a king over a queen,
        // three where equal pairs of nines are split by a king. A tie gives 5 even with three
        // cards dealt.
        int validCards;
    } cases[] = {
        {"Qs As Ks", "9h 8h 7h", ROYAL_FLUSH, true, 3},
        {"As 2s 3s 4s 5s", "2h 3h 4h 5h 6h", STRAIGHT_FLUSH, false, 5},
        {"As 2h 3s 4s 5s", "2d 3h 4h 5h 6h", STRAIGHT, false, 5},
        {"2s 2h 2d As Ah", "Ks Kh Kd Qs Qh", FULL_HOUSE, false, 5},
        {"4s 4h 4d 4c", "As Ah Ad Ks", FOUR_OF_A_KIND, true, 4},
        {"9s 9h 3d 3c Ks", "As Ah Kd 7c 2s", TWO_PAIR, true, 4},
        {"9s 9h Kd", "9d 9c Qs", PAIR, true, 3},
        {"Ks 9h 4d", "Qs 9d 7c", HIGH_CARD, true, 1},
        {"Ks 9h 4d", "Kh 9d 4c", HIGH_CARD, true, 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.self);
        poker().lstSelfPokerCardIndex = Deal(each.self);
        poker().lstAdversePokerCardIndex = Deal(each.dealer);
        // Hands run from three to five cards, so the count of open cards has to follow each case.
        poker().openedCardCount = poker().lstSelfPokerCardIndex.Count();
        poker().CompareCardType();
        EXPECT_EQ(poker().currSelfCardType, each.type);
        EXPECT_EQ(poker().currIsWin, each.wins);
        EXPECT_EQ(poker().currSelfValidCardCount, each.validCards);
    }
}

TEST_F(Poker, EachDeckGivesThreeWinsOfFiveAcrossRestartsAndDamage) {
    Prefs::SetInt("TexasHoldemPokerFirstTime", 0);
    // The saves are an object with no keys, a pool with card 52 where a deck's indices end at 51,
    // and a pool of ten cards without its list of wins.
    for (const char* damaged : {"{}", R"({"lstCardIndexPool":[52],"lstWin":[]})",
                                R"({"lstCardIndexPool":[0,1,2,3,4,5,6,7,8,9]})"}) {
        Prefs::SetString("TexasHoldemPokerCardPoolInfo", damaged);
        int wins = 0;
        for (int game = 0; game < 10; ++game) {
            // The info is loaded again before each game, so the rest of a half-used deck must come
            // back from the save. Ten games use two decks of five, and 2 * 3 wins make 6.
            poker().LoadTexasHoldemPokerInfo();
            poker().Init(0);
            poker().CompareCardType();
            wins += poker().currIsWin;
        }
        EXPECT_EQ(wins, 6) << damaged;
    }
}

class Roulette : public ModelTest {
protected:
    static RouletteModel& wheel() { return *RouletteModel::inst(); }
};

TEST_F(Roulette, EveryBoardIsFullAndItsSlotsImproveAsTheyPay) {
    for (int visit = 0; visit < 30; ++visit) {
        Clock::Advance(1);
        wheel().InitSuperRouletteSlot(RouletteType::SUPER);
        ASSERT_EQ(wheel().dicRouletteInfo.Count(), wheel().dicRouletteData.Count());
    }
    // Keys 101 and 102 are what the model reads as slots 0 and 1 of the super wheel. Five wins
    // take the first from 5 to 5 + 5 * 5 = 30, and the second from item 1001 to 1004.
    wheel().dicRouletteInfo[101] = {.itemId = "110", .itemCnt = 5, .baseCnt = 5};
    wheel().dicRouletteInfo[102] = {.itemId = "1001", .itemCnt = 1};
    for (int win = 0; win < 5; ++win) {
        for (const int slot : {0, 1}) wheel().UpgradeNextRouletteReward(RouletteType::SUPER, slot);
    }
    EXPECT_EQ(wheel().GetRouletteSlotItemCnt(RouletteType::SUPER, 0), 30);
    EXPECT_EQ(wheel().GetRouletteSlotItemId(RouletteType::SUPER, 1), "1004");
}

TEST_F(Roulette, PricesClimbAndFullLuckForcesAMultiplier) {
    // The counts sit on both sides of each step: after 15 spins the next costs 200, after 16 it
    // costs 300, and likewise at 30 and 31, and at 42 and 43.
    for (const auto [spins, price] : {std::pair{15, 200},
                                      {16, 300},
                                      {30, 600},
                                      {31, 700},
                                      {42, 1000},
                                      {43, 1200},
                                      {99, 3000}}) {
        wheel().superTempRouletteUseCnt = spins;
        EXPECT_EQ(wheel().GetSuperRouletteUseDiamondCnt(), price);
    }
    // Either multiplier will do. The draw itself spends the luck, so the value must be back at 0
    // without another call.
    wheel().superLuckValue = 100;
    EXPECT_THAT(
        RouletteTool::CalcRouletteDropSlot(RouletteType::SUPER, true),
        testing::AnyOf(RouletteDefine::SUPER_ROLL_2X_SLOT, RouletteDefine::SUPER_ROLL_4X_SLOT));
    EXPECT_EQ(wheel().superLuckValue, 0);
}

TEST_F(Roulette, TheSameDayOfAnotherYearIsANewDay) {
    wheel().UpdateSuperRouletteOpenTime();
    wheel().superRouletteTodayEnter = 3;
    // After 365 days the day of the year is the same again unless a leap day lies between, so
    // comparing that number alone would keep yesterday's three visits.
    RestartAfter(TimeSpan::FromDays(365));
    wheel().UpdateSuperRouletteOpenTime();
    EXPECT_EQ(wheel().GetSuperRouletteRemainOpenCount(), 3);
}

TEST_F(Roulette, ARestoredSaveWithoutItsKeysStartsTheWheelAfresh) {
    wheel().CompleteSuperRouletteGuessGuide();
    wheel().UpdateSuperRouletteUseInfo();
    wheel().UpdateSuperRouletteOpenTime();
    for (const char* key :
         {"SuperRouletteGuessGuide", "SuperRouletteUseInfo", "SuperRouletteLastOpenTime"}) {
        // Proves that the three calls above wrote these very keys; deleting a misspelt one would
        // do nothing and the checks below would mean little.
        ASSERT_TRUE(Prefs::HasKey(key)) << key;
        Prefs::DeleteKey(key);
    }
    // The model still holds the old values in memory, so the sync must reset whatever has no key
    // and not just load what it finds.
    ASSERT_TRUE(game().OnRemoteDataSyncOK());
    EXPECT_FALSE(wheel().hasCompleteSuperRouletteGuessGuide());
    EXPECT_EQ(wheel().superTotalRouletteUseCnt(), 0);
    EXPECT_EQ(wheel().superRouletteLastOpenTime, DateTime());
}

}  // namespace
}  // namespace tarnwick
