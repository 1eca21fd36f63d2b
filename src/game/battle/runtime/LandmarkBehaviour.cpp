/*
 * Labels the floor sign of a map on the strip from the battle model, with its number and its boss
 * or ordinary look.
 */
#include "game/battle/runtime/LandmarkBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/UILandmarkFrame.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {

REGISTER_COMPONENT(LandmarkBehaviour);

void LandmarkBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // The lists read below describe the strip, so a sign in a surprise room is left as it is.
    if (onSurpriseMap) return;
    const BattleModel& battle = *BattleModel::inst();
    const auto sign = object().FindInChildren<WorldPanel>()->uiAs<UILandmarkFrame>();
    sign->ctrlIsBoss->SetSelectedIndex(battle.lstBattleMapInfo[index].isBossMap ? 1 : 0);
    sign->SetText(std::to_string(battle.lstMapBriefData[index].showMapNumber));
}

}  // namespace tarnwick
