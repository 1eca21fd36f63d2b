/*
 * Sends out a file of enemies when the hero enters the map that this point stands on. The point
 * listens for that message only while it is enabled, then rolls the loot, notes the way out and
 * hands one spawn order to BattleManager with a count and an interval. The exit has to be set
 * after Init, which clears it, and before the map is entered.
 */
#include "game/battle/enemies/Enemy20001CreateTransfer.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/Enemy20001Leave.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"

namespace tarnwick {
namespace {

// In their own room they keep coming for so many seconds.
constexpr float ROOM_TIME = 20;
// Whose loot they carry in a battle that is no section.
constexpr int FALLBACK_SECTION = 1;

bool IsCoin(const DropInfo& drop) {
    const ItemData& item = Must(ItemModel::inst()->GetItemData(drop.dropItemId));
    // Both are compared, since the item type alone covers every currency.
    return item.itemType == ItemType::CURRENCY &&
           item.itemParam == static_cast<int>(CurrencyType::COIN);
}

// Rolled once for the whole order. Coins are added up into one sum, so drops of 30 and 20 give 50
// more, while other items stay separate drops.
void RollLoot(EnemySpawn& spawn) {
    const GameManager& game = *GameManager::inst();
    const int section = BattleModel::inst()->IsSectionBattle() ? game.Section : FALLBACK_SECTION;
    for (const auto& drop :
         DropTool::RollDropInfos(Must(game.GetSectionData(section)).enemy20001DropId)) {
        if (IsCoin(*drop)) {
            spawn.dropCoin += static_cast<float>(drop->dropItemCount);
        } else {
            spawn.lstDropItems.Add(drop);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Enemy20001CreateTransfer);
REGISTER_COMPONENT(Enemy20001LeaveTransfer);

void Enemy20001CreateTransfer::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // A point set up again must not send its thieves to the exit of an earlier map.
    leaveTransferTransform = nullptr;
}

void Enemy20001CreateTransfer::OnEnable() {
    Message::AddListener(MsgType::ENTER_MAP, this, &Enemy20001CreateTransfer::OnEnterMap);
}

void Enemy20001CreateTransfer::OnDisable() {
    Message::RemoveListener(MsgType::ENTER_MAP, this, &Enemy20001CreateTransfer::OnEnterMap);
}

// A point on the strip whose index happens to equal the room's must not fire while the hero is in a
// room, nor one in a room when there is none.
bool Enemy20001CreateTransfer::IsHeroHere() const {
    const BattleModel& battle = *BattleModel::inst();
    const bool inRoom = battle.currMapSurpriseType != SurprisePlayType::NONE;
    return inRoom == isSurpriseMap &&
           mapIndex == (inRoom ? battle.currSurpriseMapIndex : battle.currMapIndex);
}

void Enemy20001CreateTransfer::OnEnterMap() {
    if (!IsHeroHere()) return;
    EnemySpawn spawn{.enemyId = CREATE_ENEMY_ID,
                     .enemyColorIndex = CREATE_ENEMY_COLOR_INDEX,
                     .createPos = object().position(),
                     .dropEnergy = DROP_ENERGY};
    RollLoot(spawn);
    if (leaveTransferTransform) {
        // The exit's position is copied now, so a thief born later does not need the exit object
        // any more. Without an exit no callback is set, and leavePos keeps what Enemy20001Leave
        // gave it.
        spawn.onCreateEnemy = {this,
                               [exit = leaveTransferTransform->position()](Ref<SceneObject> thief) {
                                   if (const auto run = thief->Find<Enemy20001Leave>())
                                       run->leavePos = exit;
                               }};
    }

    const float interval = GameManager::inst()->dicEnemyData.At(CREATE_ENEMY_ID).createInterval;
    const bool inOwnRoom =
        BattleModel::inst()->currMapSurpriseType == SurprisePlayType::SURPRISE_ENEMY;
    // The count is cut to whole enemies: an interval of 1.5 gives 20 / 1.5 = 13.3, so 13 come.
    // Elsewhere it is a fixed 5.
    const int count = inOwnRoom ? Math::TruncateToInt(ROOM_TIME / interval) : CREATE_ENEMY_COUNT;
    BattleManager::inst()->CreateEnemy(spawn, count, interval);
}

}  // namespace tarnwick
