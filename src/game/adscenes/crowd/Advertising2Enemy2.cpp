/*
 * Takes an enemy from waiting through the chase to its death, and flies the coins it leaves.
 * OnWake builds the head bar and turns the collider off; the EnemyStartMove event for its own map
 * then puts the enemy on the player's list and starts the chase. OnHit lowers hp and may start a
 * Knockback, which suspends the walking in OnUpdate. At zero hp, Die takes the enemy off the list
 * and releases the coins, which move by a routine of their own.
 */
#include "game/adscenes/crowd/Advertising2Enemy2.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/crowd/Advertising2Player2.h"
#include "game/adscenes/runner/Advertising2EventDispatcher.h"
#include "game/battle/hero/EffectScripts.h"
#include "widgets/ProgressBar.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr float TRAIL_RATE = 10;
constexpr float FACING = 0.000001f;
// Seconds that the enemy stands frozen after a push.
constexpr float PUSH_REST = 0.2f;
// Where the chest opens.
constexpr int LAST_STRETCH = 4;
constexpr float EFFECT_HEIGHT = 0.01f;
constexpr float COIN_WAIT = 1;
constexpr float COIN_SPEED = 25;
// A squared distance: 0.01 means within 0.1 of the target.
constexpr float COIN_ARRIVED = 0.01f;

void PlayEffect(const std::string& path, Vec3 at) {
    if (path.empty()) return;
    Template::Load(path)->Instantiate(at, Quat{1, 0, 0, 0})->Add<AutoDestroyEffect>();
}

}  // namespace

REGISTER_COMPONENT(Advertising2Enemy2);
REGISTER_COMPONENT(Advertising2FlyCoin);

void Advertising2Enemy2::OnWake() {
    _isKnockbacking = false;
    _moveToPlayer = false;
    _animator = object().ChildAt(0)->FindInChildren<Animator>();
    _capsule = object().Find<Collider>();
    // Stays off until OnStartMove, so a waiting enemy cannot be touched through it.
    if (_capsule) _capsule->SetEnabled(false);
    _headBarPos = object().FindDescendant("HeadBarPos");
    _headBar = detail::CreateComponent(headBarTemplate)->Expect<ProgressBar>();
    UiRoot::inst()->AddChild(_headBar);
    _headBar->SetSortingOrder(UiRoot::UNDER_SCREENS_ORDER);
    _headBarMiddle = _headBar->GetChild("Middle")->Expect<ProgressBar>();
    for (const Ref<ProgressBar>& bar : {_headBar, _headBarMiddle}) {
        // hp still has its starting value here and so serves as the maximum.
        bar->SetMax(hp);
        bar->SetValue(hp);
    }
    _headBar->SetVisible(false);
}

void Advertising2Enemy2::OnDestroy() {
    // The bar hangs under UiRoot, not under this object, and would otherwise outlive the enemy.
    if (_headBar) _headBar->Dispose();
}

void Advertising2Enemy2::OnStart() { _animator->SetTrigger(initMoveSpeed > 0 ? "Move" : "Idle"); }

void Advertising2Enemy2::OnEnable() {
    Advertising2EventDispatcher::inst()->AddEventListener("EnemyStartMove", this,
                                                          &Advertising2Enemy2::OnStartMove);
}

void Advertising2Enemy2::OnDisable() {
    Advertising2EventDispatcher::inst()->RemoveEventListener("EnemyStartMove", this,
                                                             &Advertising2Enemy2::OnStartMove);
}

void Advertising2Enemy2::OnStartMove(int map) {
    // The event reaches the enemies of every stretch, and each picks out its own. Without a player
    // it stays asleep.
    if (map != mapId || !player) return;
    player->lstEnemy.Add(this);
    _moveToPlayer = true;
    // An enemy that strolls was already given "Move" in OnStart.
    if (initMoveSpeed == 0) _animator->SetTrigger("Move");
    if (_capsule) _capsule->SetEnabled(true);
}

void Advertising2Enemy2::OnUpdate() {
    // Also covers the rest after the push, since the flag is cleared only at the end of Knockback.
    if (_isKnockbacking) return;
    SceneObject& self = object();
    const Vec3 direction =
        _moveToPlayer && player
            ? Math::Normalized(Math::OnGround(player->object().position() - self.position()))
            : self.forward();
    const float speed = _moveToPlayer ? moveSpeed : initMoveSpeed;
    if (speed > 0) self.Translate(direction * speed * Time::Delta());
    // Too short a direction gives no usable rotation, as when the enemy stands right on the
    // player, so it keeps its old one.
    if (Math::SqrLength(direction) > FACING) self.SetRotation(Math::LookRotation(direction));
}

void Advertising2Enemy2::OnLateUpdate() {
    if (_headBar->value() >= _headBar->max()) return _headBar->SetVisible(false);
    _headBar->SetVisible(true);
    // The middle bar trails behind the real value: at 60 frames a second it closes a sixth of the
    // gap in each frame.
    _headBarMiddle->SetValue(Math::Lerp(static_cast<float>(_headBarMiddle->value()),
                                        static_cast<float>(_headBar->value()),
                                        TRAIL_RATE * Time::Delta()));
    _headBar->SetPosition(Stage::FromWorld(_headBarPos->position()) - _headBar->size() / 2.f);
}

void Advertising2Enemy2::OnHit(Vec3 point, Vec3 direction, float pushSpeed, int damage) {
    // Keeps a further hit on a dead enemy from running Die twice.
    if (hp < 1) return;
    hp = std::max(hp - damage, 0);
    _headBar->SetValue(hp);
    PlayEffect(hitEffect, point);
    if (pushSpeed > 0) StartRoutine(Knockback(direction, knockbackDistance, pushSpeed));
    if (hp > 0) return;
    Die();
}

void Advertising2Enemy2::Die() {
    // Read before Destroy, as the effects and coins below still need the place.
    const Vec3 here = object().position();
    if (player) {
        // Has to come before the test for an empty list, or the last enemy would still count
        // itself and the chest would stay shut.
        player->RemoveEnemy(*this);
        if (player->currMapId == LAST_STRETCH && player->lstEnemy.empty()) player->ShowOpenChest();
    }
    object().Destroy();
    PlayEffect(dieEffect1, Math::WithY(here, EFFECT_HEIGHT));
    PlayEffect(dieEffect2, Math::WithY(here, EFFECT_HEIGHT));
    if (!flyCoin.empty()) {
        const Ref<SceneObject> coins = Template::Load(flyCoin)->Instantiate(here, Quat{1, 0, 0, 0});
        // Without a target, Fly removes the coins right after their wait.
        if (player) coins->FindOrAdd<Advertising2FlyCoin>()->SetTarget(&player->object());
    }
}

Routine Advertising2Enemy2::Knockback(Vec3 direction, float distance, float speed) {
    // A hit during a push still does damage, but does not push further.
    if (_isKnockbacking) co_return;
    _isKnockbacking = true;
    float left = distance;
    while (true) {
        const float step = speed * Time::Delta();
        // The last step covers only what is left, so the push never overshoots: 0.8 in steps of
        // 0.3 goes 0.3, 0.3, 0.2.
        if (left <= step) {
            object().Translate(direction * left);
            break;
        }
        object().Translate(direction * step);
        left -= step;
        co_await NextFrame();
    }
    _animator->speed = 0;
    co_await Seconds(PUSH_REST);
    _animator->speed = 1;
    _isKnockbacking = false;
}

void Advertising2FlyCoin::OnStart() { StartRoutine(Fly()); }

Routine Advertising2FlyCoin::Fly() {
    co_await Seconds(COIN_WAIT);
    const Ref<ParticleSystem> coins = object().FindInChildren<ParticleSystem>();
    while (coins && _targetTransform) {
        const Vec3 target = _targetTransform->position();
        // Stays true for a burst with no particles left, which ends the flight.
        bool allThere = true;
        for (Particle& coin : coins->particles()) {
            coin.position.y = std::max(coin.position.y, 0.f);
            coin.position = Math::MoveTowards(coin.position, target, COIN_SPEED * Time::Delta());
            // The routine alone moves the coins from here on, so their own velocity is cancelled,
            // and the lifetime is topped up to keep them from expiring on the way.
            coin.velocity = Vec3(0);
            coin.remainingLifetime = std::max(coin.remainingLifetime, 0.5f);
            allThere = allThere && Math::SqrLength(coin.position - target) <= COIN_ARRIVED;
        }
        if (allThere) break;
        co_await NextFrame();
    }
    object().Destroy();
}

}  // namespace tarnwick
