#pragma once

#include <string>

#include "engine/core/List.h"

namespace tarnwick {

struct SectionData;

// The section that the start button enters, among those of the selected group.
namespace SectionChoice {

const List<const SectionData*>& Sections();
// Always one of those, whatever the save says.
int Index();
void SetIndex(int index);
const SectionData& Section();
// Of the first section that has not been passed.
int FrontIndex();
// "3.Amber Dunes"
std::string TitleOf(int index);

}  // namespace SectionChoice
}  // namespace tarnwick
