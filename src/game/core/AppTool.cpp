#include "game/core/AppTool.h"

#include "engine/system/Settings.h"
#include "engine/system/Url.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"

namespace tarnwick {

void AppTool::OpenScorePage() {
    const std::string link = Settings::GetText("STORE_URL");
    if (link.empty()) return GameTool::ShowGameTip(GameText::_("The store link is not set up."));
    Url::Open(link);
}

}  // namespace tarnwick
