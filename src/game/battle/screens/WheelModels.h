#pragma once

#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Map.h"
#include "game/battle/screens/BossWheelData.h"
#include "game/battle/screens/ChiefWheelData.h"

namespace tarnwick {

enum class ChiefWheelType { WHEEL_ENTER = 1, WHEEL_PASS = 2 };
enum class BossWheelType { WHEEL_NORMAL = 1, WHEEL_AD = 2 };

// The chief's prizes, by section and by wheel, in the order of the table.
class ChiefWheelModel : public Global<ChiefWheelModel> {
public:
    void LoadChiefWheelData(std::string_view dataPath);
    // The model's own list; null when the section or the wheel has none.
    const List<ChiefWheelData>* GetChiefWheelDatas(int sectionId, ChiefWheelType wheelType) const;

private:
    Map<int, Map<int, List<ChiefWheelData>>> _dicWheelData;
};

// The prizes of the wheel that follows a boss, by wheel, in the order of the table.
class BossWheelModel : public Global<BossWheelModel> {
public:
    void LoadBossWheelData(std::string_view dataPath);
    // The model's own list; null when the wheel has none.
    const List<BossWheelData>* GetBossWheelDatas(BossWheelType wheelType) const;

private:
    Map<int, List<BossWheelData>> _dicWheelData;
};

}  // namespace tarnwick
