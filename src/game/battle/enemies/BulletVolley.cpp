#include "game/battle/enemies/BulletVolley.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/enemies/AttackAlarmData.h"
#include "game/battle/enemies/AttackAlarmEffects.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/EnemyAttackAlarmBehaviour.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyBulletCreater.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

const BulletData& BulletOf(const AttackShootData& pattern) {
    return GameManager::inst()->dicBulletData.At(pattern.bulletId);
}

}  // namespace

BulletVolley::BulletVolley(const AttackShootData& pattern, int gapCount)
    : _pattern(pattern), _slots(std::max(pattern.bulletCreateCount, 0)) {
    List<int> filled(_slots.size());
    std::iota(filled.begin(), filled.end(), 0);
    for (int gap = 0; gap < gapCount && !filled.empty(); ++gap) {
        filled.RemoveAt(Random::Range(0, filled.Count()));
    }
    for (const int index : filled) Fill(index);
}

// Either may go back to its pool before its turn, and must then be forgotten.
void BulletVolley::Fill(int index) {
    Slot& slot = _slots[index];
    slot.bullet = EnemyBulletCreater::CreateBullet(_pattern.bulletId);
    slot.bullet->object().SetActive(false);
    slot.bullet->destroyCallback.Add(this, [&slot] { slot.bullet = nullptr; });

    if (_pattern.attackAlarmId > 0)
        slot.marker = EnemyAttackAlarmBehaviour::Create(_pattern.attackAlarmId);
    if (!slot.marker) return;
    slot.marker->onDestroyCallback.Add(this, [&slot] { slot.marker = nullptr; });
    if (const auto path = slot.marker->object().Find<AttackAlarm6Effect>()) {
        path->wallBounceCount =
            slot.marker->data().alarmShowWallBounce ? BulletOf(_pattern).wallBounceCount : 0;
    }
}

void BulletVolley::Aim(const List<Ref<SceneObject>>& firePoints, const SceneObject& creater) {
    const BulletData& data = BulletOf(_pattern);
    const SceneObject& hero = *BattleManager::inst()->hero;
    for (int index = 0; index < _slots.Count(); ++index) {
        const Slot& slot = _slots[index];
        if (!slot.bullet) continue;
        EnemyBulletBehaviour& bullet = *slot.bullet;
        const SceneObject& firePoint = *firePoints[index % std::max(firePoints.Count(), 1)];
        EnemyBulletCreater::UpateBulletCreatePosAndDir(bullet.object(), _pattern, firePoint,
                                                       creater, hero, index);
        EnemyBulletCreater::UpdateBulletDirection(bullet, data, creater, hero);
        EnemyBulletCreater::UpdateBulletTargetPos(bullet, data, creater, hero);
        if (slot.marker)
            slot.marker->Place(bullet.object(), bullet.hasTargetPos ? &bullet.targetPos : nullptr);
    }
}

void BulletVolley::Start() { _nextLaunchTime = Time::Now() + _pattern.firstBulletCreateDelay; }

void BulletVolley::LaunchDue(int createrId, EnemyType createrEnemyType,
                             const Callback<EnemyBulletBehaviour&>& onLaunch) {
    constexpr float AT_ONCE = 0.00001f;
    while (!IsSpent() && Time::Now() >= _nextLaunchTime) {
        // An empty first slot is the volley's first launch all the same, and sounds nothing.
        const bool first = _launched == 0;
        const Slot slot = std::exchange(_slots[_launched++], {});
        _nextLaunchTime += _pattern.bulletCreateInterval;
        if (slot.marker) slot.marker->onDestroyCallback.RemoveAllOf(this);
        if (!slot.bullet) continue;
        slot.bullet->destroyCallback.RemoveAllOf(this);
        slot.bullet->object().SetActive(true);
        slot.bullet->Init(_pattern.bulletId, createrId, createrEnemyType);
        onLaunch(*slot.bullet);

        const bool heard = first || std::abs(_pattern.bulletCreateInterval) > AT_ONCE;
        if (heard && !_pattern.shootAudioName.empty()) {
            BattleAssets::inst()->PlaySound(
                Format(BattleDefine::ENEMY_ATTACK_AUDIO_PATH, _pattern.shootAudioName));
        }
    }
}

void BulletVolley::RemoveBullets() {
    for (const Slot& slot : _slots) {
        if (const auto bullet = slot.bullet) bullet->RemoveSelf(false);
    }
}

void BulletVolley::RemoveMarkers() {
    for (const Slot& slot : _slots) {
        if (const auto marker = slot.marker) marker->RemoveSelf();
    }
}

}  // namespace tarnwick
