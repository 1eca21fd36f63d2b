/*
 * Drives the quest system through its models, commands and messages: conditions counting events,
 * claims paying and opening the next main quest, point tiers, the daily reset and the saved state.
 * Most cases about a single condition rewrite the first table row through HandOut, then cause
 * events and read the count back under FIRST_MAIN. Restart stands between a change and its check
 * where the saved form matters, so state must pass through Prefs to be seen again.
 */
#include <climits>

#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using enum QuestConditionType;
using enum QuestState;

// Has to be the id of the table's first row, since HandOut rewrites that row and the tests then
// look the result up under this id.
constexpr int FIRST_MAIN = 1001001;
constexpr int DAILY_LOGIN = 2001001;
constexpr int DAILY_BATTLES = 2001002;

class Quests : public ModelTest {
protected:
    static QuestModel& model() { return *QuestModel::inst(); }
    static QuestState StateOf(int id) { return model().GetQuestInfo(id).questState; }
    static int ProgressOf(int id) { return model().GetQuestInfo(id).hasQuestConditionValue; }
    // The command's result is dropped here, so a test learns whether the claim worked only from
    // the state or coins it checks afterwards.
    static void Claim(int id) { ReceiveQuestRewardCommond(model().GetQuestData(id)).Excute(); }

    // Turns the table's first row into such a quest, and hands it out afresh.
    static const QuestData& HandOut(QuestConditionType type, int target, int value2 = 0) {
        // Edits the row in the model's own table, so id, group and order stay as they were and the
        // change lasts for the following calls in the same test.
        QuestData& quest = model().lstQuestData.front();
        quest.conditionType = type;
        quest.conditionValue = target;
        quest.conditionValue2 = value2;
        // Discarding comes before receiving so that the quest starts from a new record; a count
        // left by the former condition would otherwise show in the next case's progress.
        QuestTool::DiscardQuest(quest);
        QuestTool::ReceiveQuest(quest);
        return quest;
    }

    // The section and the flag are set before the message goes out, because it carries neither and
    // whoever counts the battle has to read them from the models. The default also clears a flag
    // left true by an earlier call.
    static void Enter(int section, bool continued = false) {
        game().Section = section;
        BattleModel::inst()->enterNotCompleteBattle = continued;
        Message::Send(MsgType::ENTER_BATTLE);
    }
};

TEST_F(Quests, AClaimPaysAndMovesOnAndSurvivesARestart) {
    EXPECT_EQ(StateOf(DAILY_LOGIN), COMPLETED);
    Enter(1);
    Restart();
    // One battle fills the first main quest: the record holds a count of 1 and state 2, which is
    // COMPLETED. The text is compared as a prefix, so field order and this quest's place at the
    // front matter too.
    EXPECT_THAT(Prefs::GetString("QuestInfo"),
                testing::StartsWith(R"({"1001001":{"questId":1001001,"hasQuestConditionValue":1,)"
                                    R"("questState":2,"bestSection":1},)"));
    // Completing a main quest does not hand out its successor; that takes the claim below.
    EXPECT_EQ(StateOf(QuestId::MATCH_TOKEN), NOT_RECEIVED);

    const int coins = game().GetCoin();
    Claim(FIRST_MAIN);
    Restart();
    EXPECT_EQ(game().GetCoin(), coins + 500);
    const auto listed = QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::MAIN);
    ASSERT_EQ(listed.Count(), 1);
    EXPECT_EQ(listed[0]->questId, QuestId::MATCH_TOKEN);
}

TEST_F(Quests, TheMainChainOpensEachFeatureAsItsQuestIsHandedOut) {
    int claims = 0;
    // Walks the chain by claiming whatever heads the main list, without playing towards its
    // condition. The loop therefore relies on a claim going through at any progress; a refused one
    // would leave the same quest at the head for ever.
    for (;; ++claims) {
        const QuestData& quest =
            *QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::MAIN)[0];
        // Once the last quest is claimed the list still holds it, as REWARDED, which keeps index 0
        // valid and ends the walk.
        if (StateOf(quest.questId) == REWARDED) break;
        // Compares places in the chain, not ids. Equality counts as reached, because a feature
        // opens when its quest is handed out and not when that quest is claimed.
        const auto reached = [&](int id) {
            return quest.questOrder >= model().GetQuestData(id).questOrder;
        };
        ASSERT_EQ(TalentModel::inst()->talentUnlocked(), reached(QuestId::TALENT));
        ASSERT_EQ(HeroModel::inst()->heroSelectUnlocked(), reached(QuestId::HERO_SELECT));
        ASSERT_EQ(GameModel::inst()->heroModelUnlocked(), reached(QuestId::HERO_MODE));
        ASSERT_EQ(ExpeditionModel::inst()->expeditionOpened(), reached(QuestId::EXPEDITION));
        ASSERT_EQ(PetModel::inst()->petFunctionUnlocked(), reached(QuestId::PET));
        Claim(quest.questId);
    }
    const auto isMain = [](const QuestData& quest) { return quest.questGroup == QuestGroup::MAIN; };
    EXPECT_EQ(claims, model().lstQuestData.Where(isMain).Count());
}

TEST_F(Quests, EachConditionCountsItsOwnEvents) {
    const auto openChests = [] {
        Message::Send(MsgType::OPEN_EQUIP_CHEST_BLUE_SUCCESS);
        Message::Send(MsgType::OPEN_EQUIP_CHEST_PURPLE_SUCCESS);
        Message::Send(MsgType::OPEN_EQUIP_CHEST_PURPLE_GOLDEN_SUCCESS);
    };
    // Eight entries give two normal, one hero and three activity battles, so two of them count for
    // none of these. The last one carries the continued flag, to show that resuming a battle is
    // not another entry.
    const auto fight = [] {
        for (const int section : {0, 1, 2, 2001, 3001, 3003, 5003}) Enter(section);
        Enter(1, /*continued=*/true);
    };
    // Only spending counts: the gain of 900 neither adds to the 250 coins spent nor takes from
    // them. The second value picks the currency, 1 for coins and 2 for diamonds.
    const auto trade = [] {
        game().ChangeCoin(-250);
        game().ChangeCoin(900);
        game().ChangeDiamond(-7);
    };
    // The message's flag tells a ten-fold opening from a single one, hence 10 + 1 = 11.
    const auto openEggs = [] {
        for (const bool ten : {true, false}) Message::Send(MsgType::OPEN_PET_EGG_SUCCESS, ten);
    };
    // One call raises three levels and counts as three upgrades. Both weapon cases use the same
    // weapon, so it goes from 1 to 4 in the first and from 4 to 7 in the second, which is the
    // level expected there.
    const auto raiseWeapon = [] {
        const auto weapon = EquipModel::inst()->lstEquippedEquipInfo[0];
        EquipModel::inst()->UpgradeEquip(weapon, weapon->equipLv + 3);
        Give("2011x1");
    };
    // Both totals count, 2 + 1 = 3 a run. WATCH_AD_TIMES starts from its hand-out and shows 3,
    // while WATCH_AD_SPECIFIED_TIMES looks at the lifetime sum, 6 after the second run.
    const auto watch = [] {
        game().SetTotalVideos(game().totalVideos() + 2);
        game().SetTotalFreeVideos(game().totalFreeVideos() + 1);
    };
    // Passing the section named by the second value fills the count to the target of 10 at once;
    // section 2 is reached but not passed, so it stays at 0.
    const auto passSection1 = [] {
        ReachSection(2);
        Message::Send(MsgType::PASS_SECTION);
    };
    // The lambdas capture nothing, as the fixture's helpers are static, and so convert to plain
    // function pointers.
    const struct {
        QuestConditionType type;
        int value2;
        void (*act)();
        int progress;
    } cases[] = {
        {OPEN_EQUIP_CHEST_TIMES, 0, openChests, 3},
        {OPEN_EQUIP_CHEST_PURPLE_OR_PURPLE_GOLDEN_TIMES, 0, openChests, 2},
        {ENTER_NORMAL_SECTION_BATTLE_TIMES, 0, fight, 2},
        {ENTER_HERO_SECTION_BATTLE_TIMES, 0, fight, 1},
        {ENTER_ACTIVITY_SECTION_BATTL_TIMES, 0, fight, 3},
        {ENTER_SPECIFIED_DIFFICULTY_ACTIVITY_SECTION_TIMES, 2, fight, 2},
        {ENTER_EXPEDITION_BATTLE_TIMES, 0, fight, 0},
        {USE_SPECIFIED_CURRENCY_COUNT, 1, trade, 250},
        {USE_SPECIFIED_CURRENCY_COUNT, 2, trade, 7},
        {OPEN_PET_EGG_TIMES, 0, openEggs, 11},
        {UPGRADE_EQUIP_TIMES, 0, raiseWeapon, 3},
        {UPGRADE_EQUIP_TO_SPECIFIED_LEVEL, 0, raiseWeapon, 7},
        {WATCH_AD_TIMES, 0, watch, 3},
        {WATCH_AD_SPECIFIED_TIMES, 0, watch, 6},
        {PASS_SPECIFIED_SECTION, 1, passSection1, 10},
        {PASS_SPECIFIED_SECTION, 2, passSection1, 0},
    };
    // All cases run in one game without a restart, so order matters where a condition looks at
    // totals, as with the weapon's level and the videos.
    for (const auto& [type, value2, act, progress] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        HandOut(type, 10, value2);
        act();
        EXPECT_EQ(ProgressOf(FIRST_MAIN), progress);
        EXPECT_EQ(StateOf(FIRST_MAIN), progress >= 10 ? COMPLETED : NOT_COMPLETED);
    }
}

TEST_F(Quests, EveryConditionHasAProcessorAndWords) {
    // Runs from 1 to the enumerator named here, so a condition type added after it is tested only
    // once this bound moves.
    for (int type = 1; type <= static_cast<int>(RECEVIE_SECTION_PASS_REWARD_TIMES); ++type) {
        EXPECT_NE(QuestTool::GetQuestDesc(HandOut(QuestConditionType{type}, 1, 1)), "") << type;
    }
    EXPECT_THAT(QuestTool::GetQuestDesc(HandOut(PASS_EXPEDITION_SPECIFIED_FLOOR, 1, 6)),
                testing::HasSubstr("2-2"));

    // No enumerator has the value 99: the text is empty, and after the discard the quest is not
    // received again, which is reported as an error naming the type.
    EXPECT_EQ(QuestTool::GetQuestDesc(HandOut(QuestConditionType{99}, 1)), "");
    EXPECT_EQ(StateOf(FIRST_MAIN), NOT_RECEIVED);
    ExpectErrors("99");
}

TEST_F(Quests, WhatWasReachedBeforeCountsAndIsNeverTakenBack) {
    HeroModel::inst()->UnlockNewHero("1001");
    HandOut(UNLOCK_HERO_SPECIFIED_COUNT, 2);
    EXPECT_EQ(StateOf(FIRST_MAIN), COMPLETED);
    // The event makes the heroes be counted anew while one fewer is owned; progress keeps the
    // higher 2 it had reached.
    HeroModel::inst()->RemoveHero("1001");
    HeroModel::inst()->SendEvent(HeroEvent::HERO_UNLOCK, std::string("1003"));
    EXPECT_EQ(ProgressOf(FIRST_MAIN), 2);
}

TEST_F(Quests, ACountStopsAtTheLargestInteger) {
    HandOut(USE_SPECIFIED_CURRENCY_COUNT, 10, 1);
    // Leaves room for 5 more, so spending 100 would overflow an int. The target of 10 does not cap
    // the count, only the integer's limit does.
    model().ChangeQuestConditionValue(FIRST_MAIN, INT_MAX - 5);
    game().ChangeCoin(-100);
    EXPECT_EQ(ProgressOf(FIRST_MAIN), INT_MAX);
}

TEST_F(Quests, ATierIsPaidOnceAndItsCoinsFollowTheIdleIncome) {
    using enum CanReceiveDailyQuestPointRewardCheckResult;
    // The first tier needs 25 points: 24 fall short and one more is enough.
    Give("211x24");
    EXPECT_EQ(QuestTool::CanReceiveDailyQuestPointReward(0), QUEST_POINT_NOT_ENOUGH);
    Give("211x1");
    const int coins = game().GetCoin();
    EXPECT_TRUE(ReceiveDailyQuestPointRewardCommond(0).Excute());
    Restart();
    EXPECT_FALSE(ReceiveDailyQuestPointRewardCommond(0).Excute());
    // The tier pays 960 minutes of idle income, cut to whole coins after the multiplication. The
    // refused second claim has added nothing, and the preview must name the same sum.
    EXPECT_EQ(game().GetCoin() - coins,
              static_cast<int>(TimeRewardTool::GetAddCoinPerMinute() * 960));
    EXPECT_EQ(QuestTool::GetPreviewDailyQuestPointRewardItemList(0)[0].dropItemCountMax,
              game().GetCoin() - coins);
}

TEST_F(Quests, ANewDayResetsOnlyTheDailiesWhetherTheGameRunsOrNot) {
    for (const bool running : {false, true}) {
        Claim(DAILY_LOGIN);
        // Together with the 10 points of the login claim this makes the 30 checked after the
        // restart, enough for the first tier.
        Give("211x20");
        ReceiveDailyQuestPointRewardCommond(0).Excute();
        Enter(1);
        Restart();
        ASSERT_EQ(model().dailyQuestPoint(), 30);

        Clock::Advance(24 * 3600);
        // A running game has to notice the new day within its frames, a closed one when it loads.
        running ? RunFrames(2) : Restart();
        // COMPLETED and not REWARDED: the login quest was reset and then filled again by the new
        // day, which also lets the second pass claim it.
        EXPECT_EQ(StateOf(DAILY_LOGIN), COMPLETED);
        EXPECT_EQ(ProgressOf(DAILY_BATTLES), 0);
        EXPECT_EQ(model().dailyQuestPoint(), 0);
        EXPECT_FALSE(model().DailyQuestPointRewardReceived(0));
        EXPECT_EQ(StateOf(FIRST_MAIN), COMPLETED);
    }
}

TEST_F(Quests, ADamagedSaveLoadsAndUnknownQuestsAreKept) {
    // Covers a null record, a quest id the table lacks, and two texts cut off in the middle. The
    // null record is replaced by a fresh quest, while quest 7 is written back to the save.
    Prefs::SetString("QuestInfo", R"({"1001001":null,"7":{"questId":7,"questState":3}})");
    Prefs::SetString("DailyQuestResetInfo", "{");
    Prefs::SetString("DailyQuestPointRewardState", "[1");
    Restart();
    EXPECT_EQ(StateOf(FIRST_MAIN), NOT_COMPLETED);
    EXPECT_FALSE(model().DailyQuestPointRewardReceived(3));
    EXPECT_THAT(Prefs::GetString("QuestInfo"), testing::HasSubstr(R"("7":{"questId":7,)"));
}

}  // namespace
}  // namespace tarnwick
