/*
 * Decides which rung of the selected ladder is on show and whether it can be claimed, and moves
 * the progress on. It keeps no state of its own: ladder, progress and rolled drops come from the
 * model, and the passed sections from GameManager. Testing and claiming are separate calls, as
 * UpdateAchievementRewardProgress does not itself ask GetCanReward.
 */
#include "game/liveops/AchievementRewardTool.h"

#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/items/ItemTool.h"
#include "game/liveops/AchievementRewardModel.h"

namespace tarnwick::AchievementRewardTool {
namespace {

AchievementRewardModel& Model() { return *AchievementRewardModel::inst(); }

const AchievementRewardData* NextRung() {
    const auto& ladder = Model().lstAchievementRewardData();
    const int next = Model().achievementRewardIndex();
    return ladder.HasIndex(next) ? &ladder[next] : nullptr;
}

}  // namespace

int GetAchievementRewardProgressIndex() {
    // With three rungs all claimed, the model gives 3 and this gives 2, the last one.
    return std::min(Model().achievementRewardIndex(),
                    Model().lstAchievementRewardData().Count() - 1);
}

bool GetCanReward() {
    const AchievementRewardData* rung = NextRung();
    if (!rung) return false;
    const auto group = Model().heroMode ? SectionGroup::HERO_MODE : SectionGroup::NORMAL_MODE;
    const auto& sections = Must(GameManager::inst()->GetSectionDatasByGroup(group));
    const SectionPassInfo& pass = GameManager::inst()->GetSectionPassInfo(group);
    const int index =
        sections.FindIndex([&](const SectionData* row) { return row->section == rung->section; });
    // A section before the current one counts as passed and a later one does not. Only in the
    // current section does `grade` matter: for a grade of 20, a count of 19 is not enough.
    if (index != pass.currSectionIndex) return index < pass.currSectionIndex;
    const bool countsWaves = sections[index]->sectionMode == SectionMode::CHALLENGE;
    return (countsWaves ? pass.passWaveCount : pass.passMapCount) >= rung->grade;
}

void UpdateAchievementRewardProgress() {
    if (const auto* rung = NextRung()) Model().SetAchievementRewardProgress(rung->rewardIndex());
}

int GetAchievementRewardItemCount(CurrencyType currencyType) {
    // Looks at the latest roll and takes the first drop of this currency, not a sum over several.
    const auto drop = Model().lstTotalDropData.FindOrEmpty([&](const auto& each) {
        return ItemTool::GetItemCurrencyType(each->dropItemId) == currencyType;
    });
    return drop ? drop->dropItemCount : 0;
}

}  // namespace tarnwick::AchievementRewardTool
