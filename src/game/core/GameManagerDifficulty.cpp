// How strong the enemies are, by section, wave and run of failures.
#include <ranges>

#include "engine/core/Log.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/MapCorrectionFactor.h"
#include "game/battle/runtime/SectionDynamicCorrectionFactorData.h"
#include "game/core/GameManager.h"
#include "game/modes/ExpeditionData.h"

namespace tarnwick {
namespace {

constexpr int TEST_BATTLE_DAMAGE = 150;
constexpr int EVERY_SECTION = -1;

// The factor of the last row, in table order, that the current wave has reached.
float WaveCorrection(const Map<int, List<MapCorrectionFactor>>& table, int mapBriefId,
                     std::string_view missingError) {
    const auto* rows = table.Find(mapBriefId);
    if (!rows) {
        Log::Error(missingError, mapBriefId);
        return 1;
    }
    const int wave = BattleModel::inst()->totalEnemyWaveIndex + 1;
    for (const MapCorrectionFactor& row : *rows | std::views::reverse) {
        if (row.totalEnemyWave <= wave) return row.correctionFactor;
    }
    return 1;
}

}  // namespace

// Both corrections follow the strip that the battle is played on. Looked up again from the enter
// count, which counts this entry already, they would follow the strip of the next attempt, and
// the enemies' strength would come from maps that the player is not fighting on.
float GameManager::GetBloodMultiply() const {
    const BattleModel& battle = *BattleModel::inst();
    if (battle.battleType == BattleType::TEST_BATTLE) return 1;
    if (const auto* expedition = battle.GetExpeditionBattleData()) return expedition->hpRatio;

    const SectionData* row = GetSectionData(Section);
    if (!row) return 1;
    return row->hpRatio * WaveCorrection(dicMapHpCorrectionFactor, battle.mapBriefId,
                                         "章节血量修正系数表id {0} 不存在");
}

int GameManager::GetMonsterDamage(EnemyType enemyType) const {
    const BattleModel& battle = *BattleModel::inst();
    if (battle.battleType == BattleType::TEST_BATTLE) return TEST_BATTLE_DAMAGE;
    if (const auto* expedition = battle.GetExpeditionBattleData())
        return expedition->GetEnemyDamage(enemyType);

    const SectionData* row = GetSectionData(Section);
    if (!row) return 1;
    const float correction = WaveCorrection(dicMapAttackCorrectionFactor, battle.mapBriefId,
                                            "章节攻击修正系数表id {0} 不存在");
    return Math::TruncateToInt(row->GetSectionEnemyDamage(enemyType) * correction *
                               battle.monsterDamageDynamicCorrectionFactor);
}

float GameManager::GetSectionDynamicCorrectionFactor(SectionDynamicCorrectionFactorType type,
                                                     int section, int consecutiveFailCount) const {
    const auto* bySection = dicSectionDynamicCorrectionFactorData.Find(type);
    if (!bySection) return 1;
    const auto* rows = bySection->Find(bySection->Contains(section) ? section : EVERY_SECTION);
    if (!rows) return 1;
    for (const SectionDynamicCorrectionFactorData& row : *rows | std::views::reverse) {
        if (row.consecutiveFailCount <= consecutiveFailCount) return row.dynamicCorrectionFactor;
    }
    return 1;
}

}  // namespace tarnwick
