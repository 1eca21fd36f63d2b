// The steps that rewrite, or go by, how far the player has come.

#include <array>

#include "game/data/migration/DataVersionUpdates.h"
#include "game/data/migration/Rewrite.h"

namespace tarnwick {
namespace {

// These names are keys in the saved pass records, so they must keep their text.
constexpr const char* NORMAL_MODE = "NORMAL_MODE";
constexpr const char* HERO_MODE = "HERO_MODE";

struct SectionPassInfo_ForUpdate3 {
    int currSectionIndex = 0;
    int passMapCount = 0;
    JSON_FIELDS(currSectionIndex, passMapCount)
};

// Reads the layout before it too, which only lacks the last two.
struct SectionInfo_ForUpdate16 {
    int enterCount = 0;
    int consecutiveFailCount = 0;
    int successCount = 0;
    int passStage = 0;
    JSON_FIELDS(enterCount, consecutiveFailCount, successCount, passStage)
};

struct QuestInfo_ForUpdate28 {
    int questId = 0;
    int hasQuestConditionValue = 0;
    int questState = 0;
    int bestSection = 0;
    JSON_FIELDS(questId, hasQuestConditionValue, questState, bestSection)
};

using PassRecords = Map<std::string, SectionPassInfo_ForUpdate3>;

// A missing record gives an empty map, so callers have to allow for a mode that is not in it.
PassRecords LoadPassRecords() { return LoadSavedOrNew<PassRecords>("SectionPassInfo"); }

// The number, from 1, of the normal section that the player is working on.
std::optional<int> CurrentNormalSection() {
    const PassRecords records = LoadPassRecords();
    const SectionPassInfo_ForUpdate3* normal = records.Find(NORMAL_MODE);
    // Each caller picks its own fallback: 0 where no section should count as reached, 1 where the
    // first one should.
    if (!normal) return std::nullopt;
    return Math::SaturatingAdd(normal->currSectionIndex, 1);
}

// Uses the old progress as an index from 0 to 29: 7 gives 2020. Anything outside the table,
// negative values included, gives the last id, 6010.
int AchievementRewardId(int oldProgress) {
    constexpr std::array REWARD_IDS = {1010, 1010, 1020, 1020, 1030, 2010, 2010, 2020, 2020, 2030,
                                       3002, 3002, 3006, 3006, 3010, 4010, 4020, 4030, 4030, 4040,
                                       5010, 5020, 5030, 5030, 5040, 6002, 6004, 6008, 6008, 6010};
    const bool listed = oldProgress >= 0 && oldProgress < std::ssize(REWARD_IDS);
    return listed ? REWARD_IDS[oldProgress] : REWARD_IDS.back();
}

// Removes the key as it reads it, so a second call no longer finds the value. Any HasKey test must
// come first.
int TakeInt(std::string_view key) {
    const int value = Prefs::GetInt(key);
    Prefs::DeleteKey(key);
    return value;
}

// Turns a number counted from 1 into an index counted from 0: 4 becomes 3, and 0 becomes -1.
int TakeNumberAsIndex(std::string_view key) { return Math::SaturatingAdd(TakeInt(key), -1); }

void MoveSectionProgress() {
    // The old key marks a save that still needs the move; without it the existing records are
    // kept.
    if (!Prefs::HasKey("正在进行的章节")) return;
    PassRecords records = LoadPassRecords();
    for (const char* group : {"NEWBIE_GUIDE", NORMAL_MODE, HERO_MODE}) {
        if (!records.Contains(group)) records.Set(group, {});
    }
    // Replaces the normal record whether it was loaded or just created above.
    records.Set(NORMAL_MODE, {TakeNumberAsIndex("正在进行的章节"), TakeInt("最高闯过数")});
    SaveJson("SectionPassInfo", records);
}

using Sections = Map<int, SectionInfo_ForUpdate16>;

// The save has no direct mark of a win, so this infers one from the pass records or from the entry
// and failure counts, depending on the kind of section.
bool WasWon(int id, const Sections& sections, const PassRecords& records) {
    constexpr int TUTORIAL = 0;
    constexpr int FIRST_NORMAL = 1;
    constexpr int FIRST_HERO = 2001;
    constexpr int FIRST_ACTIVITY = 3001;
    constexpr int LAST_ACTIVITY = 3004;
    const auto passedIn = [&](const char* group, int first) {
        // Sections before the current one count as won. With a normal index of 3, ids 1, 2 and 3
        // pass, and id 4, still being played, does not.
        return id >= first && id - first < records.Get(group).currSectionIndex;
    };

    // Having entered the first normal section is taken as proof that the tutorial is done.
    if (id == TUTORIAL) return sections.Get(FIRST_NORMAL).enterCount > 0;
    if (passedIn(NORMAL_MODE, FIRST_NORMAL) || passedIn(HERO_MODE, FIRST_HERO)) return true;
    const SectionInfo_ForUpdate16& section = sections.At(id);
    // Fewer failures in a row than entries means that some entry did not belong to the current
    // losing streak: 5 entries with 4 failures count as won, 5 with 5 do not.
    return id >= FIRST_ACTIVITY && id <= LAST_ACTIVITY &&
           section.consecutiveFailCount < section.enterCount;
}

void UnlockUnlessDecided(std::string_view key) {
    // A key that exists is kept even if it holds 0.
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
}

}  // namespace

void DataVersionUpdate3::Update() {
    DropBattleResume::Update();
    // Old progress and new reward id share one key, so this must not run twice: progress 2 becomes
    // 1020, and a second pass would turn that into 6010.
    Prefs::SetInt("AchievementRewardProgress",
                  AchievementRewardId(Prefs::GetInt("AchievementRewardProgress")));
    MoveSectionProgress();
    if (Prefs::HasKey("SelectSection")) {
        Prefs::SetInt("SelectSectionIndex", TakeNumberAsIndex("SelectSection"));
    }
}

void DataVersionUpdate16::Update() {
    std::optional<Sections> sections = LoadSaved<Sections>("SectionInfo");
    if (!sections) return;
    const PassRecords records = LoadPassRecords();
    for (auto& [id, section] : *sections) {
        // WasWon reads the map while it is being changed, but only its entry and failure counts,
        // which this loop never writes. The order of the sections therefore has no effect.
        section.successCount = WasWon(id, *sections, records) ? 1 : 0;
        section.passStage = 0;
    }
    SaveJson("SectionInfo", *sections);
}

// Edits the parsed JSON in place of a typed record, so the other fields are kept. The best floor
// starts out as the floor already passed.
void DataVersionUpdate24::Update() {
    ReadSavedText("ExpeditionRecord", [](const std::string& text) {
        Json record = Json::Parse(text);
        record.Set("passedBestFloor", record.At("passedFloor").AsInt());
        Prefs::SetString("ExpeditionRecord", record.DumpIndented());
    });
}

void DataVersionUpdate25::Update() {
    constexpr int BAR_SECTION = 2;
    constexpr int PET_SECTION = 5;
    constexpr int SIGN_IN_LEVEL = 5;
    // With no normal record the section is 0, so neither of the section tests below can pass.
    const int section = CurrentNormalSection().value_or(0);
    // These five open for anyone who reaches this step, whatever their progress.
    for (const char* key : {"DailyGiftUnlocked", "HeroSelectUnlocked", "TalentUnlocked",
                            "MatchTokenUnlocked", "TimeRewardUnlocked"}) {
        UnlockUnlessDecided(key);
    }
    // Section numbers count from 1, so a saved index of 1 is already section 2 and opens the bar.
    if (section >= BAR_SECTION) UnlockUnlessDecided("BarUnlocked");
    if (section >= PET_SECTION) UnlockUnlessDecided("PetFunctionUnlocked");
    if (Prefs::GetInt("PlayerLv", 1) >= SIGN_IN_LEVEL) UnlockUnlessDecided("SignInUnlocked");
}

void DataVersionUpdate27::Update() {
    // Only a save with a rank has taken part before, and it is placed in season 1.
    if (Prefs::HasKey("ExpeditionRankId")) Prefs::SetInt("ExpeditionSeasonId", 1);
    Rewrite<Json>("ExpeditionInfo", [](Json& run) {
        // This record keeps its lists as JSON texts.
        run.Set("lstLastSetHeroOrder", "[]");
        run.Set("leftReviveTimes", 0);
        run.Set("leftFreeReviveTimes", 0);
    });
}

void DataVersionUpdate28::Update() {
    // Falls back to 1, not 0, so a quest has at least the first section as its best.
    const int section = CurrentNormalSection().value_or(1);
    Rewrite<Map<int, QuestInfo_ForUpdate28>>("QuestInfo", [&](auto& quests) {
        // Quests kept no section of their own before, so they share the player's current one.
        for (auto& [id, quest] : quests) quest.bestSection = section;
    });
    Prefs::DeleteKey("TexasHoldemPokerFirstTime");
}

void DataVersionUpdate29::Update() {
    constexpr int ADVANCED_SECTION = 5;
    // A player without a normal record counts as section 0 and is left out of the trial.
    if (CurrentNormalSection().value_or(0) < ADVANCED_SECTION) return;
    Prefs::SetInt("VantrellGiftTestNewPlayer", 0);
    const std::optional<DateTime> opened = LoadSavedDate("HeroGiftWindowLastOpenTime_4305");
    // The second flag is set only if the window was last opened no more than a day ago; a missing
    // date leaves it unset.
    if (opened && Clock::Now() - *opened <= TimeSpan::FromDays(1)) {
        Prefs::SetInt("VantrellGiftChangeUnlockSection", 1);
    }
}

}  // namespace tarnwick
