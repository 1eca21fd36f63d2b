/*
 * Checks the quests against their rewards, the bounty's pages and the order in which they open
 * features, then the test profiles against levels and sections. Rewards are first shown to be
 * fixed and then rolled, so that one roll tells what a player gets. The points that the daily
 * quests pay are summed on the way and become the ceiling for the daily reward tiers.
 */
#include "game/data/GameConfig.h"
#include "game/items/DropTool.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/references/References.h"
#include "game/store/StoreModel.h"
#include "game/tools/TestModel.h"

namespace tarnwick {
namespace {

using enum QuestConditionType;

TEST_F(References, Quests) {
    const QuestModel& model = *QuestModel::inst();
    int dailyPoints = 0;
    for (const QuestData& quest : model.lstQuestData) {
        SCOPED_TRACE(quest.questId);
        // Addresses are compared, not values: when two rows share an id, the lookup can lead back
        // to just one of them, and the other fails here.
        EXPECT_EQ(&model.GetQuestData(quest.questId), &quest) << "the id is used twice";
        // A quest with a predecessor must stay in the same group; 0 means that it has none.
        if (quest.preQuestId != 0)
            EXPECT_EQ(model.GetQuestData(quest.preQuestId).questGroup, quest.questGroup);
        EXPECT_GT(quest.conditionValue, 0);
        if (quest.conditionType == PASS_EXPEDITION_SPECIFIED_FLOOR)
            EXPECT_EQ(quest.conditionValue, 1);
        // Also follows a section's id.
        EXPECT_NE(QuestTool::GetQuestDesc(quest), "");

        ExpectFixedDrop(quest.questRewardDropId);
        const DropList reward = DropTool::RollDropInfos(quest.questRewardDropId);
        EXPECT_LE(reward.Count(), 3);
        if (quest.questGroup == QuestGroup::DAILY) {
            EXPECT_EQ(quest.preQuestId, 0);
            // The points must be the first entry of the reward, since the sum below reads that
            // entry alone.
            ExpectCurrency(reward[0]->dropItemId, CurrencyType::DAILY_QUEST_POINT);
            dailyPoints += reward[0]->dropItemCount;
        }
    }
    for (const auto& tier : GameConfig::inst()->lstDailyQuestPointRewardData) {
        ExpectFixedDrop(tier.dropId);
        // A tier must be within reach of a player who does all the daily quests: if they pay 100
        // points, a tier at 100 passes and one at 120 fails.
        EXPECT_LE(tier.questPoint, dailyPoints);
    }
    // The bounty's page tabs read "Chapters" over "1–10", "11–20" and so on: each page holds the
    // bosses of its ten chapters of normal mode, in order.
    constexpr int CHAPTERS_A_PAGE = 10;
    // This count runs on from page to page and is not reset, so the second page must begin with
    // chapter 11. The goods must therefore come in the order of their pages.
    int chapter = 0;
    for (const GoodsData* bounty :
         StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::BOUNTY_TOKEN)) {
        SCOPED_TRACE(bounty->goodsId);
        const List<const QuestData*> page =
            QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup{bounty->unlockQuestGroup});
        EXPECT_EQ(page.Count(), CHAPTERS_A_PAGE);
        for (const QuestData* quest : page) {
            EXPECT_EQ(quest->conditionType, PASS_SPECIFIED_SECTION);
            EXPECT_EQ(quest->conditionValue2, ++chapter);
        }
    }
    EXPECT_LE(chapter, 4 * CHAPTERS_A_PAGE) << "the tabs name four pages";
}

TEST_F(References, QuestsThatOpenFeatures) {
    using namespace QuestId;
    const auto quest = [](int id) { return QuestModel::inst()->GetQuestData(id); };
    // The order must rise strictly from quest to quest, so two equal places fail. The first quest
    // needs a place of at least 2.
    int place = 1;
    for (const int id :
         {MATCH_TOKEN, SECOND_BATTLE, TALENT, TIME_REWARD, HERO_SELECT, DAILY_GIFT, PET,
          ACTIVITY_SECTION, ACTIVITY_DIFFICULTY, HERO_MODE, EQUIP_UPGRADE, HERO_UPGRADE, MAIN_SHOP,
          BAR, EXPEDITION, HERO_AWAKE, PET_UPGRADE, PURPLE_CHEST}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(quest(id).questGroup, QuestGroup::MAIN);
        EXPECT_GT(quest(id).questOrder, place) << "out of the tutorial's order";
        place = quest(id).questOrder;
    }

    // Gives how many of an item the preceding quest pays, or 0 when its reward has none. It needs
    // a quest with a predecessor, and a fixed reward, which the test above checks.
    const auto paidBefore = [&](int id, const std::string& itemId) {
        for (const auto& drop :
             DropTool::RollDropInfos(quest(quest(id).preQuestId).questRewardDropId)) {
            if (drop->dropItemId == itemId) return drop->dropItemCount;
        }
        return 0;
    };
    EXPECT_GE(paidBefore(HERO_SELECT, "11001"), 10);
    EXPECT_GE(paidBefore(PURPLE_CHEST, "203"), 1);
}

TEST_F(References, TestProfiles) {
    const TestModel& model = *TestModel::inst();
    for (int level = 1; level <= game().GetPlayerMaxLv(); ++level) {
        const TestCharLevelAttribute& profile = Must(model.GetTestCharLevelAttr(level));
        EXPECT_TRUE(game().GetSectionData(profile.sectionId)) << level;
        // The section's list must hold a pointer to this very profile; an equal copy would not be
        // found.
        EXPECT_TRUE(model.GetestCharLevelAttrsBySection(profile.sectionId).Contains(&profile))
            << level;
    }
    EXPECT_EQ(model.GetestCharLevelAttrsBySection(1).back()->charLevel, 2);
    // A section without profiles gives an empty list.
    EXPECT_TRUE(model.GetestCharLevelAttrsBySection(-1).empty());
}

}  // namespace
}  // namespace tarnwick
