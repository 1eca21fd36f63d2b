/*
 * Keeps the two reward ladders, the player's place on each, and the chest key counts. The table is
 * split into ladders once at load; after that `heroMode` decides both which ladder and which saved
 * progress the methods use, so the two switch together. Progress and keys live in Prefs and are
 * read again on each call.
 */
#include "game/liveops/AchievementRewardModel.h"

#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropTool.h"
#include "game/liveops/AchievementRewardTool.h"

namespace tarnwick {

void AchievementRewardModel::LoadAchievementRewardData(std::string_view dataPath) {
    const auto rows = LoadTable<List<AchievementRewardData>>(dataPath);
    // A row joins a ladder only if its section exists and belongs to that group; other rows are
    // dropped.
    const auto ladderOf = [&](SectionGroup group) {
        return rows.Where([group](const AchievementRewardData& row) {
            const SectionData* section = GameManager::inst()->GetSectionData(row.section);
            return section && section->sectionGroup == group;
        });
    };
    _normalLadder = ladderOf(SectionGroup::NORMAL_MODE);
    _heroLadder = ladderOf(SectionGroup::HERO_MODE);
}

void AchievementRewardModel::LoadAchievementRewardInfo() {
    heroMode = GameManager::inst()->IsHeroMode();
}

const List<AchievementRewardData>& AchievementRewardModel::lstAchievementRewardData() const {
    return heroMode ? _heroLadder : _normalLadder;
}

std::string_view AchievementRewardModel::ProgressKey() const {
    return heroMode ? PrefsKey::ACHIEVEMENT_REWARD_PROGRESS_HERO
                    : PrefsKey::ACHIEVEMENT_REWARD_PROGRESS;
}

int AchievementRewardModel::achievementRewardProgress() const {
    return Prefs::GetInt(ProgressKey());
}

void AchievementRewardModel::SetAchievementRewardProgress(int rewardIndex) {
    Prefs::SetInt(ProgressKey(), rewardIndex);
}

int AchievementRewardModel::achievementRewardIndex() const {
    const int progress = achievementRewardProgress();
    // Takes the first rung above the saved one, so the rows must rise by `rewardIndex`. With rungs
    // 1010, 1020 and 2010, a progress of 1010 gives 1, while 2010 finds none and gives 3.
    const int next = lstAchievementRewardData().FindIndex(
        [progress](const AchievementRewardData& row) { return row.rewardIndex() > progress; });
    return next < 0 ? lstAchievementRewardData().Count() : next;
}

void AchievementRewardModel::GetAchievementRewardDataByDropId() {
    // This index is held to the last rung, so it is valid even when all are claimed, but the
    // ladder must not be empty.
    const int shown = AchievementRewardTool::GetAchievementRewardProgressIndex();
    lstTotalDropData = DropTool::RollDropInfos(lstAchievementRewardData()[shown].dropId);
}

// A new player has the key to one blue chest.
int AchievementRewardModel::blueKeyCount() const {
    return Prefs::GetInt(PrefsKey::BLUE_KEY_COUNT, 1);
}

void AchievementRewardModel::SetBlueKeyCount(int count) {
    Prefs::SetInt(PrefsKey::BLUE_KEY_COUNT, count);
    // Sent after the save, so that a listener that reads the count gets the new one.
    SendEvent(AchievementRewardEvent::BLUE_KEY_COUNT_CHANGE);
}

int AchievementRewardModel::purpleKeyCount() const {
    return Prefs::GetInt(PrefsKey::PURPLE_KEY_COUNT);
}

void AchievementRewardModel::SetPurpleKeyCount(int count) {
    Prefs::SetInt(PrefsKey::PURPLE_KEY_COUNT, count);
    SendEvent(AchievementRewardEvent::PURPLE_KEY_COUNT_CHANGE);
}

}  // namespace tarnwick
