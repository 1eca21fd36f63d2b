/*
 * Lists the windows that offer a choice during a battle, plus GoHomeWindow, as samples that can be
 * opened by themselves.
 */
#include "game/battle/screens/BattleAngelWindow.h"
#include "game/battle/screens/BattleDevilWindow.h"
#include "game/battle/screens/BattleForgingWindow.h"
#include "game/battle/screens/BattleLuckyStarWindow.h"
#include "game/battle/screens/BattleMultipleHeroSelectHeroWindow.h"
#include "game/battle/screens/BattleSelect5SkillWindow.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/battle/screens/GoHomeWindow.h"
#include "playtest/SampleWindows.h"

// These need a running battle.
namespace tarnwick {

// Only this window is told what opened it; the rest here take no arguments, so what they show
// cannot be set from this list.
SAMPLE_WINDOW(BattleSelectSkillWindow, OpenSelectSkillSource::UPGRADE);
SAMPLE_WINDOW(BattleSelect5SkillWindow);
SAMPLE_WINDOW(BattleAngelWindow);
SAMPLE_WINDOW(BattleDevilWindow);
SAMPLE_WINDOW(BattleLuckyStarWindow);
SAMPLE_WINDOW(BattleForgingWindow);
SAMPLE_WINDOW(BattleMultipleHeroSelectHeroWindow);
SAMPLE_WINDOW(GoHomeWindow);

}  // namespace tarnwick
