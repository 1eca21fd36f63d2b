/*
 * Sends the hero into a surprise room and out again, and works the lids of the chests. A touched
 * gate records the room type in the battle model and sends ENTER_SURPRISE_PLAY; the way out clears
 * the type and sends LEAVE_SURPRISE_PLAY.
 */
#include "game/modes/SurpriseTransfers.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

// The lid swings back on its hinge, past upright, with a little bounce.
constexpr Vec3 LID_OPEN_ANGLES{-115, 0, 0};
constexpr float LID_OPEN_TIME = 0.4f;

}  // namespace

REGISTER_COMPONENT(SurpriseChestTransferBehaviour);
REGISTER_COMPONENT(SurpriseEnemyTransferBehaviour);
REGISTER_COMPONENT(SurpriseChestBehaviour);
REGISTER_COMPONENT(LeaveSurpriseMapTransferBehaviour);

// A map set without the room's maps has no room to enter: the gate only stands aside.
void SurpriseTransferBehaviour::OnTouched() {
    Leave();
    BattleModel& battle = *BattleModel::inst();
    if (!battle.dicSurpriseBattleMapData.Contains(room())) return;
    // The type is set before the message, because the room's fogs look up their maps by it.
    battle.currMapSurpriseType = room();
    Message::Send(MsgType::ENTER_SURPRISE_PLAY, room());
}

void LeaveSurpriseMapTransferBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    BattleModel& battle = *BattleModel::inst();
    // An expedition ends here with its result, so the room type is kept and no leave message is
    // sent.
    if (battle.IsExpedition()) return EventCenter::Broadcast(SelfEventType::RESULT, true);
    battle.currMapSurpriseType = SurprisePlayType::NONE;
    Message::Send(MsgType::LEAVE_SURPRISE_PLAY);
    RemoveSelf();
}

void SurpriseChestBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    // A pooled chest may come back with its lid still turning; unless that tween is stopped first,
    // it would open the lid again after the reset.
    Tweens::Kill(this);
    _open = false;
    lid()->SetLocalEulerAngles({0, 0, 0});
}

void SurpriseChestBehaviour::Open() {
    // Marks the chest open and tells whether it already was, so a second call does not restart the
    // swing.
    if (std::exchange(_open, true)) return;
    Tweens::LocalRotate(this, lid(), LID_OPEN_ANGLES, LID_OPEN_TIME).SetEase(Ease::OUT_BACK);
}

Ref<SceneObject> SurpriseChestBehaviour::lid() const { return object().Child("Figure/Lid"); }

}  // namespace tarnwick
