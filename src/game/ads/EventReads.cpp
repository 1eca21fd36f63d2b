/*
 * Reads the player's standing, balances and expedition from the game's models at the moment of the
 * call and caches nothing. Single values are plain functions, and the groups build on them and on
 * each other: Defaults runs Standing, which runs Chapters. Groups add their keys in the order
 * written, so moving a line changes the order within the event.
 */
#include "game/ads/EventReads.h"

#include "game/ads/EventSending.h"
#include "game/core/GameManager.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/TalentModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/store/IAPCenter.h"

namespace tarnwick::analytics {
namespace {

GameManager& Game() { return *GameManager::inst(); }

int HeroChapter() { return Game().GetBestSectionId(SectionGroup::HERO_MODE); }
int HeroStage() { return Game().GetSectionPassInfo(SectionGroup::HERO_MODE).passMapCount; }

// A chapter of 0 stands for a locked mode, not for the tutorial's section.
int ChapterEnterCount(int chapter) { return chapter < 1 ? 0 : EnterCount(chapter); }

// Floors count from 0 in the model and from 1 in the event: currFloorIndex 2 gives "exp_stage" 3.
void AddGrid(EventParams& params, int floorIndex, const ExpeditionMapData& grid) {
    Add(params, {{"exp_stage", floorIndex + 1}, {"number", grid.gridNumber}});
    Add(params, {{"line", grid.gridLine}, {"type", grid.gridType}});
}

}  // namespace

int PlayerLevel() { return Game().GetPlayerLv(); }
int Energy() { return Game().GetPower(); }
int TalentLevel() { return TalentModel::inst()->talentTotalLv; }
int UnlockedHeroes() { return HeroModel::inst()->GetHeroUnlockNum(); }
int Chapter() { return Game().GetBestSectionId(SectionGroup::NORMAL_MODE); }
int Stage() { return Game().GetSectionPassInfo(SectionGroup::NORMAL_MODE).passMapCount; }
std::string EquipBrief() { return EquipModel::inst()->GetEquippedEquipLogBrief(); }

int PurchaseCount() { return IAPCenter::inst()->iapPurchaseCount(); }

float TotalPaid() { return IAPCenter::inst()->totalPayAmount(); }

std::string StoreCurrency() { return IAPCenter::inst()->GetCurrencyCode(); }

void Standing(EventParams& params) { Add(params, {{"charlevel", PlayerLevel()}, Chapters}); }

// Has "charlevel", which Progress lacks, but not the entry counts that Progress adds; the other
// four keys are the same in both.
void Defaults(EventParams& params) {
    Add(params, {Standing, {"stage", Stage()}, {"heroStage", HeroStage()}});
}

void Chapters(EventParams& params) {
    Add(params, {{"chapter", Chapter()}, {"heroChapter", HeroChapter()}});
}

// An entry count is 0 without a lookup when its chapter is below 1, so hero chapter 0 gives
// "heroEnter" 0 even if section 0 has been entered.
void Progress(EventParams& params) {
    Add(params, {{"chapter", Chapter()},
                 {"stage", Stage()},
                 {"enter", ChapterEnterCount(Chapter())},
                 {"heroChapter", HeroChapter()},
                 {"heroStage", HeroStage()},
                 {"heroEnter", ChapterEnterCount(HeroChapter())}});
}

void Balances(EventParams& params) {
    Add(params, {{"getcoin", Game().GetCoin()}, {"getgems", Game().GetDiamond()}});
}

void ExpeditionGrid(EventParams& params) {
    const ExpeditionModel& expedition = *ExpeditionModel::inst();
    const ExpeditionMapData* grid = nullptr;
    // The call sets the pointer through a reference, which is why it starts as null and passes
    // through Must before it is read.
    expedition.GetCurGridExpeditionData(grid);
    AddGrid(params, expedition.currFloorIndex, Must(grid));
}

void ExpeditionGridIfOpened(EventParams& params) {
    // Before the first opening the model is not asked for a grid; floor index 0 goes out as
    // "exp_stage" 1.
    if (ExpeditionModel::inst()->expeditionOpened()) return ExpeditionGrid(params);
    AddGrid(params, 0, {});
}

}  // namespace tarnwick::analytics
