/*
 * Flies the bullets of normal attacks and decides what each contact does to them. The fixed step
 * ages and moves the holder, while trigger contacts lead to a jump, a pierce, a bounce, a return
 * or the end. The counts in the bullet's brief are checked against the powers that a subclass
 * supplies, and the subclass also deals the damage. Launch must run before each flight, as a
 * pooled bullet still carries the state of the last one.
 */
#include "game/battle/hero/NormalBullet.h"

#include "engine/core/Time.h"
#include "engine/draw/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

// Left between a bullet and the wall that stopped it.
constexpr float WALL_CLEARANCE = 0.01f;

}  // namespace

void NormalBullet::OnWake() {
    _trailRenderers = object().FindAllInChildren<TrailRenderer>();
    _collider = object().Find<Collider>();
}

void NormalBullet::Launch(const BulletBrief& brief, Ref<EnemyBehaviour> target, Timing timing) {
    bulletBrief = brief;
    _targetEnemyBehaviour = std::move(target);
    _timing = timing;
    _timer = 0;
    _lastPosition = object().position();
    _wallBouncing = false;
    // The holder has just been moved to its new start, and the trails would otherwise draw a
    // streak from where it was.
    ClearAllTrails();
    initCallback();
}

void NormalBullet::RemoveSelf() {
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, holder());
}

void NormalBullet::Explode() {
    CreateExplosion();
    RemoveSelf();
}

void NormalBullet::ClearAllTrails() {
    for (const auto& trail : _trailRenderers) trail->Clear();
}

void NormalBullet::OnFixedStep() {
    // Without a path there is no pool to go back to, and the bullet neither ages nor moves.
    if (prefabPath.empty()) return;
    if (_timer >= _timing.life) return RemoveSelf();
    _lastPosition = object().position();
    _wallBouncing = false;
    // A beam skips the flight but still ages, so its life ends it as well.
    if (!isLineBullet && _timer >= _timing.move) Fly();
    _timer += Time::FIXED_STEP;
}

void NormalBullet::Fly() {
    const float step = speed * Time::FIXED_STEP;
    if (bulletBrief.isBack) {
        const Ref<SceneObject> shooter = Home();
        const Vec3 home = shooter ? Math::OnGround(shooter->position() - _lastPosition) : Vec3(0);
        // Less than one step from home counts as arrived, which keeps the bullet from overshooting
        // and circling. With a step of 0.4 it is removed at 0.3. A missing shooter gives a
        // distance of zero and ends the flight here too.
        if (Math::SqrLength(home) < step * step) return RemoveSelf();
        holder().SetRotation(Math::LookRotation(home));
    } else if (_targetEnemyBehaviour && powers().homes) {
        Trace();
    }
    holder().Translate(holder().forward() * step);
}

void NormalBullet::Trace() {
    // A dead target is dropped for good, and the bullet flies straight on.
    if (_targetEnemyBehaviour->isDead) _targetEnemyBehaviour = nullptr;
    if (!_targetEnemyBehaviour || _timer < _timing.trace) return;
    const Vec3 way =
        Math::OnGround(_targetEnemyBehaviour->object().position() - holder().position());
    // The most it may turn in one step, so it swings round in a curve instead of snapping to its
    // target.
    const float turn = GameConfig::inst()->traceBulletRotateSpeedMax * Time::FIXED_STEP;
    holder().SetRotation(Math::RotateTowards(holder().rotation(), Math::LookRotation(way), turn));
}

void NormalBullet::OnTriggerEnter(Collider& other) {
    SceneObject& body = other.body();
    if (body.tag == "Enemy") return HitEnemy(body);
    if (isLineBullet) return;
    // Asked before any power is, so neither bouncing nor passing through walls saves the bullet
    // from such a wall.
    if (Walls::DestroysHeroBullet(body)) return Explode();
    if (body.tag == "Player" && bulletBrief.isBack) return RemoveSelf();
    // A collider on a child of a wall is no wall.
    if (!_wallBouncing && &body == &other.object() && Walls::BlocksBullet(body)) HitWall(other);
}

// The counts go up first, so that the hit which starts a jump or a pierce is already the weaker.
void NormalBullet::HitEnemy(SceneObject& enemy) {
    if (isLineBullet) return DamageToEnemy(enemy, false);
    // A jump comes before a pierce: while one is possible, the pierce count stays as it is and the
    // bullet lives on.
    if (TryCatapult()) return DamageToEnemy(enemy, true);
    if (powers().pierces) {
        ++bulletBrief.throughCount;
    } else {
        RemoveSelf();
    }
    DamageToEnemy(enemy, false);
}

Ref<SceneObject> NormalBullet::FindCatapultTarget(const SceneObject& from) const {
    if (!CanCatapult()) return nullptr;
    const Ref<SceneObject> next = CountDistance(from);
    const float reach = GameConfig::inst()->catapulzDistanceMax;
    // Only the second nearest enemy is considered. If it is out of reach there is no jump, and the
    // hit goes on as a pierce or ends the bullet.
    return next && Math::Distance(next->position(), from.position()) < reach ? next : nullptr;
}

bool NormalBullet::TryCatapult() {
    const Ref<SceneObject> next = FindCatapultTarget(object());
    if (!next) return false;
    ++bulletBrief.catapulzCount;
    holder().SetRotation(
        Math::LookRotation(Math::OnGround(next->position() - object().position())));
    // The new target also replaces the old one for homing, which would otherwise steer the bullet
    // back.
    _targetEnemyBehaviour = next->Get<EnemyBehaviour>();
    return true;
}

Ref<SceneObject> NormalBullet::CountDistance(const SceneObject& from) {
    struct Found {
        SceneObject* enemy = nullptr;
        float distance = std::numeric_limits<float>::infinity();
    };
    Found nearest;
    Found second;
    const SceneObject& enemies = *BattleManager::inst()->enemys;
    for (int index = 0; index < enemies.childCount(); ++index) {
        SceneObject& enemy = *enemies.ChildAt(index);
        const Found each{&enemy, Math::Distance(enemy.position(), from.position())};
        if (each.distance < nearest.distance) {
            // The former nearest moves down to second. Distances 4, 1, 2 give nearest 4, then
            // nearest 1 with second 4, then second 2, which is the answer.
            second = std::exchange(nearest, each);
        } else if (each.distance > nearest.distance && each.distance < second.distance) {
            second = each;
        }
    }
    return second.enemy;
}

void NormalBullet::HitWall(Collider& wall) {
    // The closest point is the position itself when that lies within the bounds. A bullet that
    // began the step inside the wall has no outer face to bounce from.
    const bool fromOutside = wall.ClosestPointOnBounds(_lastPosition) != _lastPosition;
    const bool bounces = fromOutside && CanBounce();
    const bool turnsBack = !bulletBrief.isBack && powers().returns;
    // Bouncing comes first, then turning back, and passing through only when neither applies. The
    // bullet must not be moved back before this, or it would lose ground on a wall that it passes.
    if (!bounces && !turnsBack && powers().passesWalls) return;
    BackOffFrom(wall);
    if (bounces) return ExcuteWallBounce(wall);
    if (!turnsBack) return Explode();
    CreateExplosion();
    // It shows its explosion but lives on. The flag sends Fly homewards and rules out a second
    // turn at a later wall.
    bulletBrief.isBack = true;
}

// A step is as long as a wall is thick. From where it first touched, a bullet knows which face it
// struck, and leaves again without meeting the next block of the same wall.
void NormalBullet::BackOffFrom(const Collider& wall) {
    const Vec3 heading = Math::Normalized(object().position() - _lastPosition);
    const auto touching = WhenTouching(_collider->volume(), heading, wall.volume());
    if (!touching) return;
    const float flown = Math::Distance(object().position(), _lastPosition);
    // Moves back to just short of first contact, at most to where the step began and never
    // forward. After a flight of 0.4, a contact at -0.25 gives a move of -0.26, while one at -0.5
    // is held to -0.4.
    holder().Translate(heading * Math::Clamp(touching->begin - WALL_CLEARANCE, -flown, 0));
}

// Only a box has faces to bounce off; any other shape leaves the bullet as it was.
void NormalBullet::ExcuteWallBounce(Collider& wall) {
    const Ref<BoxCollider> box = wall.object().Find<BoxCollider>();
    if (!box) return;
    // BackOffFrom has already run, so this is measured from outside the wall and falls on the face
    // that was struck.
    const Vec3 hitPoint = wall.ClosestPointOnBounds(object().position());
    holder().SetRotation(
        Math::LookRotation(BattleTool::GetWallBounceDirection(holder().forward(), hitPoint, *box)));
    // Holds off the other blocks touched in this step, which could turn the bullet back into the
    // wall.
    _wallBouncing = true;
    ++bulletBrief.wallBounceCount;
    ClearAllTrails();
}

}  // namespace tarnwick
