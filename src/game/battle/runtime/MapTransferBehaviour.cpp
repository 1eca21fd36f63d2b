/*
 * Carries the hero to the partner pad by shrinking it to nothing, waiting, and restoring it at the
 * destination with an effect. All pads share one time stamp, which blocks each of them for a
 * second after a transfer starts.
 */
#include "game/battle/runtime/MapTransferBehaviour.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleManager.h"

namespace tarnwick {

REGISTER_COMPONENT(MapTransferBehaviour);

namespace {

constexpr float TRANSFER_INTERVAL_MIN = 1;
constexpr float TRANSFER_TIME = 0.3f;

// One for all pads, so that the hero is not sent back by the pad that it lands on.
struct LastTransfer {
    float time = 0;
};

Routine Carry(Ref<SceneObject> hero, Vec3 destination) {
    hero->SetLocalScale(0);
    co_await Seconds(TRANSFER_TIME);
    BattleManager::inst()->mainHero()->ChangeBodyScale();
    hero->SetPosition(destination);
    AutoPushEffectToPool::Play(BattleDefine::MAP_TRANSFER_EFFECT, destination);
}

}  // namespace

void MapTransferBehaviour::OnTriggerEnter(Collider& other) {
    float& lastTransferTime = GlobalState<LastTransfer>().time;
    if (!IsHero(other) || !anotherTransfer) return;
    // A transfer at 10.0 s lands at about 10.3 s, and the pad there stays idle until 11.0 s.
    if (Time::Now() - lastTransferTime < TRANSFER_INTERVAL_MIN) return;
    lastTransferTime = Time::Now();
    StartRoutine(Carry(other.object(), anotherTransfer->position()));
}

}  // namespace tarnwick
