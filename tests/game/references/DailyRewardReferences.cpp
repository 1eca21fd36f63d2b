/*
 * Walks the reward tables for sign-in days, pass seasons and achievement ladders, and checks that
 * their items and drops exist. It also checks their numbering and that each ladder grade is within
 * its section's wave or map count.
 */
#include "game/battle/runtime/SectionData.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/SignInModel.h"
#include "game/references/References.h"

namespace tarnwick {
namespace {

TEST_F(References, CalendarAndPass) {
    EXPECT_EQ(SignInModel::inst()->lstRewardData.Count(), SignInDefine::MAX_DRAW_DAY);
    for (const auto& row : SignInModel::inst()->lstRewardData) {
        for (const std::string& itemId : {row.itemId1, row.itemId2, row.itemId3}) {
            if (!itemId.empty()) ExpectItem(itemId);
        }
    }
    ExpectDrop(MatchTokenDefine::EXTRA_REWARD_DROP_ID);
    for (const auto& season : MatchTokenModel::inst()->lstRewardData) {
        for (int row = 0; row < season.Count(); ++row) {
            // Levels count from 1 without gaps, so the row at index 0 must say level 1.
            EXPECT_EQ(season[row].level, row + 1);
            ExpectItem(ToText(season[row].item1Id));
            ExpectItem(ToText(season[row].item2Id));
        }
    }
}

TEST_F(References, Ladders) {
    for (const bool heroMode : {false, true}) {
        AchievementRewardModel::inst()->heroMode = heroMode;
        int below = 0;
        for (const auto& rung : AchievementRewardModel::inst()->lstAchievementRewardData()) {
            SCOPED_TRACE(rung.rewardIndex());
            ExpectDrop(rung.dropId);
            // The exchange stores this index and hands back the previous one, so indices must rise
            // strictly from above 0: 1, 2, 2 fails at the third rung.
            EXPECT_LT(std::exchange(below, rung.rewardIndex()), rung.rewardIndex());
            const bool countsWaves =
                game().GetSectionData(rung.section)->sectionMode == SectionMode::CHALLENGE;
            EXPECT_LE(rung.grade, countsWaves ? game().GetSectionWaveCount(rung.section)
                                              : game().GetSectionMapCount(rung.section));
        }
        // An empty ladder would skip the loop and leave 0 here.
        EXPECT_GT(below, 0);
    }
}

}  // namespace
}  // namespace tarnwick
