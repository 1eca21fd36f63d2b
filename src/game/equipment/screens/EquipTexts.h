#pragma once

#include <string>

#include "engine/core/List.h"

namespace tarnwick {

class TextField;
struct EquipData;
struct EquipInfo;

// How the equipment windows word a piece. Extra attributes count from 1 to 3.
namespace EquipTexts {

// Both in the colour of the quality.
void ShowNameAndQuality(const EquipInfo& piece, TextField& name, TextField& quality);

// The base attribute at the piece's level; `withGain` adds what the next level brings.
std::string BaseAttribute(const EquipInfo& piece, bool withGain);
std::string ExtraAttribute(const EquipData& data, int number);
// One that the piece lacks, with the quality that merges will bring it at; empty if none does.
std::string LockedAttribute(const EquipData& data, int number);

// What a merge has changed.
std::string LevelCapChange(const EquipInfo& before, const EquipInfo& after);
std::string BaseAttributeChange(const EquipInfo& before, const EquipInfo& after);
List<std::string> NewExtraAttributes(const EquipData& before, const EquipData& after);

}  // namespace EquipTexts
}  // namespace tarnwick
