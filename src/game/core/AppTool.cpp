#include "game/core/AppTool.h"

#include <thread>

#include "engine/scene/Engine.h"
#include "engine/system/Url.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"

namespace tarnwick {

std::string AppTool::ScorePageLink() { return std::string("market://details?id=") + IDENTIFIER; }

// The opener is waited for on a thread of its own, as a browser that it starts may hold it.
void AppTool::OpenScorePage() {
    std::thread([link = ScorePageLink()] {
        if (Url::OpenAndWait(link)) return;
        Engine::Post([] {
            GameTool::ShowGameTip(
                GameText::_("No app store on this device can open the game's page."));
        });
    }).detach();
}

}  // namespace tarnwick
