/*
 * Shows the member subscription window for one goods group, the supreme one.
 */
#include "game/liveops/screens/MemberSubscriptionFrames.h"
#include "game/store/goods/GoodsData.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

SAMPLE_WINDOW(MemberSubscriptionWindow, GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION);

}  // namespace tarnwick
