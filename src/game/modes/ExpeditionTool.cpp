/*
 * Holds the rules that turn a grid type into play: which window or battle it opens, which section
 * mode it uses and how many waves it fights. Most of them rest on IsEnemyGrid, which tests a range
 * of the enum. SelectNextGridHandle reads the chosen grid from the model and starts it, while
 * CheckSavedMap tests a stored grid against the same type and wave rules.
 */
#include "game/modes/ExpeditionTool.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionEventWindows.h"
#include "game/modes/screens/ExpeditionStopWindows.h"
#include "game/ui/WindowManager.h"

namespace tarnwick::ExpeditionTool {
namespace {

using enum ExpeditionGridType;

// The order matters: windows are closed before the load window opens, or it would be closed with
// them.
void EnterGridBattle() {
    GameManager::inst()->Section = BattleDefine::NO_SECTION;
    BattleModel::inst()->EnterExpedition();
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
    WindowManager::CloseAllWindow();
    WindowManager::Open<EnterBattleLoadWindow>();
    Message::Send(MsgType::ENTER_BATTLE);
}

}  // namespace

void SelectNextGridHandle() {
    const ExpeditionModel& model = *ExpeditionModel::inst();
    const auto& lines = model.lstExpeditionMapData[model.currMapFloorIndex()];
    const auto type = lines[model.lstSelectGridIndex.Count()][model.nextGridColumnIndex].gridType;
    // A surprise chest is no enemy grid, yet its room is played as a battle.
    if (IsEnemyGrid(type) || type == SURPRISE_CHEST) return EnterGridBattle();
    switch (type) {
        case ADD_HP: return void(WindowManager::Open<ExpeditionRestoreHpWindow>());
        case ANGEL: return void(WindowManager::Open<ExpeditionAngelWindow>());
        case DEVIL: return void(WindowManager::Open<ExpeditionDevilWindow>());
        case REVIVE_ANGEL: return void(WindowManager::Open<ExpeditionReviveWindow>());
        case FORGING: return void(WindowManager::Open<ExpeditionForgingWindow>());
        default: Log::Error("未处理的格子类型：{0}", type);
    }
}

// Relies on the enum's order: a new enemy type has to stand between NORMAL_ENEMY and FINAL_BOSS to
// count as a fight.
bool IsEnemyGrid(ExpeditionGridType type) { return type >= NORMAL_ENEMY && type <= FINAL_BOSS; }

SectionMode GetGridSectionMode(ExpeditionGridType type) {
    switch (type) {
        case CHALLENGE_MODE_NORMAL_ENEMY:
        case CHALLENGE_MODE_ELITE_ENEMY: return SectionMode::CHALLENGE;
        case LIMIT_TIME_SURVIVE:
        case LIMIT_TIME_SURVIVE_ELITE: return SectionMode::TIME_LIMIT_SURVIVE;
        case SURPRISE_CHEST: return SectionMode::SURPRISE_CHEST;
        default: return IsEnemyGrid(type) ? SectionMode::NORMAL : SectionMode::NONE;
    }
}

// With enemyWave 3, a challenge grid fights 3 waves; any other type gives 1, whatever the row
// holds.
int GetGridWaveCount(ExpeditionGridType type, const ExpeditionBattleData& row) {
    return GetGridSectionMode(type) == SectionMode::CHALLENGE ? row.enemyWave : 1;
}

bool HasAliveHero() {
    return ExpeditionModel::inst()->dicHeroInfo.Values().Any([](const auto& hero) {
        return hero->isAlive && HeroModel::inst()->IsHeroUnlocked(hero->heroId);
    });
}

DateTime GetCanResetTime() {
    const ExpeditionModel& model = *ExpeditionModel::inst();
    // Taking the date drops the time of day. If the wait were 2 days, a reset at 15:00 on the 1st
    // would allow the next from 00:00 on the 3rd.
    return model.lastResetTime().date().AddDays(
        model.resetTimes() == 0 ? ExpeditionDefine::EXPEDITION_RESET_DAYS_FIRST_TIME
                                : ExpeditionDefine::EXPEDITION_RESET_DAYS);
}

void CheckSavedMap(const ExpeditionGridInfo& grid, ExpeditionGridType type,
                   const ExpeditionBattleData& row) {
    const bool fights = IsEnemyGrid(type);
    // An empty section name means that no map was stored, which is fine for a grid without a
    // fight.
    if (grid.battleMapDataSection.empty()) {
        if (fights) Fail("a battle grid has no map");
        return;
    }
    GameManager& game = *GameManager::inst();
    const auto* groups = game.dicBattleMapDataName.Find(grid.battleMapDataSection);
    const auto* maps = groups ? groups->Find(grid.battleMapDataGroup) : nullptr;
    if (!maps || !maps->HasIndex(grid.battleMapDataIndex)) {
        Fail("a grid names a map that does not exist");
    }
    // No list at all means that the groups are not picked yet; an empty list is a different case
    // and fails for a fight.
    if (!grid.lstEnemyGroupIndex) return;
    // Tested apart from the wave count, because a row with 0 waves would let an empty list through
    // the comparison below.
    if (fights && grid.lstEnemyGroupIndex->empty()) Fail("a battle grid has no enemy group");
    // Each wave fights the group at its place in the list.
    if (fights && grid.lstEnemyGroupIndex->Count() < GetGridWaveCount(type, row)) {
        Fail("a battle grid has fewer enemy groups than waves");
    }
    const BattleMapData* map = game.GetBattleMapData(
        grid.battleMapDataSection, grid.battleMapDataGroup, grid.battleMapDataIndex);
    if (!map) return;
    for (const int group : *grid.lstEnemyGroupIndex) {
        if (!map->lstEnemyData.HasIndex(group))
            Fail("a grid names an enemy group that its map lacks");
    }
}

}  // namespace tarnwick::ExpeditionTool
