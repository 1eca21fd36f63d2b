/*
 * Keeps the level of each talent and picks the one that the next purchase raises. The tables are
 * loaded first, because LoadTalentInfo sizes and sums the saved levels by them.
 * RandomCanUpgradeTalent then proposes an index and UpgradeTalent applies it. The running total
 * also selects the price row, so it has to stay the sum of the levels of the table's talents.
 */
#include "game/items/TalentModel.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/items/TalentDefine.h"

namespace tarnwick {

namespace {

struct Candidate {
    int talentIndex;
    float weight;
};

// Picks by weight: a number up to the total is walked down the list until it falls within a
// candidate's share. With weights 1, 2 and 1, a draw of 2.5 passes the first, leaves 1.5 and takes
// the second. The list must not be empty.
int Draw(const List<Candidate>& candidates) {
    float total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;
    float drawn = Random::Range(0.f, total);
    for (const Candidate& candidate : candidates) {
        if (drawn <= candidate.weight) return candidate.talentIndex;
        drawn -= candidate.weight;
    }
    return candidates.front().talentIndex;  // rounding left something over
}

}  // namespace

void TalentModel::LoadTalentData(std::string_view dataPath) {
    lstTalentData = LoadTable<List<TalentData>>(dataPath);
}

void TalentModel::LoadTalentUpgradeData(std::string_view dataPath) {
    lstTalentUpgradeData = LoadTable<List<TalentUpgradeData>>(dataPath);
}

void TalentModel::LoadTalentInfo() {
    lstTalentInfo = LoadSavedOrNew<List<TalentInfo>>(PrefsKey::TALENT_INFO);
    while (lstTalentInfo.Count() < lstTalentData.Count()) {
        lstTalentInfo.Add(TalentInfo::CreateDefaultInfo());
    }
    // The total is a position in the upgrade table, so no save may push it outside.
    for (TalentInfo& talent : lstTalentInfo) {
        talent.talentLv = Math::Clamp(talent.talentLv, 0, TalentDefine::TALENT_LEVEL_MAX);
    }
    talentTotalLv = 0;
    // Entries beyond the table stay in the list but do not count.
    for (int index = 0; index < lstTalentData.Count(); ++index) {
        talentTotalLv += lstTalentInfo[index].talentLv;
    }
}

void TalentModel::SaveTalentInfo() const { SaveJson(PrefsKey::TALENT_INFO, lstTalentInfo); }

bool TalentModel::talentUnlocked() const { return Prefs::HasKey(PrefsKey::TALENT_UNLOCKED); }

void TalentModel::UnlockTalent() {
    if (talentUnlocked()) return;
    // The key is written before the event, so a listener that asks talentUnlocked() gets true.
    Prefs::SetInt(PrefsKey::TALENT_UNLOCKED, 1);
    SendEvent(TalentEvent::UNLOCK_TALENT);
}

int TalentModel::GetMaxTotalLv() const {
    return lstTalentData.Count() * TalentDefine::TALENT_LEVEL_MAX;
}

int TalentModel::RandomCanUpgradeTalent() const {
    if (talentTotalLv < std::ssize(TalentDefine::LST_INIT_TALENT_INDEX)) {
        // The total doubles as the position: totals 0, 1 and 2 give talents 0, 2 and 6.
        return TalentDefine::LST_INIT_TALENT_INDEX[talentTotalLv];
    }
    const int averageLv = talentTotalLv / lstTalentData.Count();
    List<Candidate> candidates;
    for (int index = 0; index < lstTalentData.Count(); ++index) {
        const int level = lstTalentInfo[index].talentLv;
        if (level >= TalentDefine::TALENT_LEVEL_MAX) continue;
        // The weight doubles for each level below the average.
        const float weight = lstTalentData[index].attributeProbability;
        // With an average of 4 and a weight of 3, level 2 gives 3 * 4 = 12 and level 5 gives 1.5.
        candidates.Add({index, std::ldexp(weight, averageLv - level)});
    }
    return Draw(candidates);
}

void TalentModel::UpgradeTalent(int talentIndex) {
    // Both numbers rise before the event, so listeners see the new level and total.
    ++lstTalentInfo[talentIndex].talentLv;
    ++talentTotalLv;
    SendEvent(TalentEvent::TALENT_INFO_UPDATE, talentIndex);
    SaveTalentInfo();
}

void TalentModel::ClearTalentInfo() {
    for (TalentInfo& talent : lstTalentInfo) talent.talentLv = 0;
    talentTotalLv = 0;
    SaveTalentInfo();
}

}  // namespace tarnwick
