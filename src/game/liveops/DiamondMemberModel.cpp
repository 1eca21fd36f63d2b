/*
 * Records a membership purchase and which of its shares have been taken. Buying starts a new clock
 * with every share open, GetReward marks one, and HasReward compares the first open share with the
 * time since the purchase. Both changes are saved as one record before their event goes out.
 */
#include "game/liveops/DiamondMemberModel.h"

#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

using DiamondMemberDefine::DIAMOND_MEMBER_DAY_COUNT;

struct SavedMembership {
    bool isBought = false;
    std::optional<DateTime> lastBoughtTime;
    List<bool> lstRewarded;
    JSON_FIELDS(isBought, lastBoughtTime, lstRewarded)
};

void CheckMembership(const SavedMembership& saved) {
    // A bought membership without its time would otherwise count from a default date.
    if (saved.isBought && !saved.lastBoughtTime) Fail("the time of the purchase is missing");
}

}  // namespace

void DiamondMemberModel::LoadDiamondMemberInfo() {
    const auto saved = LoadSaved<SavedMembership>(PrefsKey::DIAMOND_MEMBER_INFO, CheckMembership)
                           .value_or(SavedMembership());
    isBought = saved.isBought;
    lastBoughtTime = saved.lastBoughtTime.value_or(DateTime());
    // A shorter saved list is filled up with open shares. A longer one is kept as it is, and
    // GetedAllReward disregards the excess.
    lstRewarded = saved.lstRewarded;
    while (lstRewarded.Count() < DIAMOND_MEMBER_DAY_COUNT) lstRewarded.Add(false);
}

void DiamondMemberModel::SaveDiamondMemberInfo() const {
    Json saved = ToJson(SavedMembership{isBought, lastBoughtTime, lstRewarded});
    // An unbought membership has no real purchase time, so the field is left out and loads as
    // empty.
    if (!isBought) saved.Remove("lastBoughtTime");
    SaveJson(PrefsKey::DIAMOND_MEMBER_INFO, saved);
}

void DiamondMemberModel::BuyDiamondMemberSuccess() {
    isBought = true;
    lastBoughtTime = Clock::Now();
    lstRewarded.assign(DIAMOND_MEMBER_DAY_COUNT, false);
    SaveDiamondMemberInfo();
    SendEvent(DiamondMemberEvent::BUY_DIAMOND_MEMBER_SUCCESS);
}

void DiamondMemberModel::GetReward(int index) {
    lstRewarded[index] = true;
    SaveDiamondMemberInfo();
    SendEvent(DiamondMemberEvent::GET_REWARD, index);
}

// Shares open one day apart, the first at once: with shares 0 and 1 taken, index 2 needs 2 * 86400
// = 172800 seconds. GetedAllReward has to be asked first, because a list with no open share gives
// -1, a threshold that any elapsed time would pass.
bool DiamondMemberModel::HasReward() const {
    return isBought && !GetedAllReward() &&
           GetElapsedSeconds() >= lstRewarded.IndexOf(false) * int64_t{TimeTool::DAY_SECOND};
}

bool DiamondMemberModel::GetedAllReward() const {
    const int firstOpen = lstRewarded.IndexOf(false);
    return firstOpen < 0 || firstOpen >= DIAMOND_MEMBER_DAY_COUNT;
}

int64_t DiamondMemberModel::GetElapsedSeconds() const {
    if (!isBought) return 0;
    return static_cast<int64_t>(std::max((Clock::Now() - lastBoughtTime).totalSeconds(), 0.0));
}

}  // namespace tarnwick
