/*
 * Moves the spikes up and down in a four-second cycle and takes blood from a hero who meets them
 * while the collider is on. `Run` owns the motion and the collider; `OnTriggerEnter` works out the
 * damage for a trap and passes it on with the dodge flag.
 */
#include "game/battle/enemies/SpineTrapBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {

REGISTER_COMPONENT(SpineTrapBehaviour);

namespace {

const Vec3 RAISED{0, 0, 0};
const Vec3 SUNK{0, -1, 0};
constexpr float MOVE_TIME = 1;
constexpr float HALF_CYCLE = 2;

}  // namespace

// They hurt from half-way up until half-way down.
Routine SpineTrapBehaviour::Run() {
    const auto blade = object().Get<BoxCollider>();
    blade->SetEnabled(false);
    movingPart()->SetLocalPosition(SUNK);
    while (true) {
        while (!IsActive()) co_await NextFrame();
        // The collider goes on 0.5 s into the cycle and off at 2.5 s, and the next rise comes at 4
        // s. Activity is tested only between cycles, so one under way still ends sunk.
        for (const bool rising : {true, false}) {
            Tweens::LocalMove(this, movingPart(), rising ? RAISED : SUNK, MOVE_TIME)
                .SetEase(Ease::LINEAR);
            co_await Seconds(MOVE_TIME / 2);
            blade->SetEnabled(rising);
            co_await Seconds(HALF_CYCLE - MOVE_TIME / 2);
        }
    }
}

void SpineTrapBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    const auto hero = other.Find<HeroBehaviour>();
    bool isDodge = false;
    const int damage = BattleTool::GetMonsterDamage(
        *hero->battleHeroInfo, BattleModel::inst()->GetEnemyDamageValue(EnemyType::TRAP),
        EnemyDamageType::TRAP, isDodge);
    hero->SubtractBlood(damage, object().tag, 0, EnemyDamageType::TRAP, isDodge);
}

}  // namespace tarnwick
