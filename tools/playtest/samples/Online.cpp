/*
 * Lists the contact window and another player's profile as samples, with a robot from the ranking
 * standing in for the player.
 */
#include "game/home/screens/EvaluateWindow.h"
#include "game/items/screens/PlayerInfoWindow.h"
#include "game/modes/ExpeditionRankTool.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

// The top robot of the ranking.
ExpeditionRankPlayerInfo TopRobot() {
    int selfRank = 0;
    // front() needs a list with an entry; the entry is returned by value, so it outlives the list.
    return ExpeditionRankTool::GetPlayerRankListWithRobot(nullptr, selfRank).front();
}

}  // namespace

SAMPLE_WINDOW(ContactUsWindow, 3);
SAMPLE_WINDOW(OtherPlayerInfoWindow, TopRobot());

}  // namespace tarnwick
