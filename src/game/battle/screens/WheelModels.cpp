/*
 * Loads the prize tables of both wheels into maps and looks their lists up by the wheel's number.
 */
#include "game/battle/screens/WheelModels.h"

#include "game/data/Tables.h"

namespace tarnwick {

void ChiefWheelModel::LoadChiefWheelData(std::string_view dataPath) {
    // Emptied first, or a second load would append the same rows again. Lists handed out earlier
    // do not outlive this.
    _dicWheelData = {};
    for (const ChiefWheelData& row : LoadTable<List<ChiefWheelData>>(dataPath)) {
        _dicWheelData[row.sectionId][row.wheelType].Add(row);
    }
}

const List<ChiefWheelData>* ChiefWheelModel::GetChiefWheelDatas(int sectionId,
                                                                ChiefWheelType wheelType) const {
    const auto* section = _dicWheelData.Find(sectionId);
    // A section with no rows ends the search here with null.
    return section ? section->Find(static_cast<int>(wheelType)) : nullptr;
}

void BossWheelModel::LoadBossWheelData(std::string_view dataPath) {
    _dicWheelData = LoadGrouped<BossWheelData>(dataPath, &BossWheelData::wheelType);
}

const List<BossWheelData>* BossWheelModel::GetBossWheelDatas(BossWheelType wheelType) const {
    return _dicWheelData.Find(static_cast<int>(wheelType));
}

}  // namespace tarnwick
