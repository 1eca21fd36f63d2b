/*
 * Chases the runner by giving a navigation agent a new destination at intervals, and dies on the
 * first hit. OnHit announces the death as a KillEnemy event, so the enemy needs no link to whoever
 * counts kills.
 */
#include "game/adscenes/runner/Advertising2Enemy.h"

#include "engine/core/Random.h"
#include "engine/draw/Template.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/runner/Advertising2EventDispatcher.h"
#include "game/battle/hero/EffectScripts.h"

namespace tarnwick {
namespace {

// Seconds between looks at where the runner is.
constexpr float LOOK_MIN = 0.8f;
constexpr float LOOK_MAX = 1.2f;

}  // namespace

REGISTER_COMPONENT(Advertising2Enemy);

void Advertising2Enemy::OnWake() { _agent = object().Get<NavMeshAgent>(); }

void Advertising2Enemy::OnStart() { StartRoutine(Chase()); }

Routine Advertising2Enemy::Chase() {
    _agent->SetEnabled(true);
    while (true) {
        // With no target set the loop keeps polling, so one assigned later is taken up at the next
        // look.
        if (playerTransform) _agent->SetDestination(playerTransform->position());
        // Each wait is drawn afresh, so chasers that start together drift out of step.
        co_await Seconds(Random::Range(LOOK_MIN, LOOK_MAX));
    }
}

void Advertising2Enemy::OnHit() {
    if (!dieEffect.empty()) {
        const Ref<SceneObject> effect =
            Template::Load(dieEffect)->Instantiate(object().position(), Quat{1, 0, 0, 0});
        effect->Add<AutoDestroyEffect>();
    }
    object().Destroy();
    Advertising2EventDispatcher::inst()->DispatchEvent("KillEnemy");
}

}  // namespace tarnwick
