#include "game/battle/enemies/EnemyBulletBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/BulletEffectHandler.h"
#include "game/battle/enemies/BulletMoveProxy.h"
#include "game/battle/enemies/EnemyBulletCreater.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletBehaviourBase.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/pets/PetData.h"

namespace tarnwick {

REGISTER_COMPONENT(EnemyBulletBehaviour);

namespace {

constexpr float ELITE_SCALE = 1.3f;
constexpr float NO_MOTION = 0.00001f;

// Ends every bullet in flight when the last boss dies. One listener serves them all, since a
// thousand of their own would make each shot cost as much as the whole storm.
struct BossDeathWatch : Owner {
    BossDeathWatch() {
        Message::AddListener(MsgType::KILL_ALL_BOSS, this, &BossDeathWatch::OnKillAllBoss);
    }

    void OnKillAllBoss() {
        if (!BattleManager::inst()) return;
        for (const auto& child : BattleManager::inst()->bullets->Children()) {
            const auto bullet = child->Find<EnemyBulletBehaviour>();
            if (bullet && bullet->IsRunning()) bullet->RemoveSelf(true);
        }
    }
};

// How much the main hero slows enemy bullets. A thousand bullets in flight would each work it out
// from the hero's buffs at every fixed step, so it is worked out once a step.
float BulletSlowRatio() {
    struct Kept {
        const BattleHeroInfo* hero = nullptr;
        int frame = -1;
        float now = -1;
        float ratio = 0;
    };
    Kept& kept = GlobalState<Kept>();
    const BattleHeroInfo* hero = BattleModel::inst()->mainHeroInfo.Get();
    const int frame = Time::FrameCount();
    const float now = Time::Now();
    if (kept.hero != hero || kept.frame != frame || kept.now != now) {
        kept = {
            hero, frame, now,
            BattleTool::GetBattleAttribute(*hero, AttributeType::ENEMY_BULLET_SPEED_SLOW_RATIO)};
    }
    return kept.ratio;
}

Ref<SceneObject> ShowEffect(const std::string& name, Vec3 position) {
    return AutoPushEffectToPool::Play(EnemyBulletCreater::TemplatePath(name), position);
}

// Whatever the interval, a scale that goes from a value to the same value stays at it.
bool KeepsItsScale(const BulletData& data) {
    const auto keeps = [](float from, float to, ValueChangeLoopType loop) {
        return from == to &&
               (loop == ValueChangeLoopType::ONCE || loop == ValueChangeLoopType::LOOP_VALUE);
    };
    return keeps(data.scaleX1, data.scaleX2, data.scaleXChangeLoopType) &&
           keeps(data.scaleY1, data.scaleY2, data.scaleYChangeLoopType) &&
           keeps(data.scaleZ1, data.scaleZ2, data.scaleZChangeLoopType);
}

}  // namespace

EnemyBulletBehaviour::EnemyBulletBehaviour() = default;
EnemyBulletBehaviour::~EnemyBulletBehaviour() = default;

void EnemyBulletBehaviour::OnWake() {
    GlobalState<BossDeathWatch>();
    _collider = object().Find<Collider>();
    for (const auto& line : object().FindAllInChildren<LineRenderer>())
        _lines.Add({line, line->widthMultiplier});
    for (const auto& trail : object().FindAllInChildren<TrailRenderer>())
        _trails.Add({trail, trail->widthMultiplier});
}

void EnemyBulletBehaviour::Init(int bulletId, int createrId, EnemyType createrEnemyType) {
    const BulletData& data = GameManager::inst()->dicBulletData.At(bulletId);
    _flight = {.data = &data};
    // Only a bullet that flies through the hero minds staying in anything.
    HearOnly(data.throughPlayer ? TriggerNotice::ALL : TriggerNotice::ENTER | TriggerNotice::EXIT);
    std::ranges::fill(_scaleChanges, ValueChange{});
    this->createrId = createrId;
    this->createrEnemyType = createrEnemyType;
    canDestroyPlayerBullet = data.canDestroyPlayerBullet;
    followCreater = data.followCreater;
    destroyWhenCreaterDestroy = data.destroyWhenCreaterDestroy;
    wallBounceCount = data.wallBounceCount;
    activeTimer = 0;
    isBack = false;
    lastPosition = object().position();

    // A bullet hurts through its collider alone. Hurting through the particles of its effect would
    // need a particle system that reports particles meeting a collider, and ours have no trigger
    // and no bullet template draws its harm with particles: such a rule could only ever stay idle.
    if (_collider) _collider->SetEnabled(true);
    ClearAllTrails();
    UpdateBulletScale({data.scaleX1, data.scaleY1, data.scaleZ1});
    if (!data.fireEffectName.empty()) {
        ShowEffect(data.fireEffectName, lastPosition)->SetRotation(object().rotation());
    }
    _moveProxy.Make(data, *this);
    initCallback.Send();
    if (const auto animator = object().Find<Animator>()) {
        animator->SetTrigger("Show");
        animator->Update(0);
    }
}

void EnemyBulletBehaviour::RemoveSelf(bool triggerDestroyEffect) {
    const BulletData* data = std::exchange(_flight.data, nullptr);
    if (triggerDestroyEffect && data) FireEffect(data->destroyEffectType, data->destroyEffectValue);
    ++_flightNumber;
    _lstCreatedBullet.clear();
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, object());
    std::exchange(destroyCallback, {}).Send(*this);
}

void EnemyBulletBehaviour::CreateExplosion() {
    if (!_flight.data || _flight.data->explosionEffectName.empty()) return;
    ShowEffect(_flight.data->explosionEffectName, object().position())
        ->SetLocalScale(_flight.data->explositonEffectScale);
}

void EnemyBulletBehaviour::Explode() {
    CreateExplosion();
    RemoveSelf(true);
}

// The point may outlive this flight, and must not hand its bullets to the next.
void EnemyBulletBehaviour::FireEffect(BulletEffectType type, int value) {
    if (type == BulletEffectType::NONE) return;
    const auto point = SceneObject::Create("BulletEffectHandler");
    point->SetPosition(object().position());
    point->SetRotation(object().rotation());
    const auto onCreateBullet = [this, flight = _flightNumber](EnemyBulletBehaviour& bullet) {
        if (flight != _flightNumber || !bullet.followCreater) return;
        _lstCreatedBullet.Add(bullet);
        bullet.destroyCallback.Add(
            this, [this](EnemyBulletBehaviour& gone) { _lstCreatedBullet.Remove(&gone); });
    };
    point->Add<BulletEffectHandler>()->Init(type, value, createrId, createrEnemyType,
                                            {this, onCreateBullet});
}

void EnemyBulletBehaviour::OnUpdate() {
    const BulletData* data = _flight.data;
    if (!data) return;
    const bool effectsLeft = data->bulletEffectTriggerTimesMax == -1 ||
                             _flight.effectCount < data->bulletEffectTriggerTimesMax;
    if (effectsLeft && _flight.effectTimer >= data->bulletEffectTriggerInterval) {
        FireEffect(data->bulletEffectType, data->bulletEffectValue);
        ++_flight.effectCount;
        _flight.effectTimer -= data->bulletEffectTriggerInterval;
    }
    if (activeTimer >= data->activeTimeMax) return RemoveSelf(true);
    if (activeTimer >= data->colliderActiveTimeMax && _collider) _collider->SetEnabled(false);
    activeTimer += Time::Delta();
    _flight.effectTimer += Time::Delta();
}

void EnemyBulletBehaviour::OnFixedStep() {
    if (!_flight.data) return;
    const float slowRatio = BulletSlowRatio();
    const Vec3 before = object().position();
    const int flight = _flightNumber;
    if (const auto proxy = _moveProxy.get()) proxy->Step(slowRatio);
    if (flight != _flightNumber) return;

    lastPosition = object().position();
    _flight.bouncedThisStep = false;
    StepScale(slowRatio);
    const Vec3 step = lastPosition - before;
    Turn(step);
    if (Math::SqrLength(step) <= NO_MOTION) return;
    for (const auto& follower : _lstCreatedBullet) {
        if (follower) follower->Follow(step);
    }
}

void EnemyBulletBehaviour::Follow(Vec3 offset) {
    object().Translate(offset);
    targetPos += offset;
}

void EnemyBulletBehaviour::StepScale(float slowRatio) {
    const BulletData& data = *_flight.data;
    // Such a bullet has had its scale since its start.
    if (KeepsItsScale(data)) return;
    const auto slowed = [slowRatio](float interval) {
        return slowRatio >= 1 ? std::numeric_limits<float>::max() : interval / (1 - slowRatio);
    };
    auto& [x, y, z] = _scaleChanges;
    x.UpdateLoopChangeValue(data.scaleX1, data.scaleX2, slowed(data.scaleXChangeInterval),
                            data.scaleXChangeLoopType);
    y.UpdateLoopChangeValue(data.scaleY1, data.scaleY2, slowed(data.scaleYChangeInterval),
                            data.scaleYChangeLoopType);
    z.UpdateLoopChangeValue(data.scaleZ1, data.scaleZ2, slowed(data.scaleZChangeInterval),
                            data.scaleZChangeLoopType);
    UpdateBulletScale({x.current, y.current, z.current});
}

void EnemyBulletBehaviour::UpdateBulletScale(Vec3 scale) {
    if (createrEnemyType == EnemyType::ELITE) scale *= ELITE_SCALE;
    if (isLineBullet) {
        for (const auto& [line, width] : _lines) line->widthMultiplier = width * scale.x;
        return;
    }
    object().SetLocalScale(scale);
    for (const auto& [trail, width] : _trails) trail->widthMultiplier = width * scale.x;
}

void EnemyBulletBehaviour::Turn(Vec3 step) {
    const BulletData& data = *_flight.data;
    if (activeTimer < data.startMoveTime) return;
    const Vec3 spin(data.rotateSpeedX, data.rotateSpeedY, data.rotateSpeedZ);
    if (spin != Vec3(0)) return object().Rotate(spin * Time::FIXED_STEP);
    if (data.moveType == BulletMoveType::NONE || Math::SqrLength(step) <= NO_MOTION) return;
    // Most bullets fly straight, and already face their way.
    constexpr float SAME_WAY = 0.999999f;
    if (glm::dot(object().forward(), Math::Normalized(step)) < SAME_WAY) {
        object().SetRotation(Math::LookRotation(step));
    }
}

void EnemyBulletBehaviour::ClearAllTrails() {
    for (const auto& trail : _trails) trail.renderer->Clear();
}

// Tags are compared as views, which look at the lengths first: most contacts are with enemies,
// and a thousand bullets meet them at every fixed step.
void EnemyBulletBehaviour::OnTriggerEnter(Collider& other) {
    if (!_flight.data) return;
    const BulletData& data = *_flight.data;
    const SceneObject& body = other.body();
    const std::string_view tag = body.tag;
    if (tag == "Player") {
        const int flight = _flightNumber;
        Hurt(*other.Find<HeroBehaviour>());
        // What the hero does when hurt may already have ended this flight.
        if (!data.throughPlayer && flight == _flightNumber) Explode();
    } else if (tag == "Obstacle" || tag == "Trap") {
        if (!data.throughWall) HitWall(other);
    } else if (tag == "Shield") {
        if (!data.throughWall && Random::Value() <= GameConfig::inst()->shieldResistProbability)
            RemoveSelf(true);
    } else if (IsStoppedBy(other, body)) {
        Explode();
    }
}

bool EnemyBulletBehaviour::IsStoppedBy(Collider& other, const SceneObject& body) const {
    const std::string_view tag = body.tag;
    if (tag == "Enemy") return isBack && body.id() == createrId;
    if (!_flight.data->canBeDestroyedByPlayerSkillBullet) return false;
    if (tag == "Pet") return other.Find<PetBehaviour>()->petData->canBlockEnemyBullet;
    if (tag == "PlayerPassiveSkillBullet")
        return other.Find<HeroBulletBehaviourBase>()->bulletData->canDestroyEnemyBullet;
    return tag == "PlayerSkillButtle";
}

// A bullet that stops at the hero is gone after its first touch, so only one that passes through
// can still be inside the hero.
void EnemyBulletBehaviour::OnTriggerStay(Collider& other) {
    if (!_flight.data || !_flight.data->throughPlayer) return;
    if (std::string_view(other.body().tag) != "Player") return;
    if (Time::Now() - _flight.lastDamageTime > _flight.data->damageInterval)
        Hurt(*other.Find<HeroBehaviour>());
}

void EnemyBulletBehaviour::HitWall(Collider& wall) {
    if (_flight.bouncedThisStep || !Walls::BlocksBullet(wall.body())) return;
    if (_flight.bounces < wallBounceCount && !isLineBullet) return ExcuteWallBounce(wall);
    if (!_flight.data->canBack || isBack) return Explode();
    CreateExplosion();
    isBack = true;
}

void EnemyBulletBehaviour::ExcuteWallBounce(Collider& wall) {
    if (const auto proxy = _moveProxy.get()) proxy->ExcuteWallBounce(wall);
    _flight.bouncedThisStep = true;
    ++_flight.bounces;
    ClearAllTrails();
}

EnemyDamageType EnemyBulletBehaviour::GetDamageType() const {
    return createrEnemyType == EnemyType::TRAP ? EnemyDamageType::BULLET | EnemyDamageType::TRAP
                                               : EnemyDamageType::BULLET;
}

void EnemyBulletBehaviour::Hurt(HeroBehaviour& hero) {
    _flight.lastDamageTime = Time::Now();
    bool dodged = false;
    const float base = BattleModel::inst()->GetEnemyDamageValue(createrEnemyType);
    const int damage =
        BattleTool::GetMonsterDamage(*hero.battleHeroInfo, base, GetDamageType(), dodged);
    hero.SubtractBlood(damage, object().tag, createrId, GetDamageType(), dodged);
}

}  // namespace tarnwick
