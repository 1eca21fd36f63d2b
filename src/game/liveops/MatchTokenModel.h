#pragma once

#include "game/core/ModelBase.h"
#include "game/items/DropInfo.h"
#include "game/liveops/MatchTokenDefine.h"

namespace tarnwick {

// One level of a season, with its free reward (1) and its paid reward (2).
struct MatchTokenRewardData {
    int season = 0;
    int level = 0;
    // The season's points that reach it.
    int exprience = 0;
    int item1Id = 0;
    int item1Cnt = 0;
    int item2Id = 0;
    int item2Cnt = 0;
    // Diamonds for each missing point.
    float unlockDiamond = 0;
    JSON_FIELDS(season, level, exprience, item1Id, item1Cnt, item2Id, item2Cnt, unlockDiamond)
};

// The present season.
struct MatchTokenInfo {
    // Its number.
    int count = 1;
    int level = 1;
    // In device-clock seconds.
    uint32_t beginTime = 0;
    int totalExp = 0;
    // The levels whose free and paid rewards are claimed, ascending and each once.
    List<int> normalDraws;
    List<int> highDraws;
    int extraRewardReceivedTimes = 0;
    bool hasBuyToken = false;
    // Only saves of older versions have it.
    bool freeChangeLv1Skill = false;
    bool openedMatchTokenWindow = false;
    JSON_FIELDS(count, level, beginTime, totalExp, normalDraws, highDraws, extraRewardReceivedTimes,
                hasBuyToken, freeChangeLv1Skill, openedMatchTokenWindow)
};

// The season pass: a ladder of levels with a free and a paid track, begun anew every two weeks.
class MatchTokenModel : public ModelBase, public Global<MatchTokenModel> {
public:
    static constexpr int MATCH_DAY = 14;

    void LoadMatchTokenRewardData(std::string_view dataPath);
    void LoadMatchTokenInfo();
    void SaveMatchTokenInfo() const;

    bool matchTokenUnlocked() const;
    void UnlockMatchToken();

    // Closes one season if it is over, and grants what was left unclaimed. Needs every model
    // loaded.
    void CheckStartNextMatch();
    // Closes every season that is over, so that what comes next lands in the season of today.
    void CatchUpSeasons();
    int GetCurrentSeasonRewardIdx() const;
    const List<MatchTokenRewardData>& GetMatchTokenRewardDataList() const;
    int GetMatchTokenCount() const { return matchTokenInfo.count; }
    uint32_t GetMatchBeginTime() const { return matchTokenInfo.beginTime; }
    std::string GetMatchRemainTimeDesc() const;

    int GetMatchTokenLevel() const { return matchTokenInfo.level; }
    int GetMatchTokenLevelMax() const { return GetMatchTokenRewardDataList().back().level; }
    // Points: those held, those that reach this level and the next, and those still missing.
    int GetMatchCurKillCnt() const { return matchTokenInfo.totalExp; }
    int GetCurMatchMaxKillCnt() const { return PointsAt(matchTokenInfo.level - 1); }
    int GetNextMatchMaxKillCnt() const { return PointsAt(matchTokenInfo.level); }
    int GetNextMatchRemainKillCnt() const;
    void AddMatchTokenExperience(int points);
    void OnDiamondUnlock(int points);
    void CheckMatchLevelChange();

    bool HasBuyMatchToken() const {
        return matchTokenInfo.hasBuyToken || matchTokenSubscriptionValid;
    }
    void UpdateBuyMatchToken(bool hasBuyToken);
    void UpdateSubscribeMatchToken(bool valid) { matchTokenSubscriptionValid = valid; }
    bool FreeChangeLvSkill() const { return matchTokenInfo.freeChangeLv1Skill; }
    bool OpenedMatchTokenWindow() const { return matchTokenInfo.openedMatchTokenWindow; }
    void OpenMatchTokenWindow();

    // All that has been reached and not claimed, on the tracks that are open.
    DropList GetUnclaimedRewards() const;
    bool HasDrawableMatchTokenReward() const;
    bool IsRewardDrawed(int level, bool paid) const;
    // These two only mark, and the second does not save.
    void DrawMatchTokenReward(int level, bool paid);
    void OnceDrawAllReward();

    // For points beyond the last level. A subscription alone does not earn them.
    bool CanReceiveExtraReward() const;
    int extraRewardReceivedTimes() const { return matchTokenInfo.extraRewardReceivedTimes; }
    void SetExtraRewardReceivedTimes(int times);

    // The seasons, which take turns.
    List<List<MatchTokenRewardData>> lstRewardData;
    MatchTokenInfo matchTokenInfo;
    // As the store last reported; never saved.
    bool matchTokenSubscriptionValid = false;
    // Set by the last window that offered the paid track.
    OpenBuyMatchTokenType openType{};
    bool autoRewardWhenBuySuccess = false;

private:
    int PointsAt(int row) const;
    int64_t SecondsLeft() const;
};

}  // namespace tarnwick
