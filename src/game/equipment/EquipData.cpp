/*
 * Works out which attribute stands at a given place when a piece's attributes are listed by
 * weight.
 */
#include "game/equipment/EquipData.h"

namespace tarnwick {

int EquipData::GetAttrIndexByDisplayIndex(int index) const {
    const List<int> weights = {displayWeight0, displayWeight1, displayWeight2, displayWeight3};
    List<int> shown = {0};
    if (extraAttributeType1 != AttributeType::NONE) shown.Add(1);
    if (extraAttributeType2 != AttributeType::NONE) shown.Add(2);
    if (extraAttributeType3 != AttributeType::NONE) shown.Add(3);
    // With weights 1, 5, 9, 5 and no second extra, the order is 1, 3, 0, and position 3 gives -1.
    shown.Sort([&](int a, int b) { return weights[a] > weights[b]; });
    return shown.HasIndex(index) ? shown[index] : -1;
}

}  // namespace tarnwick
