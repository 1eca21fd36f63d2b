/*
 * Makes a volley's bullets and markers up front and lets them go one at a time as their turns fall
 * due. The constructor fills both queues, Aim places whatever still waits, and LaunchDue takes
 * from the front. Start has to come before LaunchDue, or the due times count from zero and the
 * turns run through without their spacing. The end is told by the count of slots launched and not
 * by the queues, so a volley whose bullets went early still runs through its remaining turns.
 */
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

template <class T>
Ref<T> TakeFirst(List<Ref<T>>& queue) {
    // Null stands both for a queue that has run out and for a slot left empty, so the caller needs
    // one check for the two.
    if (queue.empty()) return nullptr;
    // Copied, because RemoveAt takes away the place that front() refers to.
    const Ref<T> first = queue.front();
    queue.RemoveAt(0);
    return first;
}

}  // namespace

BulletVolley::BulletVolley(const AttackShootData& pattern, int gapCount)
    : _pattern(pattern), _slotCount(std::max(pattern.bulletCreateCount, 0)) {
    // Holds the slot numbers still to be filled. Each gap takes out one that remains, so no slot
    // is picked twice: 5 slots with 2 gaps always leave 3 bullets, and 7 gaps leave none.
    List<int> filled(_slotCount);
    std::iota(filled.begin(), filled.end(), 0);
    for (int gap = 0; gap < gapCount && !filled.empty(); ++gap) {
        filled.RemoveAt(Random::Range(0, filled.Count()));
    }
    for (int index = 0; index < _slotCount; ++index) {
        if (filled.Contains(index)) {
            Fill();
        } else {
            LeaveEmpty();
        }
    }
}

void BulletVolley::LeaveEmpty() {
    _bullets.Add(nullptr);
    // Without an alarm the marker queue stays empty altogether, which is why Aim checks the index
    // against its length.
    if (_pattern.attackAlarmId > 0) _markers.Add(nullptr);
}

void BulletVolley::Fill() {
    const auto bullet = EnemyBulletCreater::CreateBullet(_pattern.bulletId);
    bullet->object().SetActive(false);
    bullet->destroyCallback.Add(this, [this, bullet] { _bullets.Remove(bullet); });
    _bullets.Add(bullet);
    if (_pattern.attackAlarmId <= 0) return;

    const auto marker = EnemyAttackAlarmBehaviour::Create(_pattern.attackAlarmId);
    // Added even when it is null, so that later markers keep the same places as their bullets.
    _markers.Add(marker);
    if (!marker) return;
    marker->onDestroyCallback.Add(this, [this, marker] { _markers.Remove(marker); });
    if (const auto path = marker->object().Find<AttackAlarm6Effect>()) {
        path->wallBounceCount =
            marker->data().alarmShowWallBounce ? BulletOf(_pattern).wallBounceCount : 0;
    }
}

void BulletVolley::Aim(const List<Ref<SceneObject>>& firePoints, const SceneObject& creater) {
    const BulletData& data = BulletOf(_pattern);
    const SceneObject& hero = *BattleManager::inst()->hero;
    // A gap is skipped but still counted, so it leaves its hole in the spread. With 2 fire points,
    // places 0 to 3 use points 0, 1, 0, 1.
    for (int index = 0; index < _bullets.Count(); ++index) {
        const auto& bullet = _bullets[index];
        if (!bullet) continue;
        const SceneObject& firePoint = *firePoints[index % std::max(firePoints.Count(), 1)];
        EnemyBulletCreater::UpateBulletCreatePosAndDir(bullet->object(), _pattern, firePoint,
                                                       creater, hero, index);
        EnemyBulletCreater::UpdateBulletDirection(*bullet, data, creater, hero);
        EnemyBulletCreater::UpdateBulletTargetPos(*bullet, data, creater, hero);
        // The marker is placed from the bullet's own object and target, so it comes after the
        // calls that work on the bullet.
        if (index < _markers.Count() && _markers[index]) {
            _markers[index]->Place(bullet->object(),
                                   bullet->hasTargetPos ? &bullet->targetPos : nullptr);
        }
    }
}

void BulletVolley::Start() { _nextLaunchTime = Time::Now() + _pattern.firstBulletCreateDelay; }

void BulletVolley::LaunchDue(int createrId, EnemyType createrEnemyType,
                             const Callback<EnemyBulletBehaviour&>& onLaunch) {
    constexpr float AT_ONCE = 0.00001f;
    // One call may launch several: with an interval of 0.1 and a call 0.25 seconds after the first
    // was due, three leave at once. With an interval of 0 the whole volley does.
    while (!IsSpent() && Time::Now() >= _nextLaunchTime) {
        // An empty first slot is the volley's first launch all the same, and sounds nothing.
        const bool first = _launched++ == 0;
        // Counted on from the time that was due and not from now, so late frames do not stretch
        // the volley.
        _nextLaunchTime += _pattern.bulletCreateInterval;
        const auto bullet = TakeFirst(_bullets);
        if (const auto marker = TakeFirst(_markers)) marker->onDestroyCallback.RemoveAllOf(this);
        if (!bullet) continue;
        bullet->destroyCallback.RemoveAllOf(this);
        bullet->object().SetActive(true);
        bullet->Init(_pattern.bulletId, createrId, createrEnemyType);
        onLaunch(*bullet);

        // When the bullets leave all together only the first slot may sound; otherwise each bullet
        // does.
        const bool heard = first || std::abs(_pattern.bulletCreateInterval) > AT_ONCE;
        if (heard && !_pattern.shootAudioName.empty()) {
            BattleAssets::inst()->PlaySound(
                Format(BattleDefine::ENEMY_ATTACK_AUDIO_PATH, _pattern.shootAudioName));
        }
    }
}

// Each removal takes its own place out of the queue, so the queues are walked as they were.
void BulletVolley::RemoveBullets() {
    for (const auto& bullet : List(_bullets)) {
        if (bullet) bullet->RemoveSelf(false);
    }
    // Drops the empty places too. The launch count stays, so this alone does not make the volley
    // spent.
    _bullets.clear();
}

void BulletVolley::RemoveMarkers() {
    for (const auto& marker : List(_markers)) {
        if (marker) marker->RemoveSelf();
    }
    _markers.clear();
}

}  // namespace tarnwick
