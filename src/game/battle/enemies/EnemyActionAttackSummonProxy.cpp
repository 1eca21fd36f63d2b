/*
 * Calls more enemies to points that are settled when the attack gets ready. The list filled by
 * AttackReady is used only after the wind-up, when AttackStart asks the battle manager for enemies
 * at each point and, if the row names a bullet for it, marks the ground there. After that the
 * attacking phase has nothing left to do but wait for the animation.
 */
#include "game/battle/enemies/EnemyActionAttackSummonProxy.h"

#include "engine/core/Log.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/EnemyAttackData.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyBulletCreater.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/MapGrid.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

constexpr float MARK_HEIGHT = 0.1f;
// From the map's centre.
constexpr float CORNER_X = 4 * BattleDefine::MAP_GRID_SIZE;
constexpr float CORNER_Z = 7 * BattleDefine::MAP_GRID_SIZE;

// The points are evenly spaced from yaw 0: a count of 4 gives 0, 90, 180 and 270 degrees. A count
// of zero gives an empty list, and the division is never reached.
List<Vec3> Circle(Vec3 centre, float radius, int count) {
    List<Vec3> points;
    for (int index = 0; index < count; ++index)
        points.Add(centre + Math::YawDirection(360.f / count * index) * radius);
    return points;
}

}  // namespace

EnemyActionAttackSummonProxy::EnemyActionAttackSummonProxy(EnemyBehaviour& enemy,
                                                           const EnemyAttackData& attack,
                                                           bool isAdditional)
    : EnemyActionAttackProxyBase(enemy, attack, isAdditional),
      _summonData(GameManager::inst()->dicAttackSummonData.Find(attack.linkId)) {
    if (_summonData) return;
    Log::Error("召唤攻击数据不存在：{0}", attack.linkId);
    attackState = AttackState::ATTACK_FAILED;
}

void EnemyActionAttackSummonProxy::AttackReady() {
    EnemyActionAttackProxyBase::AttackReady();
    // Chosen afresh for each attack of the run, then kept: if the enemy moves during the wind-up,
    // the points do not go with it.
    _lstSummonPosition = ChoosePoints();
}

List<Vec3> EnemyActionAttackSummonProxy::ChoosePoints() const {
    using enum AttackSummonRangeType;
    const Vec3 centre = BattleModel::inst()->currMapCentre();
    const float range = _summonData->summonRange;
    const int count = _summonData->summonEnemyCount;
    switch (_summonData->summonRangeType) {
        case RANDOM_RANGE:
            return BattleManager::inst()->RandomCanThroughPositionList(transform.position(), range,
                                                                       count);
        case AROUND_SELF_RANGE: return Circle(transform.position(), range, count);
        case AROUND_MAP_CENTER_RANGE: return Circle(centre, range, count);
        // This type gives two points, and uses neither the range nor the count of the row.
        case MAP_FORWARD_CORNER:
            return {centre + Vec3(-CORNER_X, 0, CORNER_Z), centre + Vec3(CORNER_X, 0, CORNER_Z)};
    }
    Log::Error("未处理的召唤范围类型{0}", _summonData->summonRangeType);
    // With no points the attack still runs through its phases, but calls nobody.
    return {};
}

void EnemyActionAttackSummonProxy::AttackEnter() {
    EnemyActionAttackProxyBase::AttackEnter();
    if (HasAttackAnimation()) PlayAttackAnimation();
    attackWaitTime = WindUpTime();
}

void EnemyActionAttackSummonProxy::AttackStart() {
    EnemyActionAttackProxyBase::AttackStart();
    for (const Vec3& point : _lstSummonPosition) {
        // The row counts colours from 1 and the index from 0, so colour 1 becomes index 0. Repeats
        // are left to the manager, which is given their number and interval; no timer is kept for
        // them here.
        BattleManager::inst()->CreateEnemy({.enemyId = _summonData->summonEnemyId,
                                            .enemyColorIndex = _summonData->summonEnemyColor - 1,
                                            .createPos = point,
                                            .isSummonEnemy = true},
                                           _summonData->summonTimes, _summonData->summonInterval);
        if (_summonData->summonPositionBulletId >= 1) MarkGround(point);
    }
}

// No reference to the mark is kept, so the end of the run does not take it away.
void EnemyActionAttackSummonProxy::MarkGround(Vec3 point) const {
    const auto mark = EnemyBulletCreater::CreateBullet(_summonData->summonPositionBulletId);
    mark->object().SetLocalEulerAngles({0, 180, 0});
    // The height replaces that of the point and is not added to it.
    mark->object().SetPosition(Math::WithY(point, MARK_HEIGHT));
    mark->Init(_summonData->summonPositionBulletId, transform.id(),
               enemyBehaviour.GetEnemyData().enemyType);
}

void EnemyActionAttackSummonProxy::AttackUpdate() {
    // Without an animation, the phase ends in the same tick in which the enemies were called.
    if (!HasAttackAnimation() || IsAttackAnimationOver()) BeginCompleteWait();
}

}  // namespace tarnwick
