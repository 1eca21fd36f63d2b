/*
 * Works out the season's reward and its end from Expedition2Model, changing nothing.
 */
#include "game/modes/Expedition2Tool.h"

#include "engine/data/DateTime.h"
#include "game/core/TimeTool.h"
#include "game/modes/Expedition2Model.h"

namespace tarnwick {

const Expedition2SeasonRewardData* Expedition2Tool::GetCurrSeasonRewardData() {
    const Expedition2Model& model = *Expedition2Model::inst();
    const Expedition2SeasonRewardData* reached = nullptr;
    for (const Expedition2SeasonRewardData& row : model.lstSeasonRewardData) {
        // The last match wins, so rows must rise by bestFloor: with rows at 5, 10 and 20, a best
        // floor of 12 gives the row for 10.
        if (row.bestFloor <= model.seasonInfo.bestFloor) reached = &row;
    }
    return reached;
}

bool Expedition2Tool::SeasonIsOver() {
    return !TimeTool::IsSameMonth(Clock::Now(), Expedition2Model::inst()->seasonInfo.startTime);
}

}  // namespace tarnwick
