/*
 * Keeps the sign-in calendar's state as one saved pair, the next day to claim and the time of the
 * last claim, from which each card's status is worked out on demand.
 */
#include "game/liveops/SignInModel.h"

#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

void SignInModel::LoadSignInData(std::string_view dataPath) {
    lstRewardData = LoadTable<List<SignInRewardData>>(dataPath);
}

void SignInModel::LoadSignInInfo() { _info = LoadSavedOrNew<SignInInfo>(PrefsKey::SIGN_IN_INFO); }

bool SignInModel::signInUnlocked() const { return Prefs::HasKey(PrefsKey::SIGN_IN_UNLOCKED); }

void SignInModel::UnlockSignIn() {
    UnlockOnce(PrefsKey::SIGN_IN_UNLOCKED, SignInEvent::UNLOCK_SIGN_IN);
}

// Cards compare with the next day to claim: after day 3 is claimed, day 4 is stored with today's
// time, so 3 gives HasDraw, 4 DrawCountDown until the date changes, and 5 NotDraw.
SignInStatus SignInModel::GetCurRewardStatus(int day) const {
    if (day != _info.day) return day < _info.day ? SignInStatus::HasDraw : SignInStatus::NotDraw;
    const bool claimedToday =
        _info.drawTime != 0 &&
        TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(_info.drawTime), Clock::Now());
    return claimedToday ? SignInStatus::DrawCountDown : SignInStatus::CanDraw;
}

// The day runs past the last row once all are claimed, so it is checked against the row count
// first.
bool SignInModel::HasDrawSignInReward() const {
    return _info.day <= lstRewardData.Count() &&
           GetCurRewardStatus(_info.day) == SignInStatus::CanDraw;
}

std::string SignInModel::GetDrawCountDownDesc() {
    const auto elapsed = static_cast<uint32_t>(Clock::Now().timeOfDay().totalSeconds());
    return TimeTool::FormatSecondToHMS(TimeTool::DAY_SECOND - elapsed);
}

void SignInModel::DrawCurRewardComplete() {
    _info = {_info.day + 1, TimeTool::GetUtcSecond()};
    SaveJson(PrefsKey::SIGN_IN_INFO, _info);
}

}  // namespace tarnwick
