/*
 * Logs the class name and shows the coming-soon tip, but only while the Stage is handling a click.
 */
#include "game/core/NotBuiltYet.h"

#include "engine/core/Log.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "widgets/Stage.h"

namespace tarnwick {

void NotBuiltYet(std::string_view className) {
    if (!Stage::inst()->IsClicking()) return;
    Log::Info("{0} is not built yet", className);
    GameTool::ShowGameTip(GameText::COMMONG_SOON());
}

}  // namespace tarnwick
