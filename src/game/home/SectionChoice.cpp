/*
 * Reads and writes the player's choice of section through the game manager, which keeps one saved
 * index for hero mode and another for the other groups. Section and Index look up that state on
 * each call, so a change of group takes effect at once.
 */
#include "game/home/SectionChoice.h"

#include "engine/core/Format.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"

namespace tarnwick::SectionChoice {

const List<const SectionData*>& Sections() {
    const auto game = GameManager::inst();
    return Must(game->GetSectionDatasByGroup(game->selectSectionGroup()));
}

int Index() {
    const auto game = GameManager::inst();
    const int saved =
        game->IsHeroMode() ? game->selectSectionIndexHeroMode() : game->selectSectionIndex();
    // In a group of 10 sections, a saved 12 gives 9.
    return std::clamp(saved, 0, Sections().Count() - 1);
}

void SetIndex(int index) {
    const auto game = GameManager::inst();
    if (game->IsHeroMode()) {
        game->SetSelectSectionIndexHeroMode(index);
    } else {
        game->SetSelectSectionIndex(index);
    }
}

const SectionData& Section() { return *Sections()[Index()]; }

int FrontIndex() {
    const auto game = GameManager::inst();
    return game->GetSectionPassInfo(game->selectSectionGroup()).currSectionIndex;
}

std::string TitleOf(int index) {
    return Format("{0}.{1}", index + 1, Sections()[index]->sectionName_t());
}

}  // namespace tarnwick::SectionChoice
