// The steps that rewrite the season pass.

#include <algorithm>

#include "game/data/migration/DataVersionUpdates.h"
#include "game/data/migration/Rewrite.h"

namespace tarnwick {
namespace {

constexpr const char* PASS_KEY = "MatchTokeInfo";
constexpr const char* DRAW_RECORD_KEY = "MatchTokeDrawRecord";

struct MatchTokenInfo_ForUpdate11 {
    int count = 0;
    int level = 0;
    uint32_t beginTime = 0;
    int killCnt = 0;
    bool hasBuyToken = false;
    bool isSubscription = false;
    DateTime subscriptionEndTime;
    JSON_FIELDS(count, level, beginTime, killCnt, hasBuyToken, isSubscription, subscriptionEndTime)
};

struct MatchTokenInfo_ForUpdate13 : MatchTokenInfo_ForUpdate11 {
    bool freeChangeLv1Skill = false;

    // Visits the inherited fields and then its own, so both sets are read and written as one flat
    // record. Leaving out the base call would drop the inherited fields from the saved pass.
    template <class V>
    void Fields(V& visit) {
        MatchTokenInfo_ForUpdate11::Fields(visit);
        visit("freeChangeLv1Skill", freeChangeLv1Skill);
    }
};

// Reads the layout before it too, which only lacks the draws.
struct MatchTokenInfo_ForUpdate19 {
    int count = 1;
    int level = 1;
    uint32_t beginTime = 0;
    int killCnt = 0;
    List<int> normalDraws;
    List<int> highDraws;
    bool hasBuyToken = false;
    bool isSubscription = false;
    DateTime subscriptionEndTime;
    bool freeChangeLv1Skill = false;
    bool openedMatchTokenWindow = false;
    JSON_FIELDS(count, level, beginTime, killCnt, normalDraws, highDraws, hasBuyToken,
                isSubscription, subscriptionEndTime, freeChangeLv1Skill, openedMatchTokenWindow)
};

struct MatchTokenDrawRecord_ForUpdate19 {
    bool hasDrawNormal = false;
    bool hasDrawHigh = false;
    JSON_FIELDS(hasDrawNormal, hasDrawHigh)
};

// Reads the layout before it too, whose kill count is taken out first.
struct MatchTokenInfo_ForUpdate26 {
    int count = 0;
    int level = 0;
    uint32_t beginTime = 0;
    int totalExp = 0;
    // Optional, so an absent list can be told from an empty one.
    std::optional<List<int>> normalDraws;
    std::optional<List<int>> highDraws;
    int extraRewardReceivedTimes = 0;
    bool hasBuyToken = false;
    bool freeChangeLv1Skill = false;
    bool openedMatchTokenWindow = false;
    JSON_FIELDS(count, level, beginTime, totalExp, normalDraws, highDraws, extraRewardReceivedTimes,
                hasBuyToken, freeChangeLv1Skill, openedMatchTokenWindow)
};

// What each level of the pass cost in total, in kills before and in experience after.
constexpr int LAST_LEVEL = 29;

// The first three totals are irregular; from level 3 on they follow the formula, which gives 600
// for level 3 and 8400 for level 29.
int64_t KillsAt(int level) {
    constexpr int FIRST_LEVELS[] = {0, 150, 350};
    return level < std::ssize(FIRST_LEVELS) ? FIRST_LEVELS[level] : 300 * (level - 1);
}

// The last level breaks the pattern with 1500 in place of 1450, so it costs 100 where the others
// cost 50.
int64_t ExpAt(int level) { return level == LAST_LEVEL ? 1500 : 50 * level; }

// Finds the level that the kills fall in and carries over the same share of it, rounding down.
// With 420 kills the level is 2, which starts at 350 and ends at 600, so the result is 100 + 70 *
// 50 / 250 = 114.
int64_t ExactExpOf(int kills) {
    constexpr int KILLS_PER_EXTRA_EXP = 3;
    // Past the last level the rate is flat: 8700 kills give 1500 + 300 / 3 = 1600. Returning here
    // also bounds the search below, which can then stop at level 28 at the latest.
    if (kills >= KillsAt(LAST_LEVEL)) {
        return ExpAt(LAST_LEVEL) + (kills - KillsAt(LAST_LEVEL)) / KILLS_PER_EXTRA_EXP;
    }
    // A count exactly on a threshold stays in the level below and is scaled to its full cost: 150
    // kills give 50 either way.
    int level = 0;
    while (KillsAt(level + 1) < kills) ++level;
    return ExpAt(level) + (kills - KillsAt(level)) * (ExpAt(level + 1) - ExpAt(level)) /
                              (KillsAt(level + 1) - KillsAt(level));
}

int KillCountToExp(int kills) {
    constexpr int EXP_STEP = 5;
    // Dividing before multiplying rounds down to a multiple of 5, so 114 becomes 110.
    return static_cast<int>(ExactExpOf(kills) / EXP_STEP * EXP_STEP);
}

}  // namespace

// Leaves hasBuyToken as it is, so a pass that was bought outright remains bought.
void DataVersionUpdate11::EndPassSubscription() {
    Rewrite<MatchTokenInfo_ForUpdate11>(PASS_KEY, [](auto& pass) {
        pass.isSubscription = false;
        pass.subscriptionEndTime = DateTime::MinValue();
    });
}

void DataVersionUpdate13::Update() {
    Rewrite<MatchTokenInfo_ForUpdate13>(
        PASS_KEY, [](auto& pass) { pass.freeChangeLv1Skill = pass.hasBuyToken; });
}

void DataVersionUpdate19::Update() {
    auto pass = LoadSaved<MatchTokenInfo_ForUpdate19>(PASS_KEY);
    // Without a readable pass there is nowhere to put the draws, and the draw record stays
    // untouched.
    if (!pass) return;
    // The separate record is the only source of the draws, so anything already in these lists is
    // discarded. With no such record both lists end up empty.
    pass->normalDraws = pass->highDraws = {};
    using DrawRecord = Map<int, MatchTokenDrawRecord_ForUpdate19>;
    for (const auto& [level, drawn] : LoadSavedOrNew<DrawRecord>(DRAW_RECORD_KEY)) {
        if (drawn.hasDrawNormal) pass->normalDraws.Add(level);
        if (drawn.hasDrawHigh) pass->highDraws.Add(level);
    }
    // Sorting puts the levels in ascending order, whatever order the map yields them in.
    pass->normalDraws.Sort();
    pass->highDraws.Sort();
    Prefs::DeleteKey(DRAW_RECORD_KEY);
    SaveJson(PASS_KEY, *pass);
}

void DataVersionUpdate26::Update() {
    Rewrite<Json>(PASS_KEY, [](Json& json) {
        // Taken from the raw JSON because the new record has no field for it. The pointer leads
        // into json, so json may be replaced only after the kills are converted.
        const Json* kills = json.Find("killCnt");
        auto pass = FromJson<MatchTokenInfo_ForUpdate26>(json);
        pass.totalExp = KillCountToExp(kills ? kills->AsInt() : 0);
        pass.extraRewardReceivedTimes = 0;
        // Replaces the whole object, which drops the fields that the new record does not name,
        // such as killCnt and the subscription.
        json = ToJson(pass);
    });

    constexpr int NORMAL_GROUP = 1;
    // Resets a choice that was saved, without creating one for players who never made it.
    if (Prefs::HasKey("SelectSectionGroup")) Prefs::SetInt("SelectSectionGroup", NORMAL_GROUP);
}

}  // namespace tarnwick
