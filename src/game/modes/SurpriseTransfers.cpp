#include "game/modes/SurpriseTransfers.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"

namespace tarnwick {

REGISTER_COMPONENT(SurpriseChestTransferBehaviour);
REGISTER_COMPONENT(SurpriseEnemyTransferBehaviour);
REGISTER_COMPONENT(SurpriseChestBehaviour);
REGISTER_COMPONENT(LeaveSurpriseMapTransferBehaviour);

// A map set without the room's maps has no room to enter: the gate only stands aside.
void SurpriseTransferBehaviour::OnTouched() {
    Leave();
    BattleModel& battle = *BattleModel::inst();
    if (!battle.dicSurpriseBattleMapData.Contains(room())) return;
    battle.currMapSurpriseType = room();
    Message::Send(MsgType::ENTER_SURPRISE_PLAY, room());
}

void LeaveSurpriseMapTransferBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    BattleModel& battle = *BattleModel::inst();
    if (battle.IsExpedition()) return EventCenter::Broadcast(SelfEventType::RESULT, true);
    battle.currMapSurpriseType = SurprisePlayType::NONE;
    Message::Send(MsgType::LEAVE_SURPRISE_PLAY);
    RemoveSelf();
}

}  // namespace tarnwick
