/*
 * Pooled ground markers that grow for a set time and then hand themselves back. Create looks up
 * the row, takes an object from the pool and runs Init, which restarts the timer and sets the
 * first size; Place is a separate call that sets position and heading. From then on each update
 * moves the timer on and derives the size from it, until the active time is reached and RemoveSelf
 * ends this life.
 */
#include "game/battle/enemies/EnemyAttackAlarmBehaviour.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/AttackAlarmEffects.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

constexpr float MARKER_HEIGHT = 0.1f;

// From 1 to 3 over an interval of 2, an age of 0.5 gives 1.5. An interval of 0 goes straight to
// the final size and never reaches the division.
float Grown(float from, float to, float age, float interval) {
    return age < interval ? Math::Lerp(from, to, age / interval) : to;
}

}  // namespace

REGISTER_COMPONENT(EnemyAttackAlarmBehaviour);

Ref<EnemyAttackAlarmBehaviour> EnemyAttackAlarmBehaviour::Create(int attackAlarmId) {
    const AttackAlarmData* row = GameManager::inst()->dicAttackAlarmData.Find(attackAlarmId);
    if (!row) {
        Log::Error("攻击预警表没有数据，id={0}", attackAlarmId);
        return nullptr;
    }
    std::string path = Format(BattleDefine::ATTACK_ALARM_PREFABS_PATH, row->attackAlarmName);
    const Ref<SceneObject> object = BattleAssets::inst()->GetGameObjectFromPool(path);
    if (!object) return nullptr;
    const auto marker = object->Get<EnemyAttackAlarmBehaviour>();
    marker->prefabPath = std::move(path);
    marker->Init(row);
    return marker;
}

void EnemyAttackAlarmBehaviour::Init(const AttackAlarmData* attackAlarmData) {
    _attackAlarmData = attackAlarmData;
    _timer = 0;
    if (_attackAlarmData) {
        object().SetLocalScale({data().attackAlarmScaleX1, 1, data().attackAlarmScaleZ1});
    }
    _alarmEffect = object().Find<AttackAlarmUniversalEffect>();
    if (_alarmEffect) _alarmEffect->Init();
}

void EnemyAttackAlarmBehaviour::Place(const SceneObject& attacker, const Vec3* target) {
    const bool onTarget = target && data().attackAlarmIsTargetAlarm;
    const float yaw =
        onTarget ? Math::YawOf(*target - attacker.position()) : attacker.eulerAngles().y;
    object().SetPosition(Math::WithY(onTarget ? *target : attacker.position(), MARKER_HEIGHT));
    object().SetEulerAngles({0, yaw, 0});
}

void EnemyAttackAlarmBehaviour::OnUpdate() {
    if (!_attackAlarmData) return;
    // Tested before the time is added, so the update that passes the active time still resizes,
    // and the marker goes on the next one.
    if (_timer >= data().attackAlarmActiveTime) return RemoveSelf();
    _timer += Time::Delta();
    Resize();
}

void EnemyAttackAlarmBehaviour::Resize() {
    const AttackAlarmData& row = data();
    const float width = Grown(row.attackAlarmScaleX1, row.attackAlarmScaleX2, _timer,
                              row.attackAlarmScaleXChangeInterval);
    const float length = Grown(row.attackAlarmScaleZ1, row.attackAlarmScaleZ2, _timer,
                               row.attackAlarmScaleZChangeInterval);
    object().SetLocalScale({width, 1, length});
}

void EnemyAttackAlarmBehaviour::RemoveSelf() {
    if (const auto effect = std::exchange(_alarmEffect, nullptr)) effect->RemoveSelf();
    // Listeners hear of the end before the object returns to its pool, while the marker still
    // belongs to this life.
    std::exchange(onDestroyCallback, {}).Send(*this);
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, object());
}

}  // namespace tarnwick
