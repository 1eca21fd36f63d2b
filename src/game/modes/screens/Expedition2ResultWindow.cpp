/*
 * Feeds a finished run's numbers into the shared result window: the constructor packs them into a
 * BattleResult for the base class, and the overrides tell the base what to count and reveal. The
 * tally and the percentage take the floor total from the same map list, so they agree.
 */
#include "game/modes/screens/Expedition2ResultWindow.h"

#include "game/data/GameText.h"
#include "game/modes/Expedition2Model.h"

namespace tarnwick {
namespace {

// Of the banner's controller "ctrlCount": the medal counts floors.
constexpr int FLOORS_PAGE = 1;

int FloorCount() { return Expedition2Model::inst()->lstMapData.Count(); }

BattleResult RunResult(int passFloorCount, bool success, bool newRecord, DropList drops) {
    BattleResult result;
    result.passMapCount = passFloorCount;
    result.success = success;
    result.newRecord = newRecord;
    result.lstResultDropInfo = std::move(drops);
    return result;
}

}  // namespace

Expedition2ResultWindow::Expedition2ResultWindow(int passFloorCount, bool success, bool newRecord,
                                                 DropList lstResultDropInfo)
    : ResultWindowBase(
          RunResult(passFloorCount, success, newRecord, std::move(lstResultDropInfo))) {}

// With 30 floors, 7 passed give 23.33, cut to 23. An empty map list gives 0, as there is nothing
// to divide by.
int Expedition2ResultWindow::PercentOfFloors(int passFloorCount) {
    if (FloorCount() == 0) return 0;
    return Math::TruncateToInt(static_cast<float>(passFloorCount) /
                               static_cast<float>(FloorCount()) * 100);
}

ResultWindowBase::Tally Expedition2ResultWindow::tally() const {
    return {banner().txtGrade, _battleResult.passMapCount, FloorCount()};
}

// The medal comes in with the count; a run names no chapter.
void Expedition2ResultWindow::RevealCounter() {
    ScaleIn(banner().imgStageLevel);
    ScaleIn(banner().txtGrade);
}

void Expedition2ResultWindow::InitView() {
    // The base goes first, so that the page and texts set below are the ones that stay in the
    // banner.
    ResultWindowBase::InitView();
    banner().ctrlCount->SetSelectedIndex(FLOORS_PAGE);
    banner().txtSection->SetText("");
    banner().txtRank->SetText(
        Format(GameText::RESULT_RANK(), PercentOfFloors(_battleResult.passMapCount)));
}

}  // namespace tarnwick
