/*
 * Drives energy recovery, the top bar, flying currency icons and the reward and shortage windows,
 * and checks what a player would see. The EnergyRecovery cases call PowerRecovery::Step by hand
 * and move Clock themselves, so whole periods pass without any frames. The Rewards cases run the
 * game through the driver, where waits let windows, icons and texts move on. Both kinds share
 * singletons and Prefs, so each case first sets the balance it counts from. A Ref to a window
 * tests false once that window has closed, which is how the cases check for closing.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/draw/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/items/Shortage.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/ui/FlyCurrencyWindows.h"
#include "game/ui/FlyMoneyUI.h"
#include "game/ui/GetItemWayWindow.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/PowerRecovery.h"
#include "game/ui/UIMainTopBarFrame.h"
#include "game/ui/WindowManager.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"
#include "support/game/PlayTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

using EnergyRecovery = ModelTest;

// Step returns the seconds left to the next unit, or nullopt when nothing is being counted. The
// cap here is 20 and a period lasts 720 s.
TEST_F(EnergyRecovery, GrantsOneUnitAPeriodAndNothingFromTheCapUp) {
    game().SetPower(35);
    EXPECT_EQ(PowerRecovery::Step(), std::nullopt);
    Clock::Advance(5000);
    game().SetPower(18);
    EXPECT_EQ(PowerRecovery::Step(), 720u) << "time at the cap is not saved up";
    Clock::Advance(719);
    EXPECT_EQ(PowerRecovery::Step(), 1u);
    Clock::Advance(1);
    EXPECT_EQ(PowerRecovery::Step(), 720u);
    // The Step just before has already granted the unit and begun a new period, so this one must
    // leave the energy at 19.
    PowerRecovery::Step();
    EXPECT_EQ(game().GetPower(), 19) << "a second top bar grants nothing more";

    // 7600 s hold ten whole periods, but only one unit fits between 19 and 20. At the cap the
    // countdown flag goes back to 0.
    RestartAfter(TimeSpan::FromSeconds(7600));
    EXPECT_EQ(PowerRecovery::Step(), std::nullopt);
    EXPECT_EQ(game().GetPower(), 20);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::POWER_COUNT_DOWN), 0);
}

TEST_F(EnergyRecovery, SpendingBelowTheCapStartsThePeriodAtOnce) {
    game().SetPower(20);
    PowerRecovery::Step();
    game().ChangePower(-5);
    // The flag is set by the spending itself, before any Step. Otherwise the half hour below would
    // have no start to be counted from.
    EXPECT_EQ(Prefs::GetInt(PrefsKey::POWER_COUNT_DOWN), 1);
    // A battle of half an hour, with no top bar to step.
    Clock::Advance(1800);
    // 1800 s are two periods of 720 s and 360 s over: 15 becomes 17, and the start moves on to 360
    // s ago. Spending again must keep that start, or the player would lose the 360 s.
    PowerRecovery::Step();
    EXPECT_EQ(game().GetPower(), 17);
    game().ChangePower(-1);
    EXPECT_EQ(Prefs::GetString(PrefsKey::POWER_TIME),
              std::to_string((Clock::Now() - TimeSpan::FromSeconds(360)).ticks()))
        << "a period under way goes on";
}

TEST_F(EnergyRecovery, CreditsTimeAwayUpToTheCapOfThePassAndKeepsTheRest) {
    game().SetPower(15);
    PowerRecovery::Step();
    RestartAfter(TimeSpan::FromSeconds(7600));
    // The pass has to be in force before the Step that credits the absence, since that Step
    // applies the cap. Ten periods then take 15 to 25, where the usual cap would stop at 20.
    MatchTokenModel::inst()->matchTokenInfo.hasBuyToken = true;
    PowerRecovery::Step();
    EXPECT_EQ(game().GetPower(), 25);
    Clock::Advance(1);
    // Of the 7600 s, 400 remain after ten periods, which leaves 320 s to wait, and 319 after one
    // more second.
    EXPECT_EQ(PowerRecovery::Step(), 319u);
    // A clock set back an hour lengthens the wait to 319 + 3600 s and takes no energy away.
    Clock::Advance(-3600);
    EXPECT_EQ(PowerRecovery::Step(), 3919u);
    EXPECT_EQ(game().GetPower(), 25);
}

TEST_F(EnergyRecovery, ADamagedStartBeginsThePeriodNowAndAnAncientOneFillsUp) {
    game().SetPower(5);
    Prefs::SetInt(PrefsKey::POWER_COUNT_DOWN, 1);
    // Text, trailing letters, a negative number and one too large for 64 bits must each be
    // replaced by the present time, with no unit granted.
    for (const char* damaged : {"", "soon", "12x", "-5", "99999999999999999999"}) {
        Prefs::SetString(PrefsKey::POWER_TIME, damaged);
        EXPECT_EQ(PowerRecovery::Step(), 720u) << damaged;
        EXPECT_EQ(Prefs::GetString(PrefsKey::POWER_TIME), std::to_string(Clock::Now().ticks()));
    }
    EXPECT_EQ(game().GetPower(), 5);
    // Zero is a readable number, unlike the values above, so it counts as a start very long ago
    // and the energy fills from 5 to the cap.
    Prefs::SetString(PrefsKey::POWER_TIME, "0");
    PowerRecovery::Step();
    EXPECT_EQ(game().GetPower(), 20);
}

// Owner lets the fixture pass itself as the owner of the message listeners that the cases add.
class Rewards : public PlayTest, public Owner {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        driver.Start();
        // Windows that open by themselves at the start would get in the way of the cases' taps and
        // window checks.
        WindowManager::CloseAllWindow();
    }

    static Ref<UIMainTopBarFrame> AddTopBar() {
        const auto bar = UIMainTopBarFrame::CreateInstance();
        UiRoot::inst()->AddChild(bar);
        return bar;
    }
};

TEST_F(Rewards, TheTopBarCountsDownToTheNextUnitOfEnergy) {
    const auto bar = AddTopBar();
    const TextField& countdown = *bar->comPower->txtPowerRecoverTime;
    // Adding the difference brings the energy to 19 whatever the start left, one unit below the
    // cap.
    GameManager::inst()->ChangePower(19 - GameManager::inst()->GetPower());
    EXPECT_EQ(bar->comPower->txtPower->text(), "19/20");
    driver.Wait(3.5);
    // About 716 s are left of 720, so the text reads between 11:50 and 11:59; the prefix leaves
    // room for frame timing.
    EXPECT_THAT(countdown.text(), testing::StartsWith("11:5"));
    Clock::Advance(720);
    // The clock has jumped a whole period, but the bar needs some running frames to take it in.
    driver.Wait(1.1);
    EXPECT_EQ(bar->comPower->txtPower->text(), "20/20");
    EXPECT_FALSE(countdown.visible());
}

TEST_F(Rewards, AGainIsCountedUpWhenItsIconsArriveEvenWhileTimeStandsStill) {
    GameManager::inst()->SetCoin(100);
    const auto bar = AddTopBar();
    const auto other = AddTopBar();
    const TextField& coins = *bar->comCoin->txtCoin;
    // With the time scale at 0, the icons can arrive only if the flight does not depend on scaled
    // time.
    Time::SetScale(0);
    GameManager::inst()->ChangeCoin(105, /*showEffect=*/true);
    driver.Wait(0.7);
    // The balance has changed already, but the bar holds the old number until an icon lands. The
    // first landing adds 10, and the rest bring it to 100 + 105.
    EXPECT_EQ(coins.text(), "100");
    driver.WaitUntil([&] { return coins.text() != "100"; }, 0.7, "the first coin");
    EXPECT_EQ(coins.text(), "110");
    driver.Wait(0.6);
    EXPECT_EQ(coins.text(), "205");
    EXPECT_EQ(other->comCoin->txtCoin->text(), "205");
    EXPECT_EQ(std::ranges::count(Audio::RecentlyPlayed(), "Sound/货币收集"), 3);
    driver.Wait(2.2);
    EXPECT_THAT(driver.windows(), testing::Not(testing::Contains("FlyCoinWindow")));
    // Without the effect there is no flight to wait for, so the text must change at once.
    GameManager::inst()->ChangeCoin(-5);
    EXPECT_EQ(coins.text(), "200");
}

TEST_F(Rewards, TheIconsGoByTheAmountAndAFlightCutShortFlashesOnce) {
    int flashes = 0;
    Message::AddListener(MsgType::TOP_BAR_FLASH_POWER, this, [&] { ++flashes; });
    // Each pair is a window opened for an amount and the icons it must emit. 2999 and 3000 coins
    // stand on either side of a step from 8 to 15, and 59 chips emit none.
    const std::pair<Ref<FlyCurrencyWindow>, int> bursts[] = {
        {WindowManager::Open<FlyCoinWindow>(2999), 8},
        {WindowManager::Open<FlyCoinWindow>(3000), 15},
        {WindowManager::Open<FlyDiamondWindow>(2000), 30},
        {WindowManager::Open<FlyPowerWindow>(1), 3},
        {WindowManager::Open<FlyChipWindow>(59), 0},
        {WindowManager::Open<FlyChipWindow>(600), 10},
        {WindowManager::Open<FlyDailyQuestPointWindow>(25), 25},
    };
    driver.Wait(0.6);
    for (const auto& [window, icons] : bursts) {
        const auto flyer = window->skin()->effectHolder->object()->FindInChildren<FlyMoneyUI>();
        EXPECT_EQ(flyer->object().Get<ParticleSystem>()->particles().Count(), icons);
    }
    // No flash may have come yet, so the one counted after closing belongs to the flight that was
    // cut short. Only the energy window's message is listened for.
    EXPECT_EQ(flashes, 0);
    WindowManager::CloseAllWindow();
    driver.Wait(2);
    EXPECT_EQ(flashes, 1);
}

TEST_F(Rewards, ItemsAreRevealedInTurnAndOnlyThenATapCloses) {
    const auto window = WindowManager::Open<GetItemWindow>(Drops("200x500 1004x1 1006x1"));
    const ListView& cells = *window->skin()->frmItemList->lstItem;
    EXPECT_THAT(window->skin()->fullScreenEffectHolder->object()->name, testing::HasSubstr("bk02"));
    driver.Wait(0.15);
    EXPECT_TRUE(cells.ItemAt(1)->visible());
    EXPECT_FALSE(cells.ItemAt(2)->visible());
    driver.Wait(1);
    // This tap comes before the prompt to continue is checked for, and must not close the window.
    // The ASSERT stops the case here if it did, as the lines below reach into it.
    driver.TapAt({360, 1100});
    ASSERT_TRUE(window);
    EXPECT_FALSE(cells.ItemAt<UIItemGrid>(0)->effectHolderBack->object());
    EXPECT_TRUE(cells.ItemAt<UIItemGrid>(2)->effectHolderBack->object());
    driver.Wait(0.3);
    EXPECT_TRUE(window->skin()->txtContinue->visible());
    Do("tap lstItem.0");
    EXPECT_FALSE(window);
}

TEST_F(Rewards, WithADelayTheWindowClosesByItself) {
    const auto window = WindowManager::Open<GetItemWindow>(DropList{}, 2.f);
    // At 1.8 s the window is still up without a prompt; by 2.2 s the delay of 2 s has run out.
    driver.Wait(1.8);
    EXPECT_FALSE(window->skin()->txtContinue->visible());
    driver.Wait(0.4);
    EXPECT_FALSE(window);
}

TEST_F(Rewards, AShortageLeadsToTheActivityThatGivesTheItemOnceThoseAreOpen) {
    List<int> pages;
    // A message that names no page is recorded as -1, to tell it from page 0.
    Message::AddListener(MsgType::GO_TO_ACTIVITY_PAGE, this,
                         [&](std::optional<int> page) { pages.Add(page.value_or(-1)); });
    ASSERT_TRUE(Shortage::OfItem("111", 20));
    const auto window = WindowManager::GetWindow<GetItemWayWindow>();
    EXPECT_EQ(window->skin()->lstGetItemWay->itemCount(), 2) << "the store's chest is still locked";
    // While the activities are closed, the tap must leave the window open. The same tap closes it
    // once the flag below is set.
    Do("tap lstGetItemWay.0.btnGoTo");
    ASSERT_TRUE(window);
    ActivitySectionModel::inst()->isActivitySectionOpen = true;
    Do("tap lstGetItemWay.0.btnGoTo");
    EXPECT_FALSE(window);
    EXPECT_THAT(pages, ElementsAre(0, -1));

    // The activity lists single coins, not this pile of them.
    WindowManager::Open<GetItemWayWindow>("205", 500, 20);
    Do("tap lstGetItemWay.1.btnGoTo");
    EXPECT_THAT(pages, ElementsAre(0, -1, testing::Gt(0), -1));
}

TEST_F(Rewards, AShortageOfCoinsLeadsToTheirShelfInTheStore) {
    List<bool> animated;
    Message::AddListener(MsgType::GO_TO_BUY_COIN, this,
                         [&](bool animate) { animated.Add(animate); });
    const auto window = WindowManager::Open<GetItemWayWindow>("200", 500, 20);
    // The store is the last way listed, so its index is taken from the count and not fixed.
    Do(Format("tap lstGetItemWay.{0}.btnGoTo", window->skin()->lstGetItemWay->itemCount() - 1));
    driver.RunFrames(2);
    EXPECT_FALSE(window);
    EXPECT_THAT(animated, ElementsAre(true));
}

}  // namespace
}  // namespace tarnwick
