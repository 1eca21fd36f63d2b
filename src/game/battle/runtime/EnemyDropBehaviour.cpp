/*
 * Pays out what a dying enemy carries. Items go to DropItemManager, coins straight onto the
 * battle's counters, energy out as a message, and hearts are decided on the spot and sprayed. The
 * number of coin particles comes from the enemy's type and health and the player's setting, not
 * from dropCoin. The ration of hearts lives in BattleModel, so deciding to drop them also spends
 * from it.
 */
#include "game/battle/runtime/EnemyDropBehaviour.h"

#include "engine/data/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/DropItemManager.h"
#include "game/battle/runtime/FlyMoneyEffect.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

REGISTER_COMPONENT(EnemyDropBehaviour);

namespace {

constexpr float ITEM_RANGE = 3;
constexpr float BOSS_ITEM_RANGE = 6;
// In degrees.
constexpr float SPRAY_ANGLE = 3;
constexpr float THIEF_ROOM_SPRAY_ANGLE = 20;
constexpr int BOSS_HEARTS = 2;
constexpr const char* HEARTLESS_MAP_GROUP = "G";

BattleModel& battle() { return *BattleModel::inst(); }

// The size of the spray at a setting of 100 percent. A boss gives 24 whatever its health;
// otherwise 600 hp gives 4, 601 gives 8 and 1001 gives 12.
int FullCoinCount(const EnemyData& enemy) {
    constexpr int WEAK_HP = 600;
    constexpr int MIDDLING_HP = 1000;
    if (enemy.enemyType == EnemyType::BOSS) return 24;
    if (enemy.hp <= WEAK_HP) return 4;
    return enemy.hp <= MIDDLING_HP ? 8 : 12;
}

// Lesser enemies leave hearts only to a hero in need, and only so often.
int TakeRationedHearts() {
    const GameConfig& config = *GameConfig::inst();
    const int lastWave = battle().lastDropHeartEnemyWave;
    // A last wave of -1 means that no rationed heart has dropped yet. With an interval of 3 and a
    // heart in wave 5, waves up to 8 give none, and wave 9 is the first that can.
    const bool tooSoon = lastWave != -1 && battle().totalEnemyWaveIndex - lastWave <=
                                               config.dropHeartClearEnemyTimeIntervalMin;
    if (battle().leftDropHeartCount < 1 || tooSoon) return 0;

    const float hpRatio = battle().mainHeroInfo->currHpRatio;
    const bool desperate = hpRatio < config.triggerDrop2HeartHpRatio;
    // With thresholds of 0.2 for two hearts and 0.5 for one, a ratio of 0.1 gives two, 0.3 gives
    // one and 0.5 gives none.
    if (!desperate && hpRatio >= config.triggerDrop1HeartHpRatio) return 0;
    // A pair of hearts uses up one drop of the ration, just as a single heart does.
    --battle().leftDropHeartCount;
    battle().lastDropHeartEnemyWave = battle().totalEnemyWaveIndex;
    return desperate ? 2 : 1;
}

int TakeHearts(const EnemyData& enemy, bool killAllBoss) {
    if (!battle().IsSectionBattle()) return 0;
    if (battle().currMapBrief().battleMapGroup == HEARTLESS_MAP_GROUP) return 0;
    // Bosses stand outside the ration and leave its count and last wave untouched.
    if (enemy.enemyType == EnemyType::BOSS) return killAllBoss ? BOSS_HEARTS : 0;
    return TakeRationedHearts();
}

}  // namespace

void EnemyDropBehaviour::CreateDropItems(const EnemyData& enemy, bool killAllBoss,
                                         bool isSummonEnemy, bool playDropSound) {
    const Vec3 position = object().position();
    const float range = enemy.enemyType == EnemyType::BOSS ? BOSS_ITEM_RANGE : ITEM_RANGE;
    for (const auto& drop : lstDropItems) {
        // An item without data in ItemModel is neither booked nor shown.
        if (!ItemModel::inst()->GetItemData(drop->dropItemId)) continue;
        DropItemManager::inst()->CreateDropItem(drop, position, range);
    }
    if (dropCoin > 0) DropCoins(enemy, playDropSound);
    if (dropEnergy > 0) {
        const float ratio =
            BattleTool::GetBattleAttribute(*battle().mainHeroInfo, AttributeType::ENERGY_ADD_RATIO);
        Message::Send(MsgType::ADD_ENERGY, dropEnergy * ratio);
    }
    // For a summoned enemy TakeHearts is not even called, so it cannot use up the ration.
    if (const int hearts = isSummonEnemy ? 0 : TakeHearts(enemy, killAllBoss); hearts > 0) {
        FlyMoneyEffect::Spray(BattleDefine::DROP_HEART_EFFECT_PATH, position, hearts, SPRAY_ANGLE);
    }
}

int EnemyDropBehaviour::GetMoneyEffectParticleCount(const EnemyData& enemy) {
    const int percent =
        Prefs::GetInt(PrefsKey::DROP_COIN_SHOW_RATIO, BattleDefine::LST_DROP_COIN_SHOW_RATIO[0]);
    // At 25 percent a boss sprays 6 of its 24. At 10 percent a weak enemy's 4 round down to 0, and
    // then there is neither spray nor sound.
    return Math::RoundToInt(percent / 100.f * FullCoinCount(enemy));
}

void EnemyDropBehaviour::DropCoins(const EnemyData& enemy, bool playDropSound) {
    const SurprisePlayType room = battle().currMapSurpriseType;
    if (const int count = showDropCoinEffect ? GetMoneyEffectParticleCount(enemy) : 0; count > 0) {
        const float angle =
            room == SurprisePlayType::SURPRISE_ENEMY ? THIEF_ROOM_SPRAY_ANGLE : SPRAY_ANGLE;
        FlyMoneyEffect::Spray(BattleDefine::DROP_COIN_EFFECT_PATH, object().position(), count,
                              angle);
        if (playDropSound) BattleAssets::inst()->PlaySound(BattleDefine::DROP_COIN_AUDIO_PATH);
    }
    // Credited whether or not a spray was shown. Coins from a surprise room count in the room's
    // own total as well.
    battle().getedCoin += dropCoin;
    battle().getedEnemyDropCoin += dropCoin;
    if (room != SurprisePlayType::NONE) battle().currSurpriseMapDropedCoin += dropCoin;
    EventCenter::Broadcast(SelfEventType::UPDATECOINCOUNT);
}

}  // namespace tarnwick
