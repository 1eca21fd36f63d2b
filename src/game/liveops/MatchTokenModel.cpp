/*
 * Runs the season pass on one record, matchTokenInfo, and one ladder of levels picked by the
 * season's number. Points raise the level, the level decides which rewards are due, and two lists
 * hold the levels already claimed. Closing a season pays what is due from the old record and then
 * puts a fresh one in its place. The reward table must be loaded before points, rewards or the
 * season change are touched.
 */
#include "game/liveops/MatchTokenModel.h"

#include "game/ads/AnalysticsTypes.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/data/Tables.h"
#include "game/items/ItemTool.h"

namespace tarnwick {
namespace {

using namespace MatchTokenDefine;

constexpr uint32_t SEASON_SECONDS = MatchTokenModel::MATCH_DAY * TimeTool::DAY_SECOND;

}  // namespace

void MatchTokenModel::LoadMatchTokenRewardData(std::string_view dataPath) {
    // A season is later found by its place in this list, not by the number in its rows.
    lstRewardData =
        Runs(LoadTable<List<MatchTokenRewardData>>(dataPath), &MatchTokenRewardData::season);
}

void MatchTokenModel::LoadMatchTokenInfo() {
    const auto saved = LoadSaved<MatchTokenInfo>(PrefsKey::MATCH_TOKEN_INFO);
    matchTokenInfo = saved.value_or(MatchTokenInfo{.beginTime = TimeTool::GetUtcSecond()});
    // Both are used less one as an index, so a saved 0 would give -1.
    matchTokenInfo.count = std::max(matchTokenInfo.count, 1);
    matchTokenInfo.level = std::max(matchTokenInfo.level, 1);
    // A first start is saved at once, or the season would begin anew at each launch until
    // something else saved it.
    if (!saved) SaveMatchTokenInfo();
}

void MatchTokenModel::SaveMatchTokenInfo() const {
    SaveJson(PrefsKey::MATCH_TOKEN_INFO, matchTokenInfo);
}

bool MatchTokenModel::matchTokenUnlocked() const {
    return Prefs::HasKey(PrefsKey::MATCH_TOKEN_UNLOCKED);
}

void MatchTokenModel::UnlockMatchToken() {
    UnlockOnce(PrefsKey::MATCH_TOKEN_UNLOCKED, MatchTokenEvent::UNLOCK_MATCH_TOKEN);
}

int64_t MatchTokenModel::SecondsLeft() const {
    // Signed 64-bit, so that a season that is over gives a negative number instead of wrapping
    // round.
    return int64_t{matchTokenInfo.beginTime} + SEASON_SECONDS - TimeTool::GetUtcSecond();
}

// The next season begins where this one ended, not now.
void MatchTokenModel::CheckStartNextMatch() {
    if (SecondsLeft() >= 0) return;
    // This must come before the record is replaced, since the level, the claims and the purchase
    // are read from it.
    ItemTool::GetAllDropItems(GetUnclaimedRewards(),
                              GAIN_MONEY_USAGE::MATCH_TOKEN_TIME_RESET_AUTO_AWARD,
                              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_MATCH_TOKEN_RESET);
    // Fields not named here return to their defaults, so points, claims and the purchase end with
    // the season. The subscription flag lies outside the record and carries over.
    matchTokenInfo = {.count = Math::SaturatingAdd(matchTokenInfo.count, 1),
                      .beginTime = matchTokenInfo.beginTime + SEASON_SECONDS};
    SaveMatchTokenInfo();
    SendEvent(MatchTokenEvent::ENTER_NEXT_SEASON);
}

// Each turn moves the beginning on by 14 days. At 30 days after the beginning two seasons close,
// and 12 days are left in the third.
void MatchTokenModel::CatchUpSeasons() {
    while (SecondsLeft() < 0) CheckStartNextMatch();
}

int MatchTokenModel::GetCurrentSeasonRewardIdx() const {
    // With three seasons in the table, season 4 gives 3 % 3 = 0, the first again. The lower bound
    // of 1 avoids a division by zero while the table is empty.
    return (matchTokenInfo.count - 1) % std::max(lstRewardData.Count(), 1);
}

const List<MatchTokenRewardData>& MatchTokenModel::GetMatchTokenRewardDataList() const {
    return lstRewardData[GetCurrentSeasonRewardIdx()];
}

std::string MatchTokenModel::GetMatchRemainTimeDesc() const {
    const auto seconds = static_cast<uint32_t>(std::max<int64_t>(SecondsLeft(), 0));
    return GameText::MATCH_TOKEN_REMAIN_TIME_DESC(
        TimeTool::FormatSecondToBestFit(seconds, GameText::DAY_HOUR()));
}

// Rows count from 0 and levels from 1, so the row at index level is the next level. Past the last
// row this gives 0, which leaves no points missing there.
int MatchTokenModel::PointsAt(int row) const {
    const auto& levels = GetMatchTokenRewardDataList();
    return levels.HasIndex(row) ? levels[row].exprience : 0;
}

int MatchTokenModel::GetNextMatchRemainKillCnt() const {
    return std::max(Math::Saturate(int64_t{GetNextMatchMaxKillCnt()} - matchTokenInfo.totalExp), 0);
}

void MatchTokenModel::AddMatchTokenExperience(int points) {
    if (points > 0) OnDiamondUnlock(points);
}

void MatchTokenModel::OnDiamondUnlock(int points) {
    matchTokenInfo.totalExp = Math::SaturatingAdd(matchTokenInfo.totalExp, points);
    CheckMatchLevelChange();
    SaveMatchTokenInfo();
}

void MatchTokenModel::CheckMatchLevelChange() {
    const auto& levels = GetMatchTokenRewardDataList();
    // One gain can cross several levels: with rows at 0, 100 and 250 points, 260 points take level
    // 1 straight to 3.
    for (int row = matchTokenInfo.level; levels.HasIndex(row); ++row) {
        if (matchTokenInfo.totalExp < levels[row].exprience) break;
        matchTokenInfo.level = levels[row].level;
    }
    SendEvent(MatchTokenEvent::MATCH_TOKEN_PROCESS_CHANGE);
}

void MatchTokenModel::UpdateBuyMatchToken(bool hasBuyToken) {
    matchTokenInfo.hasBuyToken = hasBuyToken;
    SaveMatchTokenInfo();
}

void MatchTokenModel::OpenMatchTokenWindow() {
    matchTokenInfo.openedMatchTokenWindow = true;
    SaveMatchTokenInfo();
}

DropList MatchTokenModel::GetUnclaimedRewards() const {
    DropList drops;
    for (const MatchTokenRewardData& row : GetMatchTokenRewardDataList()) {
        // Relies on the rows being in ascending order of level.
        if (row.level > matchTokenInfo.level) break;
        if (!IsRewardDrawed(row.level, false))
            drops.Add(DropInfo::Create(ToText(row.item1Id), row.item1Cnt));
        if (HasBuyMatchToken() && !IsRewardDrawed(row.level, true)) {
            drops.Add(DropInfo::Create(ToText(row.item2Id), row.item2Cnt));
        }
    }
    return drops;
}

bool MatchTokenModel::HasDrawableMatchTokenReward() const {
    // Compares counts only, which works because each claimed level is listed once: at level 5,
    // four claims mean one is left.
    return matchTokenInfo.normalDraws.Count() < matchTokenInfo.level ||
           (HasBuyMatchToken() && matchTokenInfo.highDraws.Count() < matchTokenInfo.level);
}

bool MatchTokenModel::IsRewardDrawed(int level, bool paid) const {
    return (paid ? matchTokenInfo.highDraws : matchTokenInfo.normalDraws).Contains(level);
}

void MatchTokenModel::DrawMatchTokenReward(int level, bool paid) {
    List<int>& claimed = paid ? matchTokenInfo.highDraws : matchTokenInfo.normalDraws;
    // Keeps the list sorted and free of duplicates: claiming 3 with 1, 2 and 5 held gives 1, 2, 3,
    // 5.
    if (!claimed.Contains(level)) claimed.insert(std::ranges::lower_bound(claimed, level), level);
    SaveMatchTokenInfo();
}

// Paid rewards claimed under a subscription that has lapsed stay claimed, or it would pay them
// again.
void MatchTokenModel::OnceDrawAllReward() {
    List<int> reached;
    for (const MatchTokenRewardData& row : GetMatchTokenRewardDataList()) {
        if (row.level <= matchTokenInfo.level) reached.Add(row.level);
    }
    matchTokenInfo.normalDraws = reached;
    if (HasBuyMatchToken()) matchTokenInfo.highDraws = reached;
}

bool MatchTokenModel::CanReceiveExtraReward() const {
    const int64_t surplus =
        int64_t{matchTokenInfo.totalExp} - GetMatchTokenRewardDataList().back().exprience;
    // With 730 points beyond the last level, 7 is capped to 5, so a sixth reward is never due.
    const int64_t earned = std::min<int64_t>(surplus / RECEIVE_EXTRA_REWARD_NEED_EXPERIENCE,
                                             EXTRA_REWARD_RECEIVE_TIMES_MAX);
    return matchTokenInfo.hasBuyToken && surplus >= 0 && earned > extraRewardReceivedTimes();
}

void MatchTokenModel::SetExtraRewardReceivedTimes(int times) {
    matchTokenInfo.extraRewardReceivedTimes = times;
    SaveMatchTokenInfo();
    SendEvent(MatchTokenEvent::EXTRA_REWARD_RECEIVED_TIMES_UPDATE);
}

}  // namespace tarnwick
