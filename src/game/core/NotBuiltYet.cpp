#include "game/core/NotBuiltYet.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace tarnwick {

void NotBuiltYet(std::string_view className) {
    // PENDING(Stage): if (!Stage::inst()->IsClicking()) return; in place of the next line
    if (!Input::inst()->Happened(InputEvent::Type::TOUCH_END)) return;
    Log::Info("{0} is not built yet", className);
    // PENDING(GameTool): GameTool::ShowGameTip(GameText::COMMONG_SOON(), GameTipBgStyle::Light);
}

}  // namespace tarnwick
