#include "game/battle/runtime/WavePlan.h"

#include "engine/core/Random.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

// An enemy with a shorter interval comes only once.
constexpr float LEAST_CREATE_INTERVAL = 0.00001f;

// One place of the wave, and the enemies that appear there one after another.
struct Entry {
    const BattleMapEnemyData* place;
    // Before it evolves.
    const EnemyData* row;
    // For each of those enemies, the items that it carries.
    List<DropList> slots;
};

const EnemyData& RowOf(int enemyId) { return GameManager::inst()->dicEnemyData.At(enemyId); }
bool IsBoss(const EnemyData& row) { return row.enemyType == EnemyType::BOSS; }

int CountAppearances(const EnemyData& row) {
    if (!BattleModel::inst()->IsSurvival() || row.createInterval <= LEAST_CREATE_INTERVAL) return 1;
    return Math::TruncateToInt(BattleTool::GetCurrMapLimitTime() / row.createInterval);
}

// Where enemies evolve the strongest come first, since it is the first that do.
List<Entry> ListEntries(const List<BattleMapEnemyData>& group) {
    List<Entry> entries;
    for (const BattleMapEnemyData& place : group) {
        const EnemyData& row = RowOf(place.enemyId);
        entries.Add({&place, &row, List<DropList>(CountAppearances(row))});
    }
    if (BattleModel::inst()->enemyCanEvolve) {
        entries.Sort([](const Entry& a, const Entry& b) { return a.row->hp > b.row->hp; });
    }
    return entries;
}

// The entries that bring any enemy.
List<Entry*> Appearing(List<Entry>& entries, bool onlyBosses) {
    List<Entry*> found;
    for (Entry& entry : entries) {
        if (!entry.slots.empty() && (!onlyBosses || IsBoss(*entry.row))) found.Add(&entry);
    }
    return found;
}

float ShareOfEach(float amount, const List<Entry*>& entries) {
    int count = 0;
    for (const Entry* entry : entries) count += entry->slots.Count();
    return count == 0 ? 0 : amount / static_cast<float>(count);
}

void DealItems(const DropList& drops, const List<Entry*>& carriers) {
    if (carriers.empty()) return;
    for (const auto& drop : drops) {
        List<DropList>& slots = Random::Pick(carriers)->slots;
        slots[Random::Range(0, slots.Count())].Add(drop);
    }
}

// Its own if it is a boss, and that of the bosses among all that its death will bring.
float BossHpOfLine(const EnemyData& row) {
    const float own = IsBoss(row) ? WavePlan::FullHp(row) : 0;
    if (row.dieEffectType != EnemyDieEffectType::CREATE_ENEMY) return own;
    return own + static_cast<float>(row.dieEffectValue3) * BossHpOfLine(RowOf(row.dieEffectValue1));
}

const EnemyData& Evolved(const EnemyData& row) {
    const EnemyData* evolved = GameManager::inst()->dicEnemyData.Find(row.evolveEnemyId);
    return evolved ? *evolved : row;
}

}  // namespace

float WavePlan::FullHp(const EnemyData& row) {
    const float hp = GameManager::inst()->GetBloodMultiply() * static_cast<float>(row.hp);
    return IsBoss(row) ? hp * BattleModel::inst()->bossHpDynamicCorrectionFactor : hp;
}

WavePlan WavePlan::Draw(int mapIndex, int enemyWaveIndex) {
    const BattleModel& battle = *BattleModel::inst();
    const PlacedMap map = PlacedMap::OfStrip(mapIndex);
    const int group = battle.lstBattleMapInfo[mapIndex].lstEnemyGroupIndex[enemyWaveIndex];
    List<Entry> entries = ListEntries(map.data->lstEnemyData[group]);

    // Bosses carry all the coins and items of their wave; the energy is spread over everyone.
    WavePlan plan;
    plan.hasBoss = !Appearing(entries, true).empty();
    const List<Entry*> carriers = Appearing(entries, plan.hasBoss);
    DealItems(battle.lstWaveDropInfo[battle.totalEnemyWaveIndex], carriers);
    const float share = battle.lstEnemyOutputCoefficient[battle.totalEnemyWaveIndex];
    const float coin = ShareOfEach(share * static_cast<float>(battle.canDropCoin), carriers);
    const float energy =
        ShareOfEach(share * static_cast<float>(battle.canDropEnergy), Appearing(entries, false));

    int evolving = battle.enemyCanEvolve
                       ? BattleManager::GetEvolveEnemyCount(battle.currMapBrief().battleMapGroup)
                       : 0;
    for (const auto& [place, ownRow, slots] : entries) {
        const EnemyData& row = evolving-- > 0 ? Evolved(*ownRow) : *ownRow;
        if (IsBoss(row) && !slots.empty()) plan.bossHp += BossHpOfLine(row);
        const Vec3 position = map.CellCenter(place->gridColumn, place->gridLine) +
                              Vec3(place->posXOffset, 0, place->posZOffset);
        for (int turn = 0; turn < slots.Count(); ++turn) {
            plan.members.Add({{.enemyId = row.id,
                               .enemyColorIndex = place->enemyColor,
                               .createPos = position,
                               .dropCoin = !plan.hasBoss || IsBoss(row) ? coin : 0,
                               .dropEnergy = energy,
                               .lstDropItems = slots[turn],
                               .createDelay = row.createInterval * static_cast<float>(turn)},
                              FullHp(row)});
        }
    }
    return plan;
}

}  // namespace tarnwick
