// The two records from which an interrupted section battle goes on: what was drawn at its start,
// and how far the player has come.
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"

namespace tarnwick {
namespace {

// These two keys stand outside the Visit functions because they are optional when read, while the
// others are looked up as required.
constexpr std::string_view DURATION = "duration";
constexpr std::string_view ASSISTANTS = "assistantHeroJsonData";

// Each record lists its keys once, for these two. Lists and maps are `Nested`: a JSON document
// inside a text.
struct Writer {
    void Plain(std::string_view key, const auto& value) { json.Set(key, ToJson(value)); }
    void Nested(std::string_view key, const auto& value) { json.Set(key, JsonTool::ToJson(value)); }

    Json json;
};

// Mirrors Writer call for call. A Nested value is text that has to be parsed a second time, so a
// key must stay Nested or Plain on both sides.
struct Reader {
    void Plain(std::string_view key, auto& value) { ReadJson(json.At(key), value); }
    void Nested(std::string_view key, auto& value) {
        ReadJson(Json::Parse(json.At(key).AsText()), value);
    }

    Json json;
};

// One template serves both directions: with a Writer it reads from a const battle, with a Reader
// it fills the battle. The two therefore cannot drift apart, but a changed key no longer matches
// records already saved. The maps come separately because the battle itself holds only pointers to
// them.
void VisitStart(auto& record, auto& battle, auto& maps) {
    record.Nested("lstBattleMapData", maps);
    record.Nested("lstBattleMapInfo", battle.lstBattleMapInfo);
    record.Nested("lstEnemyOutputCoefficient", battle.lstEnemyOutputCoefficient);
    record.Plain("canDropCoin", battle.canDropCoin);
    record.Plain("canDropEnergy", battle.canDropEnergy);
    record.Nested("lstWaveDropInfo", battle.lstWaveDropInfo);
    record.Plain("mainHeroPriorityUpgradeSkillGroup", battle.mainHeroPriorityUpgradeSkillGroup);
    record.Nested("dicSkillEffectTriggeredTimes", battle.dicSkillEffectTriggeredTimes);
    record.Nested("lstPriorityBattleLv", battle.lstPriorityBattleLv);
    record.Plain("battleMapDataSectionId", battle.battleMapDataSectionId);
}

// Split from VisitProgress so that SaveBattleProgressInfo can renew the revives alone.
void VisitRevives(auto& record, auto& battle) {
    record.Plain("leftReviveTimes", battle.leftReviveTimes);
    record.Plain("leftFreeReviveTimes", battle.leftFreeReviveTimes);
}

void VisitProgress(auto& record, auto& battle) {
    // The main hero must exist before a read. BeginSection makes it, and also sets its hero id,
    // which this record does not hold.
    BattleHeroInfo& hero = *battle.mainHeroInfo;
    record.Plain("currMapIndex", battle.currMapIndex);
    record.Plain("currBattleLv", battle.currBattleLv);
    record.Plain("currBattleExperience", battle.currBattleExperience);
    record.Plain("currHpRatio", hero.currHpRatio);
    record.Plain("currEnergyRatio", hero.currEnergyRatio);
    // The wave within the map is not saved; TryResume derives it from the current map's slot.
    record.Plain("totalEnemyWaveIndex", battle.totalEnemyWaveIndex);
    record.Nested("lstSelectedBattleSkill", hero.lstSelectedBattleSkill);
    record.Nested("lstReduceHpRatio", hero.lstReduceHpRatio);
    record.Plain("getedCoin", battle.getedCoin);
    // The key differs from the field name and has to stay as it is for saved records to be read.
    record.Plain("enemyDropCoin", battle.getedEnemyDropCoin);
    record.Plain("getedDiamond", battle.getedDiamond);
    record.Nested("lstDropedInfo", battle.lstDropedInfo);
    record.Plain("selectedAssistantHero", battle.selectedAssistantHero);
    record.Plain("waitSelectSkillTimes", battle.waitSelectSkillTimes);
    VisitRevives(record, battle);
}

void VisitAssistant(auto& record, BattleHeroInfo& hero) {
    record.Plain("heroId", hero.heroId);
    record.Nested("lstSelectedBattleSkill", hero.lstSelectedBattleSkill);
    record.Plain("currHpRatio", hero.currHpRatio);
    record.Plain("currEnergyRatio", hero.currEnergyRatio);
}

Json WholeProgress(const BattleModel& battle) {
    Writer record;
    VisitProgress(record, battle);
    // Written from the running total but read into gamePreBattleDuration, so one shared visit for
    // both directions would not do.
    record.Plain(DURATION, battle.gameDuration());
    Json assistants;
    for (const auto& hero : battle.lstAssistantHeroInfo) {
        Writer assistant;
        VisitAssistant(assistant, *hero);
        assistants.Add(assistant.json);
    }
    // Without assistants the value is still null and the key is left out, which
    // ReadBattleProgressInfo takes as none.
    if (!assistants.IsNull()) record.json.Set(ASSISTANTS, assistants);
    return record.json;
}

// A failure ends the reading. TryResume catches it and gives false, and EnterSection then draws a
// fresh battle, whose BeginBattle resets the state that was read halfway.
void Require(bool fits, std::string_view what) {
    if (!fits) Fail("wrong {0}", what);
}

// The entries are shared pointers, and a null among them would otherwise be noticed only when the
// battle uses it.
bool HasNoGaps(const auto& records) { return !records.Contains(nullptr); }

void CheckMap(const BattleMapData& map, const BattleMapInfo& info, int waveCount) {
    const MapSize size = map.size();
    Require(map.lstMapGridCanThrough.Count() == size.columns, "walk grid");
    for (const List<bool>& column : map.lstMapGridCanThrough) {
        Require(column.Count() == size.lines, "walk grid");
    }
    // A map with enemies needs one index for each wave of its slot: three waves, three indices. A
    // map without enemy data is excused from the count, but then an index of any value fails the
    // next check.
    Require(map.lstEnemyData.empty() || info.lstEnemyGroupIndex.Count() == waveCount, "waves");
    for (const int wave : info.lstEnemyGroupIndex) Require(map.lstEnemyData.HasIndex(wave), "wave");
}

}  // namespace

// Both records are needed, so a start record without any progress does not count as a battle to
// resume.
bool BattleModel::HasResumeRecords() {
    return Prefs::HasKey(PrefsKey::BATTLE_INIT_INFO) &&
           Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO);
}

void BattleModel::DeleteResumeRecords() {
    Prefs::DeleteKey(PrefsKey::BATTLE_INIT_INFO);
    Prefs::DeleteKey(PrefsKey::BATTLE_PROGRESS_INFO);
}

void BattleModel::SaveBattleInitInfo() const {
    List<BattleMapData> maps;
    // The maps are saved whole rather than by index, so the battle resumes on the very maps it
    // began with.
    for (const BattleMapData* map : lstBattleMapData) maps.Add(*map);
    Writer record;
    VisitStart(record, *this, maps);
    SaveJson(PrefsKey::BATTLE_INIT_INFO, record.json);
}

void BattleModel::ReadBattleInitInfo() {
    Reader record{Json::Parse(Prefs::GetString(PrefsKey::BATTLE_INIT_INFO))};
    lstBattleMapData.clear();
    VisitStart(record, *this, _ownMaps);
    // Addresses are taken only after _ownMaps has been filled. Adding to that list later could
    // move its maps and leave these pointers dangling.
    for (const BattleMapData& map : _ownMaps) lstBattleMapData.Add(&map);

    const int mapCount = lstMapBriefData.Count();
    // Equal counts come first, because the loop below uses one index for all three lists. The
    // slots come from the BeginSection call in TryResume.
    Require(_ownMaps.Count() == mapCount && lstBattleMapInfo.Count() == mapCount, "map count");
    for (int index = 0; index < mapCount; ++index) {
        CheckMap(_ownMaps[index], lstBattleMapInfo[index], lstMapBriefData[index].enemyWave);
    }
    // Waves are counted over the whole strip, and both lists are indexed by that count.
    Require(lstEnemyOutputCoefficient.Count() == StripWaveCount(), "wave count");
    Require(lstWaveDropInfo.Count() == StripWaveCount(), "wave count");
    for (const DropList& drops : lstWaveDropInfo) Require(HasNoGaps(drops), "drops");
    // One entry is needed for each level below battleLvMax; a longer list does no harm.
    Require(lstPriorityBattleLv.Count() >= battleLvMax, "level count");
    Require(GameManager::inst()->dicBattleMapSectionData.Contains(battleMapDataSectionId),
            "map set");
}

void BattleModel::SaveBattleProgressInfo(BattleSaveProgressType type) const {
    if (battleType != BattleType::SECTION_BATTLE) return;
    if (type == BattleSaveProgressType::ALL || type == BattleSaveProgressType::NONE) {
        return SaveJson(PrefsKey::BATTLE_PROGRESS_INFO, WholeProgress(*this));
    }
    // The other types patch the saved record and leave the rest as the last whole save had it.
    // After a kill the player goes back to that point, but the revives spent since then stay
    // spent.
    ReadSavedText(PrefsKey::BATTLE_PROGRESS_INFO, [&](const std::string& text) {
        Writer record{Json::Parse(text)};
        if (type == BattleSaveProgressType::DURATION) {
            record.Plain(DURATION, gameDuration());
        } else {
            VisitRevives(record, *this);
        }
        SaveJson(PrefsKey::BATTLE_PROGRESS_INFO, record.json);
    });
}

void BattleModel::ReadBattleProgressInfo() {
    Reader record{Json::Parse(Prefs::GetString(PrefsKey::BATTLE_PROGRESS_INFO))};
    VisitProgress(record, *this);
    const Json* duration = record.json.Find(DURATION);
    // A record without a duration counts from 0 instead of being refused.
    gamePreBattleDuration = duration ? duration->AsFloat() : 0;
    if (const Json* assistants = record.json.Find(ASSISTANTS)) {
        for (const Json& item : assistants->items()) {
            Reader assistant{item};
            VisitAssistant(assistant,
                           *lstAssistantHeroInfo.emplace_back(MakeShared<BattleHeroInfo>()));
        }
    }

    // TryResume indexes the slots with this value right after the read.
    Require(lstMapBriefData.HasIndex(currMapIndex), "current map");
    // -1 means that no wave has come yet. A strip of ten waves allows -1 to 9.
    Require(totalEnemyWaveIndex >= -1 && totalEnemyWaveIndex < StripWaveCount(), "current wave");
    Require(currBattleLv >= 1 && currBattleLv <= battleLvMax, "battle level");
    Require(HasNoGaps(lstDropedInfo), "drops");
    for (const auto& hero : AllHeroes()) {
        // An unknown hero is refused here, inside the reach of TryResume's catch. Left until
        // PrepareHero, it would fail after the choice to resume had been made.
        Require(HeroModel::inst()->GetHeroData(hero->heroId), "hero");
        Require(HasNoGaps(hero->lstSelectedBattleSkill), "skills");
    }
}

}  // namespace tarnwick
