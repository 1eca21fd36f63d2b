#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/HeroSuperSkillTachieWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

// Only in a battle.
SAMPLE_WINDOW(HeroSuperSkillTachieWindow, BattleModel::inst()->mainHeroInfo);

}  // namespace tarnwick
