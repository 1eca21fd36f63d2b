/*
 * Runs the firing loops of three traps that share one way of turning, aiming and creating bullets.
 * `Trap1Behaviour` has its own loop; the other two hand their numbers to `RunGun`. Each loop idles
 * until the trap is active, turns the head, waits for turn and aim, plays the shot and calls
 * `Fire`, so a change to the shared times shifts them all.
 */
#include "game/battle/enemies/TurretTraps.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyBulletCreater.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/GameManager.h"

namespace tarnwick {

REGISTER_COMPONENT(Trap1Behaviour);
REGISTER_COMPONENT(Trap2Behaviour);
REGISTER_COMPONENT(Trap3Behaviour);

namespace {

constexpr float IDLE_TIME = 1;
constexpr float TURN_TIME = 0.5f;
// Between taking aim and firing.
constexpr float AIM_TIME = 0.5f;
constexpr float BULLET_HEIGHT = 0.5f;
constexpr const char* FIRE_STATE = "Attack1";

}  // namespace

Routine TurretTrapBehaviour::RunGun(Gunnery gunnery) {
    constexpr float FUSE_TIME = 0.15f;
    while (true) {
        // It idles at least once before each shot, and tests again only after another second.
        do co_await Seconds(IDLE_TIME);
        while (!IsActive());
        TurnHead({0, 0, -90});
        co_await Seconds(TURN_TIME + AIM_TIME);
        object().Get<Animator>()->Play(FIRE_STATE);
        co_await Seconds(FUSE_TIME);
        // The shot leaves 2.15 s into a cycle: 1 idle, 1 to turn and aim, 0.15 of fuse.
        Fire(gunnery.bulletId, object().eulerAngles().y + 90, gunnery.muzzleDistance);
        co_await Seconds(gunnery.restAfterShot);
        TurnHead(Vec3(0));
        co_await Seconds(TURN_TIME);
    }
}

void TurretTrapBehaviour::TurnHead(Vec3 angles) {
    Tweens::LocalRotate(this, movingPart(), angles, TURN_TIME);
}

void TurretTrapBehaviour::Fire(int bulletId, float yaw, float muzzleDistance) {
    const BulletData& data = GameManager::inst()->dicBulletData.At(bulletId);
    const SceneObject& hero = *BattleManager::inst()->hero;
    const Ref<EnemyBulletBehaviour> bullet = EnemyBulletCreater::CreateBullet(bulletId);
    bullet->object().SetEulerAngles({0, yaw, 0});
    // The bullet starts at a fixed height, whatever the trap's own.
    bullet->object().SetPosition(Math::WithY(object().position(), BULLET_HEIGHT) +
                                 Math::YawDirection(yaw) * muzzleDistance);
    EnemyBulletCreater::UpdateBulletTargetPos(*bullet, data, object(), hero);
    EnemyBulletCreater::UpdateBulletDirection(*bullet, data, object(), hero);
    bullet->Init(bulletId, 0, EnemyType::TRAP);
}

Routine Trap1Behaviour::Run() {
    constexpr float TURN_STEP = 45;
    constexpr float MUZZLE_DISTANCE = 1.5f;
    constexpr float REST_AFTER_VOLLEY = 1;
    while (true) {
        do co_await Seconds(IDLE_TIME);
        while (!IsActive());
        // Starting from 0, the head stops at 45, 90, 135 and so on, so the first volley is
        // diagonal to the trap.
        TurnHead({0, movingPart()->localEulerAngles().y + TURN_STEP, 0});
        co_await Seconds(TURN_TIME + AIM_TIME);
        object().Get<Animator>()->Play(FIRE_STATE);
        for (const float barrel : {0, 90, 180, 270}) {
            // The world angle takes in the trap's own rotation, which the local one leaves out.
            Fire(BULLET_ID, movingPart()->eulerAngles().y + barrel, MUZZLE_DISTANCE);
        }
        co_await Seconds(REST_AFTER_VOLLEY);
    }
}

Routine Trap2Behaviour::Run() {
    // `bulletIndex` must be from 0 to 4.
    return RunGun(
        {.bulletId = ARR_BULLET_ID[bulletIndex], .muzzleDistance = 0.5f, .restAfterShot = 1});
}

Routine Trap3Behaviour::Run() {
    return RunGun({.bulletId = BULLET_ID, .muzzleDistance = 0.8f, .restAfterShot = 0.5f});
}

}  // namespace tarnwick
