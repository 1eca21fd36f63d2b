#include "game/battle/runtime/BattleTool.h"

#include "engine/physics/Collider.h"
#include "game/battle/hero/BuffData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/data/GameConfig.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/modes/ExpeditionData.h"

namespace tarnwick {
namespace {

// The first wave weighs this much, and each later one a step more.
constexpr int FIRST_WAVE_WEIGHT = 50;
// In degrees. An angle that has been through a quaternion is not exact.
constexpr float RIGHT_ANGLE_TOLERANCE = 0.01f;

// The order of a battle's results.
enum class ResultRank { EXPERIENCE, DIAMOND, COIN, CURRENCY, EQUIP, MATERIAL, OTHER, UNKNOWN };

ResultRank RankOf(const std::string& itemId) {
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    if (!item) return ResultRank::UNKNOWN;
    if (item->itemType == ItemType::EQUIP) return ResultRank::EQUIP;
    if (item->itemType == ItemType::MATERIAL) return ResultRank::MATERIAL;
    if (item->itemType != ItemType::CURRENCY) return ResultRank::OTHER;
    switch (static_cast<CurrencyType>(item->itemParam)) {
        case CurrencyType::EXPERIENCE: return ResultRank::EXPERIENCE;
        case CurrencyType::DIAMOND: return ResultRank::DIAMOND;
        case CurrencyType::COIN: return ResultRank::COIN;
        default: return ResultRank::CURRENCY;
    }
}

bool IsTurnedSideways(const SceneObject& object) {
    return std::abs(Math::Repeat(object.localEulerAngles().y, 180) - 90) < RIGHT_ANGLE_TOLERANCE;
}

}  // namespace

// A section pays its one amount of experience however far the battle went, lost or won; what
// grows with the distance are the coins and the drops gathered on the way.
int BattleTool::GetBattleEndExp() {
    if (BattleModel::inst()->battleType == BattleType::EXPEDITION_BATTLE) return 0;
    const SectionData* row = GameManager::inst()->GetSectionData(GameManager::inst()->Section);
    return row ? row->dropExperience : 0;
}

DropList BattleTool::GetResultDropInfo() {
    const BattleModel& battle = *BattleModel::inst();
    DropList drops = battle.lstDropedInfo;
    const auto addCurrency = [&](CurrencyType currency, int count) {
        if (count > 0)
            drops.Add(
                DropInfo::Create(ItemModel::GetCurrencyItemIdByCount(currency, count), count));
    };
    // The diamond and coin bags are what the battle gathered, the wheels' prizes included: the
    // same diamonds the wheel showed come back here, paid once. The player-level bonus is not in
    // this list; the level-up window shows it.
    addCurrency(CurrencyType::DIAMOND, battle.getedDiamond);
    addCurrency(CurrencyType::COIN, Math::RoundToInt(battle.getedCoin));
    if (const int experience = GetBattleEndExp(); experience > 0)
        drops.Add(DropInfo::Create(ItemDefine::EXP_ITEM_ID, experience));

    drops.Sort([](const Shared<DropInfo>& a, const Shared<DropInfo>& b) {
        return std::pair(RankOf(a->dropItemId), a->dropItemId) <
               std::pair(RankOf(b->dropItemId), b->dropItemId);
    });
    return drops;
}

float BattleTool::GetEnemyOutputCoefficient(int createEnemyTimes, int totalCreateEnemyTimes) {
    const int weight = FIRST_WAVE_WEIGHT + createEnemyTimes - 1;
    const int lastWeight = FIRST_WAVE_WEIGHT + totalCreateEnemyTimes - 1;
    const int total = (FIRST_WAVE_WEIGHT + lastWeight) * totalCreateEnemyTimes / 2;
    return static_cast<float>(weight) / static_cast<float>(total);
}

Vec3 BattleTool::GetWallBounceDirection(Vec3 direction, Vec3 hitPoint, const BoxCollider& box) {
    const SceneObject& wall = box.object();
    const Vec3 offset = hitPoint - wall.TransformPoint(box.center());
    Vec3 size = box.size() * wall.worldScale();
    if (IsTurnedSideways(wall)) std::swap(size.x, size.z);
    const bool hitsSide = std::abs(offset.x / size.x) > std::abs(offset.z / size.z);
    return Math::OnGround(Math::Reflect(direction, hitsSide ? Math::RIGHT : Math::FORWARD));
}

float BattleTool::GetCurrMapLimitTime() {
    const BattleModel& battle = *BattleModel::inst();
    if (battle.sectionMode != SectionMode::TIME_LIMIT_SURVIVE) return 0;
    if (const auto* expedition = battle.GetExpeditionBattleData()) return expedition->limitTime;
    const List<float>& limits = GameConfig::inst()->lstTimeLimitSurviveLimitTime;
    const int wave = battle.totalEnemyWaveIndex;
    return limits.HasIndex(wave) ? limits[wave] : limits.back();
}

bool BattleTool::IsControlBuff(BuffType type) {
    return type == BuffType::FROZE || type == BuffType::PARALYSIS;
}

bool BattleTool::CanOpenMapDoor() {
    const BattleModel& battle = *BattleModel::inst();
    return battle.waitSelectSkillTimes == 0 && battle.currMapNpcDialogComplete;
}

}  // namespace tarnwick
