/*
 * Moves an enemy bullet in the way its move type asks for. Step waits out the start delay, updates
 * the forward and side speeds and hands the distances of one fixed step to the proxy's Move, which
 * shifts the bullet and may also end it. BulletMoveProxySlot builds the proxy in its own storage,
 * so a proxy is destroyed by an explicit destructor call in Clear, which Make runs before building
 * the next.
 */
#include "game/battle/enemies/BulletMoveProxy.h"

#include <new>

#include "engine/core/Arc.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

float CenterToBottom(const SceneObject& object) {
    if (const auto box = object.Find<BoxCollider>()) return box->size().y / 2 - box->center().y;
    if (const auto sphere = object.Find<SphereCollider>())
        return sphere->radius() - sphere->center().y;
    if (const auto capsule = object.Find<CapsuleCollider>()) {
        return capsule->radius() + capsule->height() / 2 - capsule->center().y;
    }
    return 0;
}

// Straight on, with drift, homing and the way back; or the same along an arc to the target point.
class BulletMoveNormalProxy : public BulletMoveProxyBase {
public:
    BulletMoveNormalProxy(const BulletData& data, EnemyBulletBehaviour& bullet)
        : BulletMoveProxyBase(data, bullet), _isArc(data.moveType == BulletMoveType::PARABOLIC) {
        if (_isArc && bullet.hasTargetPos) Launch();
        // Such a bullet is reported once here and then stays where it is, as Move returns at once.
        if (_isArc && !bullet.hasTargetPos) ReportMissingTarget();
        // Read after Launch, which turns the bullet towards its target; read before it, they would
        // hold the old facing.
        _forwardDirection = bullet.object().forward();
        _sideDirection = bullet.object().right();
    }

    void ExcuteWallBounce(Collider& wall) override {
        const auto* box = dynamic_cast<const BoxCollider*>(&wall);
        // Other shapes offer no face to reflect from, so the bullet turns straight back.
        if (!box) return Head(-_forwardDirection);
        const Vec3 point = wall.ClosestPointOnBounds(_bullet.lastPosition);
        _forwardDirection = BattleTool::GetWallBounceDirection(_forwardDirection, point, *box);
        // The drift is reflected as well, not rebuilt from the new heading as Head does. Off a
        // wall met head-on, forward (0, 0, 1) turns to (0, 0, -1) while the side (1, 0, 0) stays,
        // so the bullet goes on drifting the same way along the wall.
        _sideDirection = BattleTool::GetWallBounceDirection(_sideDirection, point, *box);
    }

private:
    // So that the bottom of its collider meets the ground at the target.
    void Launch() {
        SceneObject& object = _bullet.object();
        const Vec3 way = Math::OnGround(_bullet.targetPos - object.position());
        object.SetRotation(Math::LookRotation(way));
        // The flight time comes from the level distance alone: 12 units at speed 6 take 2 seconds.
        // The first forward speed must therefore be above 0, and the landing point holds while the
        // bullet keeps that speed.
        const float time = Math::Length(way) / _data.forwardVelocity1;
        _upVelocity = Math::ArcLaunchSpeed(object.position().y - _centerToBottom, time);
    }

    void Move(float forward, float side) override {
        if (_isArc && !_bullet.hasTargetPos) return;
        if (_isArc) _upVelocity += Math::GRAVITY * Time::FIXED_STEP;
        if (!_bullet.isBack) {
            TurnToHero();
        } else if (!TurnToCreator(forward)) {
            return _bullet.Explode();
        }
        _bullet.object().Translate(_forwardDirection * forward + _sideDirection * side +
                                   Math::UP * (_upVelocity * Time::FIXED_STEP));
        // Tested only on the way down, so an arc that starts low is not ended while it rises.
        // Without an arc the up speed stays 0 and this does not apply.
        if (_upVelocity < 0 && IsBelowGround()) _bullet.Explode();
    }

    // False when it is home, or has no home left.
    bool TurnToCreator(float forward) {
        const Ref<SceneObject> creator = BattleTool::GetEnemyById(_bullet.createrId);
        // The creator is looked up anew at each step because it can die during the flight; the
        // bullet then explodes where it is.
        if (!creator) return false;
        const Vec3 way = creator->position() - _bullet.object().position();
        Head(Math::Normalized(Math::OnGround(way)));
        return Math::SqrLength(way) > forward;
    }

    void TurnToHero() {
        const float rate = _bullet.activeTimer < _data.traceTime1 ? _data.traceRotateSpeed1
                                                                  : _data.traceRotateSpeed2;
        // Leaving before Head also keeps the side direction that a wall bounce has set.
        if (rate <= 0) return;
        const Vec3 way = BattleManager::inst()->hero->position() - _bullet.object().position();
        // The rate caps the turn: at 90 degrees a second, a step of 0.02 seconds would turn the
        // heading by 1.8 degrees at most.
        Head(Math::RotateTowards(Math::LookRotation(_forwardDirection),
                                 Math::LookRotation(Math::OnGround(way)), rate * Time::FIXED_STEP) *
             Math::FORWARD);
    }

    void Head(Vec3 direction) {
        _forwardDirection = direction;
        // The heading turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
        _sideDirection = {direction.z, direction.y, -direction.x};
    }

    bool _isArc;
    Vec3 _forwardDirection;
    Vec3 _sideDirection;
    float _upVelocity = 0;
};

// Round the target point; the side speed takes it inwards.
class BulletMoveCircleProxy : public BulletMoveProxyBase {
public:
    BulletMoveCircleProxy(const BulletData& data, EnemyBulletBehaviour& bullet)
        : BulletMoveProxyBase(data, bullet) {
        if (!bullet.hasTargetPos) ReportMissingTarget();
    }

    void ExcuteWallBounce(Collider&) override { Log::Error("圆周运动不支持墙壁反弹"); }

private:
    void Move(float degrees, float inwards) override {
        if (!_bullet.hasTargetPos) return;
        SceneObject& object = _bullet.object();
        object.RotateAround(_bullet.targetPos, Math::UP, degrees);
        const Vec3 way = _bullet.targetPos - object.position();
        // Ends the bullet when this step would carry it past the centre: with 0.3 left and a step
        // of 0.5, 0.09 is below 0.25. Without an inward speed the circle does not close and this
        // end is not reached.
        if (inwards > 0 && Math::SqrLength(way) < inwards * inwards)
            return _bullet.RemoveSelf(true);
        object.Translate(Math::Normalized(Math::OnGround(way)) * inwards);
    }
};

// Straight up or down.
class BulletMoveLiftProxy : public BulletMoveProxyBase {
public:
    using BulletMoveProxyBase::BulletMoveProxyBase;

    void ExcuteWallBounce(Collider&) override { Log::Error("升降运动不支持墙壁反弹"); }

private:
    void Move(float up, float) override {
        _bullet.object().Translate(Math::UP * up);
        // A rising bullet is not tested, so it may start under the ground and come up through it.
        if (up < 0 && IsBelowGround()) _bullet.Explode();
    }
};

template <class T>
BulletMoveProxyBase* MakeIn(std::byte* room, const BulletData& data, EnemyBulletBehaviour& bullet) {
    // The room has a fixed size, so a proxy that outgrows it fails to compile instead of writing
    // past the end.
    static_assert(sizeof(T) <= BulletMoveProxySlot::ROOM);
    static_assert(alignof(T) <= BulletMoveProxySlot::ALIGNMENT);
    return new (room) T(data, bullet);
}

}  // namespace

BulletMoveProxyBase::BulletMoveProxyBase(const BulletData& data, EnemyBulletBehaviour& bullet)
    : _data(data), _bullet(bullet), _centerToBottom(CenterToBottom(bullet.object())) {}

void BulletMoveProxyBase::Step(float slowRatio) {
    if (!_moveStarted) {
        _waitTimer += Time::FIXED_STEP;
        if (_waitTimer < _data.startMoveTime) return;
        // The time beyond the delay is carried over: with a delay of 0.05 and steps of 0.02, the
        // third step reaches 0.06 and both timers start at 0.01. The bullet moves in that same
        // step.
        _forwardVelocity.timer = _sideVelocity.timer = _waitTimer - _data.startMoveTime;
        _moveStarted = true;
    }
    _forwardVelocity.UpdateLoopChangeValue(_data.forwardVelocity1, _data.forwardVelocity2,
                                           _data.forwardVelocityChangeInterval,
                                           _data.forwardVelocityChangeLoopType);
    _sideVelocity.UpdateLoopChangeValue(_data.sideVelocity1, _data.sideVelocity2,
                                        _data.sideVelocityChangeInterval,
                                        _data.sideVelocityChangeLoopType);
    // slowRatio is the share of speed taken away: 0.3 leaves 70 percent and 1 stops the bullet.
    // The start delay above is not stretched by it.
    const float seconds = (1 - slowRatio) * Time::FIXED_STEP;
    Move(_forwardVelocity.current * seconds, _sideVelocity.current * seconds);
}

bool BulletMoveProxyBase::IsBelowGround() const {
    // The ground is at height 0: with 0.5 from centre to bottom, a bullet at 0.4 is 0.1 under it.
    return _bullet.object().position().y < _centerToBottom;
}

void BulletMoveProxyBase::ReportMissingTarget() const {
    Log::Error("无效的子弹移动 移动方式：{0} 目标类型：{1}", _data.moveType, _data.targetType);
}

void BulletMoveProxySlot::Make(const BulletData& data, EnemyBulletBehaviour& bullet) {
    // Building over a living proxy would skip its destructor. It also leaves the slot empty for
    // NONE and for a type that no case handles.
    Clear();
    switch (data.moveType) {
        case BulletMoveType::NONE: return;
        case BulletMoveType::NORMAL:
        case BulletMoveType::PARABOLIC:
            _proxy = MakeIn<BulletMoveNormalProxy>(_room, data, bullet);
            return;
        case BulletMoveType::CIRCLE:
            _proxy = MakeIn<BulletMoveCircleProxy>(_room, data, bullet);
            return;
        case BulletMoveType::LIFT:
            _proxy = MakeIn<BulletMoveLiftProxy>(_room, data, bullet);
            return;
    }
    Log::Error("未处理的子弹移动类型");
}

void BulletMoveProxySlot::Clear() {
    // The pointer is emptied first, so a second Clear does nothing. The memory belongs to the slot
    // and is not freed.
    if (_proxy) std::exchange(_proxy, nullptr)->~BulletMoveProxyBase();
}

}  // namespace tarnwick
