/*
 * Grants all that is due on the open tracks, then marks, saves, shows and announces it.
 */
#include "game/liveops/MatchTokenOnceRewardCommond.h"

#include "game/ads/AnalysticsTypes.h"
#include "game/items/ItemTool.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

bool MatchTokenOnceRewardCommond::Excute() {
    MatchTokenModel& pass = *MatchTokenModel::inst();
    // The rewards are gathered before the marking, because the marks decide what still counts as
    // unclaimed.
    const GiveItemResult result = ItemTool::GetAllDropItems(
        pass.GetUnclaimedRewards(), GAIN_MONEY_USAGE::MATCH_TOKEN_AWARD_GET,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_MATCH_TOKEN);
    pass.OnceDrawAllReward();
    pass.SaveMatchTokenInfo();
    WindowManager::Open<GetItemWindow>(result);
    pass.SendEvent(MatchTokenEvent::DRAW_MATCH_TOKEN_REWARD, true);
    return true;
}

}  // namespace tarnwick
