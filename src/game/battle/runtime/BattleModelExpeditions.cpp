// Setting up the battles of both expeditions: one map between an entry and an exit, with the hero
// and the skills that the run has so far.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"

namespace tarnwick {
namespace {

using enum ExpeditionGridType;

// The position of the battle map in the strip.
constexpr int BATTLE_SLOT = 1;

// The item parameter is read as a currency type only after the item is known to be a currency,
// since the same number can mean something else on other items. An id without item data counts as
// no coin, so its drop stays among the items.
bool IsCoin(const Shared<DropInfo>& drop) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
    return item && item->itemType == ItemType::CURRENCY &&
           static_cast<CurrencyType>(item->itemParam) == CurrencyType::COIN;
}

// Runs between BeginBattle, which makes the main hero's info anew, and PrepareUnits, which leaves
// out InitSkillList in the expeditions so that the pools set here last.
void TakeSkills(BattleState& battle, const ExpeditionSkillPools& pools,
                const List<Shared<SelectSkillInfo>>& selected) {
    battle.lstPriorityBattleLv = pools.lstPriorityBattleLv;
    battle.mainHeroInfo->skillPools() = pools;
    battle.mainHeroInfo->lstSelectedBattleSkill = selected;
}

void TakeSnapshot(BattleState& battle, const ExpeditionBattleProgress& snapshot) {
    battle.currMapIndex = snapshot.currMapIndex;
    battle.waitSelectSkillTimes = snapshot.waitSelectSkillTimes;
    battle.dicSkillEffectTriggeredTimes = snapshot.dicSkillEffectTriggeredTimes;
    // An expedition strip has one battle map, so a single saved index serves both the count within
    // the map and the count over the strip.
    battle.currEnemyWaveIndex = battle.totalEnemyWaveIndex = snapshot.currEnemyWaveIndex;
    // The snapshot holds the time that had passed since the last wave, not a clock reading. With 4
    // seconds saved, the last wave is put 4 seconds before now and the wait for the next one goes
    // on from there.
    battle.lastCreateEnemysTime = Time::Now() - snapshot.currEnemyWaveTime;
    battle.canDropCoin = snapshot.canDropCoin;
    // These two lists take the place of what InitDropInfos would build. Rolling again would give
    // the resumed battle other drops.
    battle.lstEnemyOutputCoefficient = snapshot.lstEnemyOutputCoefficient;
    battle.lstWaveDropInfo = snapshot.lstWaveDropInfo;
}

}  // namespace

// Appends to the strip, so the three strip lists must be empty on entry. A fight gets an entry,
// the battle map and an exit, which puts the battle map at BATTLE_SLOT. A surprise chest gets no
// strip maps at all, so callers must check sectionMode before they index that slot.
void BattleModel::SetUpExpeditionStrip(ExpeditionGridType type, const ExpeditionBattleData& row,
                                       const ExpeditionGridInfo& drawn, const char* entryGroup) {
    sectionMode = ExpeditionTool::GetGridSectionMode(type);
    enemyCanEvolve = type == ELITE_ENEMY || type == CHALLENGE_MODE_ELITE_ENEMY;
    // Set before the branches: the chest room avoids this map set, and AddPlainMap takes the entry
    // and the exit from it.
    battleMapDataSectionId = drawn.battleMapDataSection;
    if (sectionMode == SectionMode::SURPRISE_CHEST) {
        InitSurpriseChestMapInfo();
    } else {
        const int waveCount = ExpeditionTool::GetGridWaveCount(type, row);
        const auto slot = NewSlot(drawn.battleMapDataGroup, waveCount, row.enemyWaveInterval);
        const BattleMapData& map =
            ShippedMap(battleMapDataSectionId, drawn.battleMapDataGroup, drawn.battleMapDataIndex);
        // Waves kept from an earlier attempt are used as they are; otherwise they are drawn now.
        BattleMapInfo info = drawn.lstEnemyGroupIndex ? BattleMapInfo{*drawn.lstEnemyGroupIndex}
                                                      : DrawWaves(map, slot);
        // The grid type decides here, over whatever boss DrawWaves found, so that kept and newly
        // drawn waves give the same flag.
        info.isBossMap = type == BOSS_ENEMY || type == FINAL_BOSS;
        AddPlainMap(entryGroup);
        AddMap(slot, map, info);
        AddPlainMap(MapGroup::EXIT);
    }
    LayOutStrip();
}

// Coins fall as coins, not as items.
void BattleModel::RollExpeditionDrops(int dropId) {
    // Needs a finished strip, because InitDropInfos spreads the items over its waves. For example,
    // 30 coins, 20 coins and one gem make canDropCoin 50 and leave the gem alone to be given to a
    // wave.
    DropList drops = DropTool::RollDropInfos(dropId, 1, true);
    canDropCoin = 0;
    for (const auto& coins : drops.Where(IsCoin)) canDropCoin += coins->dropItemCount;
    // Without this the coins would be paid twice, once as coins and once as items.
    drops.RemoveIf(IsCoin);
    InitDropInfos(drops);
}

void BattleModel::EnterExpedition() {
    ExpeditionModel& run = *ExpeditionModel::inst();
    const int line = run.lstSelectGridIndex.Count();
    const int column = run.nextGridColumnIndex;
    const ExpeditionData& row = run.lstExpeditionData[run.currFloorIndex][line][column];
    const ExpeditionMapData& grid = run.lstExpeditionMapData[run.currMapFloorIndex()][line][column];
    ExpeditionGridInfo& drawn = run.lstExpeditionGridInfo[line][column];

    // Resets the battle state, so whatever is carried over from the run has to be copied in after
    // this call.
    BeginBattle(BattleType::EXPEDITION_BATTLE, run.lstHeroOrder.front(),
                BattleDefine::EXPEDITION_BATTLE_LEVEL_DATA_ID);
    SetUpExpeditionStrip(grid.gridType, row, drawn, MapGroup::ENTRY);
    const bool fights = sectionMode != SectionMode::SURPRISE_CHEST;
    // A chest has no strip, so there is no slot to read the waves from.
    if (fights && !drawn.lstEnemyGroupIndex) {
        // A later attempt at this grid goes on with the same waves.
        drawn.lstEnemyGroupIndex = lstBattleMapInfo[BATTLE_SLOT].lstEnemyGroupIndex;
        run.SaveExpeditionGridInfo();
    }
    if (fights) canDropEnergy = grid.dropEnergy;
    // A snapshot brings its own drops and skill picks. Without one, a pick waits only until the
    // run has passed its first battle grid.
    if (const auto snapshot = run.expeditionBattleProgress()) {
        TakeSnapshot(*this, *snapshot);
    } else {
        waitSelectSkillTimes = run.passedBattleGrid ? 0 : 1;
        if (fights) RollExpeditionDrops(row.dropId);
    }

    usedExpeditionBattleTime = usedExpeditionBattleTimeBeforeEnter = run.usedExpeditionBattleTime;
    currBattleLv = run.currLv;
    currBattleExperience = run.currExperience;
    leftReviveTimes = run.leftReviveTimes;
    leftFreeReviveTimes = run.leftFreeReviveTimes;
    // Health is kept for each hero of the run, while the energy and the reductions of health
    // belong to the run as a whole.
    mainHeroInfo->currHpRatio = run.dicHeroInfo.At(mainHeroInfo->heroId)->hpRatio;
    mainHeroInfo->currEnergyRatio = run.currEnergyRatio;
    mainHeroInfo->lstReduceHpRatio = run.lstReduceHpRatio;
    TakeSkills(*this, run, run.lstSelectedSkill);
    PrepareUnits();
}

// Gives null outside the expeditions. The result points into the run's own data, so it should not
// be kept beyond the run.
const ExpeditionBattleData* BattleModel::GetExpeditionBattleData() const {
    if (battleType == BattleType::EXPEDITION_BATTLE) {
        const ExpeditionModel& run = *ExpeditionModel::inst();
        // Once the battle is won the team stands on its grid, and the screen still asks.
        const bool movedOn = run.nextGridColumnIndex == ExpeditionRun::NO_GRID;
        const int line = run.lstSelectGridIndex.Count() - (movedOn ? 1 : 0);
        const int column = movedOn ? run.lstSelectGridIndex.back() : run.nextGridColumnIndex;
        return &run.lstExpeditionData[run.currFloorIndex][line][column];
    }
    if (battleType != BattleType::EXPEDITION2_BATTLE) return nullptr;
    const Expedition2Model& run = *Expedition2Model::inst();
    return &run.lstMapData[run.battleProgressInfo->floorIndex];
}

// Shared by the entry into the run and the step to the next floor, so it sets only what belongs to
// the floor and leaves the hero, level and takings to its callers.
void BattleModel::SetUpExpedition2Floor() {
    const Expedition2Model& run = *Expedition2Model::inst();
    const int floorIndex = run.battleProgressInfo->floorIndex;
    const Expedition2MapData& floor = run.lstMapData[floorIndex];
    SetUpExpeditionStrip(floor.mapType, floor, *run.currFloorMapInfo,
                         floorIndex > 0 ? MapGroup::NEXT_FLOOR_ENTRY : MapGroup::ENTRY);
    // What follows writes to the battle slot and spreads drops over waves, and a chest floor has
    // neither.
    if (sectionMode == SectionMode::SURPRISE_CHEST) return;

    lstMapBriefData[BATTLE_SLOT].showMapNumber = floor.floor;
    if (Random::Value() <= floor.npcProbability) {
        lstBattleMapInfo[BATTLE_SLOT].npcType = floor.npcType;
    }
    canDropEnergy = floor.dropEnergy;
    RollExpeditionDrops(floor.dropId);
}

void BattleModel::EnterExpedition2(bool continuesRun) {
    const Expedition2Model& run = *Expedition2Model::inst();
    const Expedition2BattleProgressInfo& progress = *run.battleProgressInfo;
    // Heroes fall in their order, so the count of the dead is the index of the one who fights now:
    // with two dead it is lstHeroOrder[2]. At least one must still be alive.
    BeginBattle(BattleType::EXPEDITION2_BATTLE, progress.lstHeroOrder[progress.deadHeroCount],
                BattleDefine::EXPEDITION2_BATTLE_LEVEL_DATA_ID);
    enterNotCompleteBattle = continuesRun;
    SetUpExpedition2Floor();

    waitSelectSkillTimes = progress.floorIndex == 0 ? 1 : 0;
    currBattleLv = progress.currLv;
    currBattleExperience = progress.currExperience;
    leftReviveTimes = progress.leftReviveTimes;
    leftFreeReviveTimes = progress.leftFreeReviveTimes;
    getedCoin = progress.getedCoin;
    getedDiamond = progress.getedDiamond;
    lstDropedInfo = progress.lstDropedInfo;
    mainHeroInfo->currHpRatio = progress.currHpRatio;
    mainHeroInfo->currEnergyRatio = progress.currEnergyRatio;
    mainHeroInfo->lstReduceHpRatio = progress.lstReduceHpRatio;
    // The pools come from the record of the run's start, the picked skills from its progress.
    TakeSkills(*this, *run.battleInitInfo, progress.lstSelectedSkill);
    PrepareUnits();
}

// Goes on without BeginBattle, so that hero, level, skills and takings carry over. The strip lists
// must be cleared first: AddMap appends, and BATTLE_SLOT would otherwise still name the old
// floor's map.
void BattleModel::EnterExpedition2NextFloor() {
    lstMapBriefData.clear();
    lstBattleMapData.clear();
    lstBattleMapInfo.clear();
    dicSurpriseBattleMapData.clear();
    dicSurpriseMapPosZ.clear();
    SetUpExpedition2Floor();

    currMapIndex = 0;
    // An index of -1 stands for no wave yet, so the first wave of the new floor becomes 0.
    currEnemyWaveIndex = totalEnemyWaveIndex = -1;
    lastCreateEnemysTime = 0;
    playerIdleRunBlend = 0;
    isPlayerMoving = false;
    playerMoveDirection = Vec3(0);
}

}  // namespace tarnwick
