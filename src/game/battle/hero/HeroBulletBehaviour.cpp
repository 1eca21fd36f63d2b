#include "game/battle/hero/HeroBulletBehaviour.h"

#include "engine/core/Random.h"
#include "engine/draw/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/DamageSource.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/KnockBackParam.h"
#include "game/core/GameManager.h"
#include "game/data/GameConfig.h"
#include "game/equipment/EquipModel.h"

namespace tarnwick {
namespace {

constexpr float LIFE_TIME = 25;
constexpr float BEAM_LIFE_TIME = 0.2f;
constexpr float START_DELAY = 0.01f;
constexpr const char* SLOW_STARTER_NAME = "PlayerBulletNine";
constexpr float SLOW_START_DELAY = 0.1f;
// After so many jumps a hit no longer pushes.
[[maybe_unused]] constexpr float JUMPS_TO_LOSE_KNOCKBACK = 3;
// Left between a bullet and the wall that stopped it.
constexpr float WALL_CLEARANCE = 0.01f;

}  // namespace

REGISTER_COMPONENT(HeroBulletBehaviour);

void HeroBulletBehaviour::OnWake() {
    _trailRenderers = object().FindAllInChildren<TrailRenderer>();
    _collider = object().Find<Collider>();
}

void HeroBulletBehaviour::Init(const std::string& path, Shared<BattleHeroInfo> shooter,
                               HeroBulletBallisticCurve ballisticCurve, bool isParallelBullet,
                               Ref<EnemyBehaviour> target, float extraDamageRatio) {
    prefabPath = path;
    createrHeroBattleInfo = std::move(shooter);
    if (IsBornBehindWall()) return Explode();

    bulletBrief = {.ballisticCurve = ballisticCurve,
                   .isParallelBullet = isParallelBullet,
                   .extraDamageRatio = extraDamageRatio};
    _lastPosition = object().position();
    _wallBouncing = false;
    _targetEnemyBehaviour = std::move(target);
    speed = BattleModel::inst()->bulletSpeed;
    _timer = 0;
    _startMoveTime = holder().name.starts_with(SLOW_STARTER_NAME) ? SLOW_START_DELAY : START_DELAY;
    _startTraceTime = _startMoveTime + GameConfig::inst()->traceBulletStartTraceTime;
    ClearAllTrails();
    initCallback();
}

// A weapon is long enough to reach through a wall.
bool HeroBulletBehaviour::IsBornBehindWall() const {
    const Ref<SceneObject> shooter = BattleManager::inst()->GetHero(*createrHeroBattleInfo);
    if (!shooter) return false;
    const Vec3 way = shooter->position() - object().position();
    return Physics::RaycastAll(object().position(), way, Math::Length(way))
        .Any([](const RayHit& hit) { return Walls::BlocksBullet(hit.object()); });
}

void HeroBulletBehaviour::RemoveSelf() {
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, holder());
}

void HeroBulletBehaviour::Explode() {
    CreateExplosion();
    RemoveSelf();
}

void HeroBulletBehaviour::CreateExplosion() const {
    const Shared<EquipInfo>& worn = EquipModel::inst()->lstEquippedEquipInfo[0];
    const EquipData* weapon = worn ? EquipModel::inst()->GetEquipData(worn->equipId) : nullptr;
    if (!weapon || weapon->weaponBulletExplosionName.empty()) return;
    Vec3 position = object().position();
    if (weapon->weaponBulletExplosionPosY > 0) position.y = weapon->weaponBulletExplosionPosY;
    AutoPushEffectToPool::Play(
        Format(BattleDefine::HERO_BULLET_PREFAB_PATH, weapon->weaponBulletExplosionName), position);
}

void HeroBulletBehaviour::ClearAllTrails() {
    for (const auto& trail : _trailRenderers) trail->Clear();
}

void HeroBulletBehaviour::OnFixedStep() {
    if (!createrHeroBattleInfo) return;
    if (_timer >= (isLineBullet ? BEAM_LIFE_TIME : LIFE_TIME)) return RemoveSelf();
    _lastPosition = object().position();
    _wallBouncing = false;
    if (!isLineBullet && _timer >= _startMoveTime) Fly();
    _timer += Time::FIXED_STEP;
}

void HeroBulletBehaviour::Fly() {
    const float step = speed * Time::FIXED_STEP;
    if (bulletBrief.isBack) {
        const Ref<SceneObject> hero = BattleManager::inst()->hero;
        const Vec3 home = hero ? Math::OnGround(hero->position() - _lastPosition) : Vec3(0);
        if (Math::SqrLength(home) < step * step) return RemoveSelf();
        holder().SetRotation(Math::LookRotation(home));
    } else if (createrHeroBattleInfo->bulletCanTrace && _targetEnemyBehaviour) {
        Trace();
    }
    holder().Translate(holder().forward() * step);
}

void HeroBulletBehaviour::Trace() {
    // PENDING(EnemyBehaviour): if (_targetEnemyBehaviour->isDead) _targetEnemyBehaviour = nullptr;
    // if (!_targetEnemyBehaviour || _timer < _startTraceTime) return;
    // const Vec3 way = Math::OnGround(_targetEnemyBehaviour->object().position() -
    // holder().position()); const float turn = GameConfig::inst()->traceBulletRotateSpeedMax *
    // Time::FIXED_STEP; holder().SetRotation(Math::RotateTowards(holder().rotation(),
    // Math::LookRotation(way), turn));
}

void HeroBulletBehaviour::OnTriggerEnter(Collider& other) {
    SceneObject& body = other.body();
    if (body.tag == "Enemy") return HitEnemy(body);
    if (isLineBullet) return;
    if (Walls::DestroysHeroBullet(body)) return Explode();
    if (body.tag == "Player" && bulletBrief.isBack) return RemoveSelf();
    // A collider on a child of a wall is no wall.
    if (!_wallBouncing && &body == &other.object() && Walls::BlocksBullet(body)) HitWall(other);
}

// The counts go up first, so that the hit which starts a jump or a pierce is already the weaker.
void HeroBulletBehaviour::HitEnemy(SceneObject& enemy) {
    if (isLineBullet) return DamageToEnemy(enemy, false);
    if (TryCatapult()) return DamageToEnemy(enemy, true);
    if (CanPierce()) {
        ++bulletBrief.throughCount;
    } else {
        RemoveSelf();
    }
    DamageToEnemy(enemy, false);
}

Ref<SceneObject> HeroBulletBehaviour::FindCatapultTarget(const SceneObject& from) const {
    if (!CanCatapult()) return nullptr;
    const Ref<SceneObject> next = CountDistance(from);
    const float reach = GameConfig::inst()->catapulzDistanceMax;
    return next && Math::Distance(next->position(), from.position()) < reach ? next : nullptr;
}

bool HeroBulletBehaviour::CanCatapult() const {
    return bulletBrief.catapulzCount < createrHeroBattleInfo->catapulzCountMax;
}

bool HeroBulletBehaviour::CanPierce() const {
    return createrHeroBattleInfo->bulletThroughTarget ||
           createrHeroBattleInfo->bulletCanBackToPlayer;
}

bool HeroBulletBehaviour::CanBounce() const {
    return bulletBrief.wallBounceCount < createrHeroBattleInfo->wallBounceCount;
}

bool HeroBulletBehaviour::TryCatapult() {
    const Ref<SceneObject> next = FindCatapultTarget(object());
    if (!next) return false;
    ++bulletBrief.catapulzCount;
    holder().SetRotation(
        Math::LookRotation(Math::OnGround(next->position() - object().position())));
    // PENDING(EnemyBehaviour): _targetEnemyBehaviour = next->Get<EnemyBehaviour>();
    return true;
}

Ref<SceneObject> HeroBulletBehaviour::CountDistance(const SceneObject& from) {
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
            second = std::exchange(nearest, each);
        } else if (each.distance > nearest.distance && each.distance < second.distance) {
            second = each;
        }
    }
    return second.enemy;
}

void HeroBulletBehaviour::HitWall(Collider& wall) {
    const bool fromOutside = wall.ClosestPointOnBounds(_lastPosition) != _lastPosition;
    BackOffFrom(wall);
    if (fromOutside && CanBounce()) return ExcuteWallBounce(wall);
    if (bulletBrief.isBack || !createrHeroBattleInfo->bulletCanBackToPlayer) return Explode();
    CreateExplosion();
    bulletBrief.isBack = true;
}

// A step is as long as a wall is thick. From where it first touched, a bullet knows which face it
// struck, and leaves again without meeting the next block of the same wall.
void HeroBulletBehaviour::BackOffFrom(const Collider& wall) {
    const Vec3 heading = Math::Normalized(object().position() - _lastPosition);
    const auto touching = WhenTouching(_collider->volume(), heading, wall.volume());
    if (!touching) return;
    const float flown = Math::Distance(object().position(), _lastPosition);
    holder().Translate(heading * Math::Clamp(touching->begin - WALL_CLEARANCE, -flown, 0));
}

void HeroBulletBehaviour::ExcuteWallBounce(Collider& wall) {
    const Vec3 hitPoint = wall.ClosestPointOnBounds(object().position());
    holder().SetRotation(Math::LookRotation(BattleTool::GetWallBounceDirection(
        holder().forward(), hitPoint, *wall.object().Get<BoxCollider>())));
    _wallBouncing = true;
    ++bulletBrief.wallBounceCount;
    ClearAllTrails();
}

void HeroBulletBehaviour::DamageToEnemy(SceneObject& enemyObject, bool isCatapulz) {
    // PENDING(EnemyBehaviour): EnemyBehaviour& enemy = *enemyObject.Get<EnemyBehaviour>();
    // const BattleHeroInfo& shooter = *createrHeroBattleInfo;
    // float critChance = TriggerHitEffects(SkillTriggerType::BULLET_HIT_ENEMY, enemy);
    // if (!isCatapulz) critChance += TriggerHitEffects(SkillTriggerType::BULLET_LAST_HIT_ENEMY,
    // enemy); critChance += BattleTool::GetBattleAttribute(shooter, AttributeType::CRIT); const
    // bool isCrit = Random::Value() <= critChance;
    //
    // const EnemyData& kind = GameManager::inst()->dicEnemyData.At(enemy.id);
    // const int damage = BattleTool::GetHeroBulletDamage(
    //     shooter, kind.atkRangeType, kind.moveWay, bulletBrief, isCrit,
    //     bulletBrief.extraDamageRatio);
    // const float push = std::max(0.f, 1 - bulletBrief.catapulzCount / JUMPS_TO_LOSE_KNOCKBACK);
    // enemy.ReduceBlood(createrHeroBattleInfo, DamageSource::BULLET, damage,
    // KnockBackParam::SPECIAL,
    //                   enemy.GetKnockbackDistance() * push, isCrit);
}

float HeroBulletBehaviour::TriggerHitEffects(SkillTriggerType trigger, EnemyBehaviour& enemy) {
    const Shared<BattleHeroInfo>& shooter = createrHeroBattleInfo;
    float critChance = 0;
    ForHeldEffects(*shooter, trigger, [&](SkillEffectInfo& held, const SkillEffectData& effect) {
        if (!TryTrigger(held)) return;
        const SkillTargetType on = effect.skillRangeType;
        const SkillEffectType type = effect.skillEffectType;
        if (on == SkillTargetType::HERO && type == SkillEffectType::ADD_FOLLOW_TARGET_HP_CRIT) {
            // PENDING(EnemyBehaviour): critChance +=
            //     Math::Lerp(effect.skillEffectValue2, effect.skillEffectValue1, enemy.hpRatio());
        } else if (on == SkillTargetType::HERO) {
            BattleTool::HandleSkillEffectToHero(shooter, effect);
        } else if (on == SkillTargetType::TARGET_ENEMY) {
            // PENDING(EnemyBehaviour): BattleTool::HandleSkilleffectToSingleEnemy(shooter, effect,
            // enemy.object());
        } else if (on == SkillTargetType::TRIGGER_EFFECT_PLAYER_BULLET &&
                   type == SkillEffectType::CREATE_BULLET) {
            BattleTool::HandleCreateBulletSkillToPosition(shooter, effect, object().position(),
                                                          object().rotation());
        }
    });
    return critChance;
}

}  // namespace tarnwick
