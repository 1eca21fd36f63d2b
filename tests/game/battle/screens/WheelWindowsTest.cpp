#include "ChoiceTest.h"
#include "engine/core/Text.h"
#include "game/ads/AdLabor.h"
#include "game/battle/screens/BattleLuckyWheel1Window.h"
#include "game/battle/screens/BattleLuckyWheel2Window.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/liveops/TimeRewardTool.h"
#include "services/local/LocalServices.h"
#include "support/Rects.h"
#include "support/game/Ads.h"
#include "widgets/ScrollPane.h"

namespace tarnwick {
namespace {

using testing::ElementsAreArray;

using Reel = BattleLuckyWheel1Window;
using Ring = BattleLuckyWheel2Window;

List<int> CountsOf(const List<ChiefWheelData>& reel) {
    List<int> counts;
    for (const auto& row : reel) counts.Add(row.count);
    return counts;
}

// The smallest prize leads; a short reel is filled up to six rows with copies that weigh nothing.
TEST(ChiefReelTest, OrdersItsRowsAndPadsAShortReel) {
    struct Case {
        List<int> counts;
        List<int> reel;
    };
    const Case cases[] = {
        {{50, 30, 10}, {10, 30, 50, 10, 50, 30}},
        {{5, 70, 20, 40, 60, 10, 30}, {5, 70, 60, 40, 30, 20, 10}},
        {{8}, {8, 8, 8, 8, 8, 8}},
    };
    for (const Case& each : cases) {
        List<ChiefWheelData> rows;
        for (const int count : each.counts) rows.Add({.itemId = 200, .count = count, .weight = 1});
        const List<ChiefWheelData> reel = Reel::BuildReel(rows);
        EXPECT_THAT(CountsOf(reel), ElementsAreArray(each.reel));
        int drawable = 0;
        for (const auto& row : reel) drawable += row.weight;
        EXPECT_EQ(drawable, each.counts.Count());
    }
    EXPECT_TRUE(Reel::BuildReel({}).empty());
}

TEST(BossRingTest, TheLightStopsOnTheDrawnSlot) {
    for (int slot = 0; slot < Ring::AWARD_COUNT; ++slot) EXPECT_EQ(Ring::FinalSlot(slot), slot);
}

class WheelTest : public ChoiceTest {
protected:
    // What a player needs to read a prize, and the time from the ring's result to its close, with
    // room to spare.
    static constexpr double READING_SECONDS = 2.5;
    static constexpr double PRIZE_SECONDS = 3.5;

    // The count that the prize shows.
    template <class Skin>
    static int PrizeCount(const Skin& skin) {
        return std::stoi(skin.frmAward->txtCount->text().substr(1));
    }
};

// It names its prize long enough to read before it goes.
TEST_F(WheelTest, TheEnteringReelPaysOnceAndClosesByItself) {
    StartSection(2);
    auto& skin = Open<Reel>(ChiefWheelType::WHEEL_ENTER);
    const bool diamonds = Text::Contains(skin.frmAward->imgItem->url(), "iamond");
    const int count = PrizeCount(skin);
    const float coins = battle().getedCoin;
    const int gems = battle().getedDiamond;

    Tap(skin.btnStart);
    EXPECT_FALSE(skin.btnStart->visible());
    RunUntil([&skin] { return skin.ctrlPage->selectedIndex() == 1; }, 5);
    RunSeconds(READING_SECONDS);
    ASSERT_TRUE(WindowManager::IsOpenedOrOpening<Reel>());
    EXPECT_TRUE(skin.txtAddCurrency->IsShownOnStage());
    EXPECT_FALSE(skin.btnTripple->IsShownOnStage());
    RunSeconds(1);
    ExpectClosedAndRunning<Reel>();
    EXPECT_EQ(battle().getedCoin - coins, diamonds ? 0 : count);
    EXPECT_EQ(battle().getedDiamond - gems, diamonds ? count : 0);
}

// The start button goes as the reel turns; the window keeps its place, so the reel does not jump
// under the player's eyes.
TEST_F(WheelTest, TheReelStaysPutWhileItTurns) {
    StartSection(3);
    auto& skin = Open<Reel>(ChiefWheelType::WHEEL_PASS);
    const Rect before = skin.lstAward->RectOnStage();
    Tap(skin.btnStart);
    RunSeconds(0.5);
    ASSERT_FALSE(skin.btnStart->visible());
    const Rect turning = skin.lstAward->RectOnStage();
    EXPECT_EQ(Describe(turning), Describe(before));
}

TEST_F(WheelTest, ThePassingReelStopsUnderThePointerAndPaysOnceTaken) {
    StartSection(3);
    auto& skin = Open<Reel>(ChiefWheelType::WHEEL_PASS);
    const int count = PrizeCount(skin);
    const float before = battle().getedCoin + static_cast<float>(battle().getedDiamond);

    Tap(skin.btnStart);
    RunSeconds(3);
    EXPECT_EQ(skin.ctrlPage->selectedIndex(), 2);
    // The drawn row lies in the middle of the reel's window.
    const int middle = skin.lstAward->ItemAtCenter();
    ASSERT_GE(middle, 0);
    EXPECT_EQ(skin.lstAward->ItemAt<UILuckyWheel1AwardGrid>(middle)->frmAwardGrid->txtCount->text(),
              skin.frmAward->txtCount->text());
    EXPECT_EQ(battle().getedCoin + static_cast<float>(battle().getedDiamond), before);

    Tap(skin.btnTripple);  // There is no video to show: the choice stays.
    EXPECT_TRUE(WindowManager::IsOpenedOrOpening<Reel>());
    Tap(skin.btnContinue);
    ExpectClosedAndRunning<Reel>();
    EXPECT_EQ(battle().getedCoin + static_cast<float>(battle().getedDiamond), before + count);
}

TEST_F(WheelTest, TheFreeRingPaysAndOffersASecondThatCanBeLeft) {
    StartSection(2);
    SetPool({});
    auto& free = Open<Ring>(BossWheelType::WHEEL_NORMAL);
    EXPECT_FALSE(free.btnClose->visible());
    const float coins = battle().getedCoin;
    const int gems = battle().getedDiamond;
    const int pickedBefore = heroInfo().lstSelectedBattleSkill.Count();
    const std::string prize = free.txtAddCurrency->text();

    Tap(free.btnStart);
    const auto secondIsUp = [&free] {
        const auto window = WindowManager::GetWindow<Ring>();
        return window && &*window->skin() != &free;
    };
    RunUntil(secondIsUp, 15);
    const bool paid = battle().getedCoin > coins || battle().getedDiamond > gems ||
                      heroInfo().lstSelectedBattleSkill.Count() > pickedBefore;
    EXPECT_TRUE(paid) << prize;

    auto& second = *WindowManager::GetWindow<Ring>()->skin();
    EXPECT_NE(&second, &free);
    EXPECT_FALSE(second.btnClose->visible());
    RunSeconds(2.1);
    Tap(second.btnStart);  // No video: a tip, and the wheel stays.
    EXPECT_TRUE(second.btnClose->visible());
    Tap(second.btnClose);
    ExpectClosedAndRunning<Ring>();
}

// The light that runs round the ring picks the prize, so the crown keeps off every prize, where it
// would read as a pointer at one.
TEST_F(WheelTest, TheRingsCrownMarksNoPrize) {
    StartSection(2);
    auto& ring = Open<Ring>(BossWheelType::WHEEL_NORMAL);
    const Rect crown = ring.frmWheel->imgCrown->RectOnStage();
    for (const auto& prize : ring.frmWheel->frmAward) {
        EXPECT_FALSE(Overlap(crown, prize->RectOnStage()))
            << "the crown at " << Describe(crown) << " on " << prize->name;
    }
}

class WheelVideoTest : public WheelTest {
protected:
    void SetUp() override {
        WheelTest::SetUp();
        InstallLocalServices(folder.path(), conditions);
        StartAds();
    }
    // The next video that is asked for ends this way.
    void NextVideo(LocalConditions::Outcome outcome) {
        // Past the wait after a failed unit, and the periodic reload.
        Clock::Advance(11);
        RunFrames();
        AdLabor::CheckAllAd();
        RunFrames(4);
        conditions->SetNext(LocalConditions::Request::AD, outcome);
    }
    float Takings() const { return battle().getedCoin + static_cast<float>(battle().getedDiamond); }

    TempFolder folder;
    Shared<LocalConditions> conditions = MakeShared<LocalConditions>();
};

// A video watched to the end triples the prize, shown long enough to read; one closed early still
// pays it once.
TEST_F(WheelVideoTest, TheReelTriplesForAWholeVideoAndPaysOnceForAPartOne) {
    using enum LocalConditions::Outcome;
    StartSection(3);
    for (const auto [outcome, times] : {std::pair(SUCCEED, Reel::TRIPLE), std::pair(CANCEL, 1)}) {
        auto& skin = Open<Reel>(ChiefWheelType::WHEEL_PASS);
        const int count = PrizeCount(skin);
        const float before = Takings();
        Tap(skin.btnStart);
        RunSeconds(3);
        NextVideo(outcome);
        Tap(skin.btnTripple);
        // The tripled prize stays to be read.
        if (times == Reel::TRIPLE) {
            RunSeconds(READING_SECONDS);
            ASSERT_TRUE(WindowManager::IsOpenedOrOpening<Reel>());
            EXPECT_TRUE(skin.frmAward->IsShownOnStage());
        }
        RunSeconds(2);
        ExpectClosedAndRunning<Reel>();
        EXPECT_EQ(Takings(), before + static_cast<float>(count * times));
    }
}

// The second ring stands where the first did, and keeps its own title through its prize, with or
// without the membership offer under it.
TEST_F(WheelVideoTest, TheSecondRingStandsWhereTheFirstDidAndKeepsItsTitle) {
    StartSection(2);
    SetPool({});
    const auto title = [](UIBattleLuckyWheel2Frame& ring) {
        return ring.FindChild("frmBase")->text();
    };
    auto& free = Open<Ring>(BossWheelType::WHEEL_NORMAL);
    const std::string still = Describe(free.frmWheel->RectOnStage());
    const std::string first = title(free);
    WindowManager::CloseAllWindow();
    RunFrames(2);
    for (const Ring::Page page : {Ring::VIDEO, Ring::VIDEO_WITH_MEMBERSHIP_OFFER}) {
        SCOPED_TRACE(static_cast<int>(page));
        auto& second = Open<Ring>(BossWheelType::WHEEL_AD);
        second.ctrlPage->SetSelectedIndex(page);
        const std::string again = title(second);
        EXPECT_NE(again, first);
        EXPECT_EQ(Describe(second.frmWheel->RectOnStage()), still);
        NextVideo(LocalConditions::Outcome::SUCCEED);
        second.ctrlPage->SetSelectedIndex(Ring::VIDEO);
        Tap(second.btnStart);
        RunUntil([&second] { return second.ctrlPage->selectedIndex() == Ring::RESULT; }, 15);
        EXPECT_EQ(title(second), again);
        EXPECT_EQ(Describe(second.frmWheel->RectOnStage()), still);
        RunSeconds(PRIZE_SECONDS);
        ExpectClosedAndRunning<Ring>();
    }
}

// Each ring names its prize for as long as a player needs to read it before it moves on: the free
// ring before the second comes up, and the second after its video.
TEST_F(WheelVideoTest, EachRingNamesItsPrizeLongEnoughToRead) {
    StartSection(2);
    SetPool({});
    for (const auto type : {BossWheelType::WHEEL_NORMAL, BossWheelType::WHEEL_AD}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& ring = Open<Ring>(type);
        const auto stillUp = [&ring] {
            const auto window = WindowManager::GetWindow<Ring>();
            return window && &*window->skin() == &ring;
        };
        if (type == BossWheelType::WHEEL_AD) NextVideo(LocalConditions::Outcome::SUCCEED);
        Tap(ring.btnStart);
        RunUntil([&ring] { return ring.ctrlPage->selectedIndex() == Ring::RESULT; }, 15);
        const std::string prize = ring.txtAddCurrency->text();
        RunSeconds(READING_SECONDS);
        ASSERT_TRUE(stillUp()) << prize;
        EXPECT_TRUE(ring.txtAddCurrency->IsShownOnStage()) << prize;
        EXPECT_FALSE(ring.tlScaleOut->playing()) << prize;
        WindowManager::CloseAllWindow();
        RunFrames(2);
    }
}

// A skill won on the free ring is named there, and its line over the battle is seen once the
// rings have gone, before the next window comes up over it.
TEST_F(WheelVideoTest, ASkillWonOnTheFreeRingIsNamedAndItsLineSeen) {
    StartSection(2);
    SetPool({});
    const auto namesASkill = [](const UIBattleLuckyWheel2Frame& ring) {
        const std::string text = ring.txtAddCurrency->text();
        return !text.empty() && std::ranges::none_of(text, [](char c) { return std::isdigit(c); });
    };
    UIBattleLuckyWheel2Frame* ring = nullptr;
    for (int tries = 0; tries < 100 && !ring; ++tries) {
        auto& opened = Open<Ring>(BossWheelType::WHEEL_NORMAL);
        if (namesASkill(opened)) {
            ring = &opened;
            break;
        }
        WindowManager::CloseAllWindow();
        RunFrames(2);
    }
    ASSERT_TRUE(ring) << "no ring drew a skill";
    const std::string skill = ring->txtAddCurrency->text();
    Tap(ring->btnStart);
    RunUntil([ring] { return ring->ctrlPage->selectedIndex() == Ring::RESULT; }, 15);
    RunSeconds(READING_SECONDS);
    EXPECT_TRUE(ring->txtAddCurrency->IsShownOnStage()) << skill;
    EXPECT_TRUE(ring->frmAward->IsShownOnStage()) << skill;
    RunUntil(
        [ring] {
            const auto window = WindowManager::GetWindow<Ring>();
            return window && &*window->skin() != ring;
        },
        15);
    RunSeconds(2.1);
    Tap(WindowManager::GetWindow<Ring>()->skin()->btnClose);
    ExpectClosedAndRunning<Ring>();
    // The level won on the map comes up at once, as the battle goes on: the line waits under it
    // unseen, and is seen whole once it has gone.
    WindowManager::Open<BattleSelectSkillWindow>(OpenSelectSkillSource::UPGRADE);
    RunSeconds(1);
    ASSERT_TRUE(WindowManager::IsOpenedOrOpening<BattleSelectSkillWindow>());
    EXPECT_FALSE(screen().frmNewSkillDesc->IsShownOnStage()) << "under the pick";
    WindowManager::CloseAllWindow();
    bool seen = false;
    for (int frame = 0; frame < 90 && !seen; ++frame) {
        RunFrames(1);
        seen = screen().frmNewSkillDesc->IsShownOnStage() &&
               screen().frmNewSkillDesc->txtSkillName->text() == skill;
    }
    EXPECT_TRUE(seen) << skill;
}

TEST_F(WheelVideoTest, TheSecondRingSpinsForAWholeVideoAndClosesForAPartOne) {
    using enum LocalConditions::Outcome;
    StartSection(2);
    SetPool({});
    for (const auto outcome : {CANCEL, SUCCEED}) {
        auto& skin = Open<Ring>(BossWheelType::WHEEL_AD);
        NextVideo(outcome);
        Tap(skin.btnStart);
        RunFrames(4);
        if (outcome == CANCEL) {
            ExpectClosedAndRunning<Ring>();
            continue;
        }
        EXPECT_FALSE(skin.btnStart->visible());
        RunUntil([&skin] { return skin.ctrlPage->selectedIndex() == Ring::RESULT; }, 15);
        RunSeconds(PRIZE_SECONDS);
        ExpectClosedAndRunning<Ring>();
        EXPECT_FALSE(WindowManager::IsOpenedOrOpening<Ring>());
    }
}

}  // namespace
}  // namespace tarnwick
