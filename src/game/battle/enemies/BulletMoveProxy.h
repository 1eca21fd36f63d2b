#pragma once

#include <cstddef>

#include "game/battle/enemies/ValueChange.h"

namespace tarnwick {

class Collider;
class EnemyBulletBehaviour;

// Moves one enemy bullet for one flight, and ends that flight when the bullet lands or comes home.
class BulletMoveProxyBase {
public:
    BulletMoveProxyBase(const BulletData& data, EnemyBulletBehaviour& bullet);
    virtual ~BulletMoveProxyBase() = default;

    // One fixed step, with all speeds less by that ratio.
    void Step(float slowRatio);
    virtual void ExcuteWallBounce(Collider& wall) = 0;

protected:
    // The distances of this step; for an orbit, `forward` is in degrees.
    virtual void Move(float forward, float side) = 0;
    bool IsBelowGround() const;
    void ReportMissingTarget() const;

    const BulletData& _data;
    EnemyBulletBehaviour& _bullet;
    // How far the collider reaches below the bullet's centre.
    float _centerToBottom;

private:
    ValueChange _forwardVelocity;
    ValueChange _sideVelocity;
    float _waitTimer = 0;
    bool _moveStarted = false;
};

// Room inside a bullet for whichever mover flies it, so that a storm of bullets finds each mover
// beside its bullet rather than anywhere on the heap.
class BulletMoveProxySlot {
public:
    BulletMoveProxySlot() = default;
    BulletMoveProxySlot(const BulletMoveProxySlot&) = delete;
    BulletMoveProxySlot& operator=(const BulletMoveProxySlot&) = delete;
    ~BulletMoveProxySlot() { Clear(); }

    // In place of the last one. None for a bullet that stays where it is.
    void Make(const BulletData& data, EnemyBulletBehaviour& bullet);
    void Clear();
    BulletMoveProxyBase* get() const { return _proxy; }

    static constexpr size_t ROOM = 96;
    static constexpr size_t ALIGNMENT = alignof(void*);

private:
    alignas(ALIGNMENT) std::byte _room[ROOM];
    BulletMoveProxyBase* _proxy = nullptr;
};

}  // namespace tarnwick
