#include "game/core/AppTool.h"

#include <thread>

#include "engine/scene/Engine.h"
#include "engine/system/Url.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"

namespace tarnwick {

std::string AppTool::ScorePageLink() { return std::string("market://details?id=") + IDENTIFIER; }

void AppTool::OpenScorePage() {
    OpenLink(ScorePageLink(),
             [] { return GameText::_("No app store on this device can open the game's page."); });
}

// The opener is waited for on a thread of its own, as a program that it starts may hold it.
void AppTool::OpenLink(std::string link, std::function<std::string()> failureTip) {
    std::thread([link = std::move(link), failureTip = std::move(failureTip)] {
        if (Url::OpenAndWait(link)) return;
        Engine::Post([failureTip] { GameTool::ShowGameTip(failureTip()); });
    }).detach();
}

}  // namespace tarnwick
