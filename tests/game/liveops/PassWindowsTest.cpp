#include <functional>

#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/BattleAngelWindow.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/home/screens/MainScreenFixture.h"
#include "game/items/ItemDefine.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/liveops/screens/BountyTokenWindow.h"
#include "game/liveops/screens/MatchTokenWindows.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/ui/PowerRecovery.h"
#include "game/ui/WindowManager.h"
#include "playtest/Bot.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;

constexpr int SEASON_DAYS = 14;
constexpr int DAY = 86400;
constexpr int AWAY = 10;

class PassWindows : public MainScreenFixture {
protected:
    static MatchTokenModel& pass() { return *MatchTokenModel::inst(); }
    static UIMatchTokenFrame& ladder() {
        return *WindowManager::GetWindow<MatchTokenWindow>()->skin();
    }
    static Ref<UIMatchTokenRewardGrid> Row(int index) {
        return ladder().rewardFrame->lstReward->ItemAt<UIMatchTokenRewardGrid>(index);
    }
    void Claim(int row, bool paid) {
        const Ref<UIMatchTokenRewardGrid> grid = Row(row);
        (paid ? grid->rewardItem2 : grid->rewardItem1)->FireClick();
        driver.Wait(0.5);
    }
    void OpenPass() {
        WindowManager::Open<MatchTokenWindow>();
        driver.Wait(4);
    }
    // Starts again after AWAY seasons and a day, and opens the purchase while the old seasons are
    // still closing.
    void ComeBackToThePurchase() {
        const int season = pass().GetMatchTokenCount();
        Clock::Advance(AWAY * SEASON_DAYS * DAY + DAY);
        Restart();
        ASSERT_LT(pass().GetMatchTokenCount(), season + AWAY - 3) << "seasons are still to close";
        WindowManager::CloseAllWindow();
        driver.RunFrames(2);
        WindowManager::Open<BuyMatchTokenWindow>(OpenBuyMatchTokenType::MATCH_TOKEN_WINDOW);
        driver.RunFrames(2);
    }
    // A battle of the chapter, entered by the start button and played by the bot up to its second
    // Angel's Gift or its end, then left for home: what each Angel's Gift offered for a redraw, in
    // the order they came ("none", "diamonds" or "free", the pages of the angel's offer).
    List<std::string> RedrawsInABattleOf(int chapter) {
        static const char* const OFFERS[] = {"none", "diamonds", "free"};
        game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, chapter - 1, 0, 0);
        game().SetSelectSectionIndex(chapter - 1);
        game().SetPower(PowerRecovery::GetRecoverMaxPower());
        Restart();
        driver.WaitUntil(
            [&] {
                for (const char* path : {"btnReward", "txtContinue", "btnClose"}) {
                    if (driver.CanTap(path)) driver.Tap(path);
                }
                driver.Wait(0.5);
                return driver.windows().empty() && driver.CanTap("btnStart");
            },
            20, "the start button " + Text::Join(driver.windows(), ", "));
        driver.Tap("btnStart");
        driver.WaitUntil([&] { return BattleManager::inst() != nullptr; }, 30, "the battle");
        BattleModel::inst()->gmInvincible = true;
        List<std::string> offers;
        int seenOnMap = -1;
        driver.afterFrame = [&] {
            const Ref<BattleAngelWindow> angel = WindowManager::GetWindow<BattleAngelWindow>();
            if (!angel || !angel->skin() || BattleModel::inst()->currMapIndex == seenOnMap) return;
            seenOnMap = BattleModel::inst()->currMapIndex;
            offers.Add(OFFERS[angel->skin()->ctrlChangeSkill->selectedIndex()]);
        };
        Bot bot(driver);
        driver.WaitUntil([&] { return offers.Count() == 2 || bot.Fight(0.5).outcome != "timeout"; },
                         900, "the second Angel's Gift");
        driver.afterFrame = nullptr;
        driver.WaitUntil(
            [&] {
                if (driver.scene() == "MainScene") return true;
                bot.Fight(0.5);
                for (const char* path :
                     {"btnPause", "btnHome", "btnSure", "txtContinue", "btnContinue"}) {
                    if (driver.CanTap(path)) driver.Tap(path);
                }
                return false;
            },
            120, "the way home");
        WindowManager::CloseAllWindow();
        driver.RunFrames(2);
        return offers;
    }
    void CloseAllBut(const char* window) {
        while (!driver.windows().empty() && TopWindow() != window) {
            WindowManager::Close(WindowManager::GetWindow(TopWindow()));
            driver.RunFrames(2);
        }
    }
};

TEST_F(PassWindows, TheFirstOpeningOfASeasonSellsThePassOnlyToThoseWithoutIt) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        pass().matchTokenInfo.openedMatchTokenWindow = false;
        pass().UpdateBuyMatchToken(held);
        OpenPass();
        EXPECT_EQ(driver.windows().Contains("BuyMatchTokenWindow"), !held);
        EXPECT_TRUE(pass().OpenedMatchTokenWindow());
        WindowManager::CloseAllWindow();
        driver.RunFrames(2);
    }
}

// The tip lies over the purchase it was opened from, inside it, so that the purchase still shows
// as the window that it goes back to.
TEST_F(PassWindows, ThePurchaseShowsAroundItsTip) {
    pass().matchTokenInfo.openedMatchTokenWindow = false;
    OpenPass();
    ASSERT_EQ(TopWindow(), "BuyMatchTokenWindow");
    const Ref<Widget> purchase = WindowManager::GetWindow<BuyMatchTokenWindow>()->skin();
    driver.Tap("btnTip");
    driver.Wait(1);
    ASSERT_EQ(TopWindow(), "MatchTokenSubscribeTipWindow");
    const Rect outer = purchase->RectOnStage();
    const auto& tip = *WindowManager::GetWindow<MatchTokenSubscribeTipWindow>()->skin();
    const Rect inner = tip.RectOnStage();
    EXPECT_EQ(tip.frmTipContent->txtContent->linkColor(), Color::Hex(0xffffff)) << "white links";
    EXPECT_GT(inner.x, outer.x);
    EXPECT_LT(inner.x + inner.width, outer.x + outer.width);
    EXPECT_GT(inner.y, outer.y) << "the purchase's title shows above the tip";
    driver.Tap("btnClose");
    EXPECT_EQ(TopWindow(), "BuyMatchTokenWindow");
}

// The words and the price of the purchase both stand on the button's face, above its lip.
TEST_F(PassWindows, ThePurchaseButtonHoldsItsWordsAndPrice) {
    constexpr float LIP = 18;
    for (const char* language : {"en_US", "de", "ja"}) {
        SCOPED_TRACE(language);
        Prefs::SetString(PrefsKey::LANGUE_CODE, language);
        Restart();
        WindowManager::CloseAllWindow();
        WindowManager::Open<BuyMatchTokenWindow>(OpenBuyMatchTokenType::MATCH_TOKEN_WINDOW);
        driver.Wait(1);
        const Widget& button = driver.Find("btnBuy");
        Rect face = button.RectOnStage();
        face.height -= LIP;
        const std::vector<Rect> words = WordsOnStage(button);
        EXPECT_EQ(words.size(), 2u);
        for (const Rect& word : words)
            EXPECT_TRUE(Within(word, face, 0)) << Describe(word) << " on " << Describe(face);
        WindowManager::CloseAllWindow();
    }
}

// The purchase names what the pass gives, and nothing that it does not: each line, with the pass
// against without it. A battle pays its section's experience whether or not the pass is held, so
// no line may promise more of it. The redraw is measured in battles played from the start button:
// only the first Angel's Gift of a battle offers one, and none does in the first chapter.
TEST_F(PassWindows, ThePurchaseListsOnlyWhatThePassGives) {
    struct Perk {
        const char* line;
        std::function<double()> measure;
    };
    List<std::string> redrawsWithThePass;
    const Perk perks[] = {
        {"The pass reward of every level you reach",
         [] {
             pass().DrawMatchTokenReward(1, false);
             return pass().HasDrawableMatchTokenReward();
         }},
        {"Energy holds 10 more", [] { return PowerRecovery::GetRecoverMaxPower(); }},
        {"Idle coins +30%", [] { return TimeRewardTool::GetAddCoinPerMinute(); }},
        {"A free redraw at each battle's first Angel's Gift, from chapter 2",
         [&] {
             redrawsWithThePass = RedrawsInABattleOf(2);
             return !redrawsWithThePass.empty() && redrawsWithThePass[0] == "free";
         }},
        {"Bonus chests after the last level",
         [] {
             pass().AddMatchTokenExperience(pass().GetMatchTokenRewardDataList().back().exprience +
                                            100);
             return pass().CanReceiveExtraReward();
         }},
    };
    WindowManager::Open<BuyMatchTokenWindow>(OpenBuyMatchTokenType::MATCH_TOKEN_WINDOW);
    driver.Wait(1);
    const auto& lines = *WindowManager::GetWindow<BuyMatchTokenWindow>()->skin()->lstPrivilege;
    ASSERT_EQ(lines.itemCount(), static_cast<int>(std::size(perks)));
    for (int index = 0; index < lines.itemCount(); ++index) {
        std::vector<std::string> shown;
        for (const Ref<Widget>& part : lines.ItemAt<UIMatchTokenPrivilegeItem>(index)->children())
            if (!part->text().empty()) shown.push_back(part->text());
        EXPECT_THAT(shown, ElementsAre(perks[index].line));
    }
    for (const Perk& perk : perks) {
        SCOPED_TRACE(perk.line);
        pass().UpdateBuyMatchToken(false);
        const double without = perk.measure();
        pass().UpdateBuyMatchToken(true);
        EXPECT_GT(perk.measure(), without) << "the pass gives more than the game without it";
    }
    EXPECT_THAT(redrawsWithThePass, ElementsAre("free", "none"))
        << "the battle's second Angel's Gift offers no redraw, with the pass or without";
    const List<std::string> inTheFirstChapter = RedrawsInABattleOf(1);
    EXPECT_FALSE(inTheFirstChapter.empty());
    EXPECT_THAT(inTheFirstChapter, Each(Eq("none"))) << "the first chapter offers no redraw";
}

// From the catch-up offer the pass is bought and every reward reached is taken at once; the
// balances hold after a restart.
TEST_F(PassWindows, AFreeClaimAtLevelThreeOffersThePassAndBuyingItPaysAllThatWasReached) {
    pass().AddMatchTokenExperience(100);
    ASSERT_EQ(pass().GetMatchTokenLevel(), 3);
    pass().matchTokenInfo.openedMatchTokenWindow = true;
    OpenPass();
    const int coins = game().GetCoin();
    Claim(0, false);
    EXPECT_EQ(game().GetCoin(), coins + pass().GetMatchTokenRewardDataList()[0].item1Cnt);
    Claim(0, false);
    EXPECT_TRUE(pass().IsRewardDrawed(1, false));
    CloseAllBut("MatchTokenWindow");

    Claim(2, false);
    ASSERT_TRUE(driver.windows().Contains("BuyMatchToken2Window"));
    EXPECT_EQ(BuyMatchToken2Window::UnclaimedRewardsByQuality().Count(), 4)
        << "the free reward of level 2, and the pass rewards of levels 1 to 3";
    CloseAllBut("BuyMatchToken2Window");
    Do("service purchase paid");
    driver.Tap("btnBuy");
    driver.Wait(2);
    EXPECT_TRUE(pass().HasBuyMatchToken());
    EXPECT_FALSE(pass().HasDrawableMatchTokenReward());
    const int diamonds = game().GetDiamond();
    Restart();
    EXPECT_TRUE(pass().HasBuyMatchToken());
    EXPECT_EQ(game().GetDiamond(), diamonds);
}

TEST_F(PassWindows, TheNextLevelIsBoughtWithDiamondsForWhatItLacks) {
    pass().matchTokenInfo.openedMatchTokenWindow = true;
    game().SetDiamond(1000);
    OpenPass();
    const MatchTokenRewardData& second = pass().GetMatchTokenRewardDataList()[1];
    const int price = static_cast<int>(std::ceil(second.unlockDiamond * second.exprience));
    Row(1)->btnUnlock->FireClick();
    EXPECT_EQ(pass().GetMatchTokenLevel(), 2);
    EXPECT_EQ(game().GetDiamond(), 1000 - price);
    EXPECT_FALSE(Row(1)->btnUnlock->visible());
    EXPECT_TRUE(Row(2)->btnUnlock->visible());
}

// A new season closes the paid track that was bought for the last one: claim-all goes with it.
TEST_F(PassWindows, ANewSeasonHidesTheClaimAllOfTheOld) {
    pass().matchTokenInfo.openedMatchTokenWindow = true;
    pass().UpdateBuyMatchToken(true);
    pass().AddMatchTokenExperience(100);
    OpenPass();
    EXPECT_TRUE(ladder().bottomFrame->btnOnceReward->visible());
    Clock::Advance(SEASON_DAYS * DAY + 1);
    pass().CheckStartNextMatch();
    driver.RunFrames(2);
    EXPECT_FALSE(ladder().bottomFrame->btnOnceReward->visible());
    EXPECT_TRUE(ladder().bottomFrame->btnBuy->visible());
}

// Back after twenty weeks, the seasons close one a second; a pass bought before they have all
// closed belongs to the season of today and is not closed with the old ones.
TEST_F(PassWindows, APassBoughtWhileTheSeasonsCatchUpIsKept) {
    const int season = pass().GetMatchTokenCount();
    ASSERT_NO_FATAL_FAILURE(ComeBackToThePurchase());
    Do("service purchase paid");
    driver.Tap("btnBuy");
    driver.Wait(AWAY + 2);
    EXPECT_EQ(pass().GetMatchTokenCount(), season + AWAY);
    EXPECT_TRUE(pass().HasBuyMatchToken());
    Restart();
    EXPECT_TRUE(pass().HasBuyMatchToken());
}

// Each season spent away pays its first level's free reward as it closes. While the old seasons
// close the purchase reads no time left, since the season it holds is over; then the time of
// today's season.
TEST_F(PassWindows, BackAfterSeasonsAwayEachPaysItsFirstLevelAndTheClockReadsToday) {
    const int season = pass().GetMatchTokenCount();
    const uint32_t began = pass().GetMatchBeginTime();
    const int coins = game().GetCoin();
    ASSERT_NO_FATAL_FAILURE(ComeBackToThePurchase());
    EXPECT_THAT(TextOf("lblRemainTime"), testing::HasSubstr("00:00:00"));
    driver.Wait(AWAY);
    EXPECT_EQ(pass().GetMatchTokenCount(), season + AWAY);
    EXPECT_EQ(pass().GetMatchBeginTime(), began + uint32_t{AWAY * SEASON_DAYS * DAY});
    const MatchTokenRewardData& first = pass().GetMatchTokenRewardDataList()[0];
    ASSERT_EQ(ToText(first.item1Id), ItemDefine::COIN_ITEM_ID);
    EXPECT_EQ(game().GetCoin(), coins + AWAY * first.item1Cnt);
    EXPECT_EQ(TextOf("lblRemainTime"),
              GameText::MATCH_TOKEN_REMAIN_TIME_DESC(GameText::DAY_HOUR(SEASON_DAYS - 2, 23)));
}

class Bounty : public MainScreenFixture {
protected:
    static const QuestData& FirstQuest() {
        const GoodsData& goods =
            *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::BOUNTY_TOKEN)[0];
        return *QuestModel::inst()->lstQuestData.Find([&](const QuestData& quest) {
            return quest.questGroup == QuestGroup{goods.unlockQuestGroup};
        });
    }
    static QuestState StateOf(int questId) {
        return QuestModel::inst()->GetQuestInfo(questId).questState;
    }
};

// The prize waits for the purchase. Only the claim moves the row away, and changes meanwhile wait
// for the move to end.
TEST_F(Bounty, APrizeIsPaidOnlyOnceThePassIsBought) {
    const int questId = FirstQuest().questId;
    QuestModel::inst()->ChangeQuestState(questId, QuestState::COMPLETED);
    WindowManager::Open<BountyTokenWindow>();
    driver.Wait(4);
    const auto rewardButton = [] {
        return WindowManager::GetWindow<BountyTokenWindow>()
            ->skin()
            ->frmQuestList->lstQuest->ItemAt<UIBountyTokenListQuestItem>(0)
            ->btnReward;
    };
    // Until then the claim looks locked, and says why.
    EXPECT_EQ(rewardButton()->ctrlBuyFirst->selectedIndex(), 1);
    EXPECT_TRUE(rewardButton()->greyed());
    rewardButton()->FireClick();
    EXPECT_EQ(StateOf(questId), QuestState::COMPLETED);
    EXPECT_EQ(driver.Find("txtTip").text(),
              GameText::PLEASE_PURCHASE_FIRST_AND_THEN_RECEIVE_THE_REWARD());

    Do("service purchase paid");
    driver.Tap("btnBuy");
    driver.Wait(2);
    const Ref<BountyTokenWindow> window = WindowManager::GetWindow<BountyTokenWindow>();
    EXPECT_EQ(window->skin()->ctrlBought->selectedIndex(), 1);
    EXPECT_EQ(rewardButton()->ctrlBuyFirst->selectedIndex(), 0);
    EXPECT_FALSE(rewardButton()->greyed());
    rewardButton()->FireClick();
    EXPECT_EQ(StateOf(questId), QuestState::REWARDED);
    EXPECT_FALSE(window->skin()->touchable()) << "the row moves away";
    driver.Wait(1.5);
    EXPECT_FALSE(window->skin()->touchable()) << "after the prize has been shown";
    while (TopWindow() != "BountyTokenWindow") {
        WindowManager::Close(WindowManager::GetWindow(TopWindow()));
        driver.RunFrames(2);
    }
    driver.Wait(1.5);
    EXPECT_TRUE(window->skin()->touchable());
    const auto row = window->skin()->frmQuestList->lstQuest->ItemAt<UIBountyTokenListQuestItem>(0);
    EXPECT_EQ(row->ctrlRewardState->selectedIndex(), UIBountyTokenListQuestItem::LOCKED)
        << "the claimed quest went to the end";
    Restart();
    EXPECT_EQ(StateOf(questId), QuestState::REWARDED);
}

}  // namespace
}  // namespace tarnwick
