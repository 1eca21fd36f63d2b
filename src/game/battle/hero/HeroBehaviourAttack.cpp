/*
 * Aims and fires for a hero. While the hero lives, StateCheck picks a target each frame and raises
 * or lowers the weapon. The shooting clip then calls OnShoot through its animation event, so the
 * animator's speed sets the pace of fire, not a timer here. OnShoot turns the body and starts
 * CreateBullet, which fixes aim, bullet paths and bonus damage in one Volley and fires it once or
 * more. Missiles go their own way: TryCreateMissile loops beside all this with its own clock and
 * choice of enemies.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroAnimation.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletBehaviour.h"
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

constexpr float SAME_SQR_DISTANCE = 0.00001f;
// Above this "Blend" the hero counts as running.
constexpr float SHOOTING_BLEND_MAX = 6;
constexpr float RAISE_WEAPON_TIME = 0.05f;
constexpr float LOWER_WEAPON_TIME = 0.2f;
// Closer than this, a target gives no direction to turn to.
constexpr float LEAST_SQR_TURN_DISTANCE = 0.04f;

constexpr float VOLLEY_INTERVAL = 0.1f;
constexpr float BULLET_SPACING = 0.4f;
constexpr const char* WIDE_BULLET_PATH = "Perfabs/PlayerButtle/PlayerBulletEight";
constexpr float WIDE_BULLET_SPACING = 1;
constexpr int MOST_ABREAST_FORWARD = 3;
constexpr int MOST_ABREAST_BACKWARD = 2;
constexpr int MOST_SLANTING_PAIRS = 2;
constexpr float SLANT_ANGLE = 15;

constexpr float MISSILE_CHECK_INTERVAL = 0.1f;
constexpr float MISSILE_INTERVAL = 0.05f;
constexpr float MISSILE_HEIGHT = 0.5f;
constexpr std::array MISSILE_YAWS{-45.f, 0.f, 45.f};

bool CanBeAimedAt(const SceneObject& enemy) {
    // A dead enemy may still be among the children for a while, and one whose collider is off is
    // passed over too.
    return enemy.Get<Collider>()->enabled() && !enemy.Get<EnemyBehaviour>()->isDead;
}

void ShowSelectTag(const SceneObject& enemyObject, bool shown) {
    const EnemyBehaviour& enemy = *enemyObject.Get<EnemyBehaviour>();
    if (shown) {
        // A boss never gets the mark. Hiding has no such test, as switching off a mark that is not
        // shown changes nothing.
        if (enemy.IsBoss()) return;
        enemy.selectTag->ChildAt(0)->SetLocalScale(1);
    }
    enemy.selectTag->SetActive(shown);
}

}  // namespace

// What stays the same through the volleys of one shot.
struct HeroBehaviour::Volley {
    // Points at one of the hero's own lists and does not copy it, so that list must stay in place
    // until the last volley.
    const List<std::string>* paths = nullptr;
    float spacing = 0;
    Ref<EnemyBehaviour> target;
    bool isParallelBullet = false;
    float extraDamageRatio = 0;
    Quat rotation;
};

Ref<SceneObject> HeroBehaviour::FindTargetEnemy() {
    const SceneObject& enemies = *BattleManager::inst()->enemys;
    // The list is scratch space for this one call. It holds bare pointers, so what an earlier call
    // left must not be read.
    _candidates.clear();
    for (int index = 0; index < enemies.childCount(); ++index) {
        SceneObject& enemy = *enemies.ChildAt(index);
        if (!CanBeAimedAt(enemy)) continue;
        _candidates.Add({&enemy, Math::SqrLength(enemy.position() - object().position())});
    }
    if (_candidates.empty()) return nullptr;

    // Sorts only as far as it must, since the nearest is mostly in view. Of equals the later wins.
    for (int rank = 0; rank < _candidates.Count() - 1; ++rank) {
        // Each pass carries the nearest of the rest down to `rank` and leaves the places before it
        // alone. From squared distances 9, 4, 1 the first pass makes 1, 9, 4, and a second, needed
        // only if the first enemy is hidden, makes 1, 4, 9.
        for (int index = _candidates.Count() - 2; index >= rank; --index) {
            Candidate& earlier = _candidates[index];
            Candidate& later = _candidates[index + 1];
            if (later.sqrDistance - earlier.sqrDistance < SAME_SQR_DISTANCE) {
                std::swap(earlier, later);
            }
        }
        if (HasClearLineTo(_candidates[rank].enemy->position())) return _candidates[rank].enemy;
    }
    return _candidates.front().enemy;
}

bool HeroBehaviour::HasClearLineTo(Vec3 enemyPosition) const {
    const Vec3 way = enemyPosition - object().position();
    const Vec3 origin = object().position() + Math::UP * Walls::RAY_HEIGHT;
    // Other enemies on the way do not count; only obstacles that stop bullets do.
    return !Physics::RaycastAll(origin, Math::OnGround(way), Math::Length(way))
                .Any([](const RayHit& hit) {
                    return hit.tag() == "Obstacle" && Walls::BlocksBullet(hit.object());
                });
}

void HeroBehaviour::SetTarget(Ref<SceneObject> enemy) {
    const Ref<SceneObject> previous = std::exchange(_targetEnemy, enemy);
    // StateCheck calls this every frame, so an unchanged target must return early. Other heroes
    // keep their target too, but the mark shows only the main hero's.
    if (previous == enemy || !IsMainHero()) return;
    if (previous) ShowSelectTag(*previous, false);
    if (enemy) ShowSelectTag(*enemy, true);
}

void HeroBehaviour::StateCheck() {
    if (!IsDead()) {
        SetTarget(FindTargetEnemy());
        UpdateShooting();
    }
    const bool shooting = _animator->GetBool(HeroAnimation::IS_SHOOT);
    // An attack interval of 0.5 seconds plays the clip twice a second. Outside shooting the speed
    // returns to 1.
    _animator->SetFloat(HeroAnimation::ATTACK_SPEED,
                        shooting ? 1 / BattleTool::GetHeroAtkInterval(*battleHeroInfo) : 1);
}

bool HeroBehaviour::CanShootTarget() const {
    const BattleModel& battle = *BattleModel::inst();
    const float range = GameConfig::inst()->heroShootScope;
    // The target is tested first because the last test reads its position. Distances are compared
    // as squares, and an enemy at exactly the range is out of reach.
    return _targetEnemy && battle.bossShowStage == 0 &&
           battle.battleGuideStep() != BattleGuideStep::BEFORE_ROLL && !IsRootedBySuperSkill() &&
           Math::SqrLength(_targetEnemy->position() - object().position()) < range * range;
}

void HeroBehaviour::UpdateShooting() {
    const bool able =
        CanShootTarget() && _animator->GetFloat(HeroAnimation::BLEND) <= SHOOTING_BLEND_MAX;
    // Once the weapon is up, only `able` keeps it there. The wait after moving and the roll are
    // weighed just when raising it.
    if (_animator->GetBool(HeroAnimation::IS_SHOOT)) {
        if (able) return;
        _animator->SetBool(HeroAnimation::IS_SHOOT, false);
        _animator->CrossFade(HeroAnimation::STAND_OR_RUN, LOWER_WEAPON_TIME);
        return;
    }
    // A last moving time of 0 means that the hero has not moved in this life, so there is nothing
    // to wait for.
    const bool settled = _lastMovingTime == 0 || Time::Now() - _lastMovingTime >=
                                                     BattleModel::inst()->weaponMoveEndWaitTime;
    if (!able || !settled || IsRolling()) return;
    _animator->SetBool(HeroAnimation::IS_SHOOT, true);
    _animator->CrossFade(HeroAnimation::SHOOT, RAISE_WEAPON_TIME);
}

void HeroBehaviour::OnShoot(int weaponIndex) {
    // An event can still arrive after the flag was cleared, while the clip fades out. It must not
    // fire.
    if (!_targetEnemy || !_animator->GetBool(HeroAnimation::IS_SHOOT)) return;
    // If the gun named has no muzzle, the one from the last shot stays. The child of the body
    // serves only when there has been none at all.
    if (weaponIndex == 0 && _bulletFireTransform1) _bulletFireTransform = _bulletFireTransform1;
    if (weaponIndex == 1 && _bulletFireTransform2) _bulletFireTransform = _bulletFireTransform2;
    if (!_bulletFireTransform) {
        _bulletFireTransform = object().Child(HeroSkillShootController::FIRE_POS_PATH);
    }

    const Vec3 way = Math::OnGround(_targetEnemy->position() - object().position());
    // The limit is a squared one: 0.04 stands for a distance of 0.2. The turn comes before the
    // shot because FireVolley spaces bullets along the body's right.
    if (Math::SqrLength(way) > LEAST_SQR_TURN_DISTANCE) {
        object().SetRotation(Math::LookRotation(way));
    }
    StartRoutine(CreateBullet(_targetEnemy));
    const Ref<SceneObject> flash = AutoPushEffectToPool::Play(BattleDefine::HERO_FIRE_EFFECT_PATH,
                                                              _bulletFireTransform->position());
    if (flash) flash->SetRotation(object().rotation());
    Trigger(SkillTriggerType::SHOOT_START);
}

Routine HeroBehaviour::CreateBullet(Ref<SceneObject> target) {
    const Vec3 way = Math::OnGround(target->position() - _bulletFireTransform->position());
    Volley volley{
        .paths = &_arrBulletPath,
        .spacing = _arrBulletPath[0] == WIDE_BULLET_PATH ? WIDE_BULLET_SPACING : BULLET_SPACING,
        .target = target->Get<EnemyBehaviour>(),
        .isParallelBullet = battleHeroInfo->parallelBulletCount > 0,
        .rotation = Math::LookRotation(way)};
    // Buffs are spent once for the whole shot, however many volleys follow.
    SpendAttackBuffs(volley);

    // A dartle count of 2 gives three volleys, at 0, 0.1 and 0.2 seconds. They keep the direction
    // of the first, but each starts from where the muzzle is by then.
    for (int index = 0; index <= battleHeroInfo->dartleCount; ++index) {
        if (index > 0) co_await Seconds(VOLLEY_INTERVAL);
        FireVolley(volley);
        PlayFireSound();
    }
    // Used-up buffs can go now, since their bonus was copied into the volley before the first
    // bullet.
    buffContainer.CheckReachTriggerTimesRemoveBuff();
}

void HeroBehaviour::SpendAttackBuffs(Volley& volley) {
    for (const auto& buff : buffContainer.GetBuffsByType(BuffType::ADD_NORMAL_ATTACK_DAMAGE)) {
        const BuffData& row = *buff->buffData;
        // With a `buffValue3` of 2 the buff strengthens two shots and is skipped from the third
        // on. Several buffs add up: a `buffValue1` of 0.2 held three times adds 0.6.
        if (buff->effectTriggerCount >= row.buffValue3) continue;
        volley.extraDamageRatio += row.buffValue1 * buff->buffCount;
        if (row.buffValue2 > 0) volley.paths = &_arrStrengtheningBulletPath;
        ++buff->effectTriggerCount;
    }
}

void HeroBehaviour::FireVolley(const Volley& volley) {
    using enum HeroBulletBallisticCurve;
    const auto fire = [&](HeroBulletBallisticCurve curve, float yaw, float spacesRight = 0) {
        // Each bullet draws its own path, so one volley may mix the weapon's bullets.
        const std::string& path = (*volley.paths)[Random::Range(0, volley.paths->Count())];
        const Ref<SceneObject> holder = BattleAssets::inst()->GetGameObjectFromPool(path);
        if (!holder) return;
        holder->SetRotation(volley.rotation * Math::Euler(0, yaw, 0));
        // The bullet starts one spacing ahead along its own way, but is shifted sideways along the
        // body's right, which keeps a row level with the hero.
        holder->SetPosition(_bulletFireTransform->position() +
                            (holder->forward() + object().right() * spacesRight) * volley.spacing);
        holder->FindInChildren<HeroBulletBehaviour>()->Init(path, battleHeroInfo, curve,
                                                            volley.isParallelBullet, volley.target,
                                                            volley.extraDamageRatio);
    };
    const auto fireAbreast = [&](HeroBulletBallisticCurve curve, float yaw, int count, int most) {
        if (count > most) return;
        // The row is centred on the muzzle. Three bullets stand at -1, 0 and 1 spaces, two at -0.5
        // and 0.5, and a count of 0 fires none.
        for (int index = 0; index < count; ++index) fire(curve, yaw, index - (count - 1) / 2.f);
    };
    const auto firePair = [&](HeroBulletBallisticCurve curve, float yaw) {
        fire(curve, yaw);
        fire(curve, -yaw);
    };

    const BattleHeroInfo& hero = *battleHeroInfo;
    fireAbreast(MAIN, 0, 1 + hero.parallelBulletCount, MOST_ABREAST_FORWARD);
    // Two pairs leave at 15 and 30 degrees to either side; a higher count adds no more.
    for (int pair = 1; pair <= std::min(hero.slantingBulletCount, MOST_SLANTING_PAIRS); ++pair) {
        firePair(SLANTING, SLANT_ANGLE * pair);
    }
    if (hero.twoSideBullet) firePair(SIDE, 90);
    fireAbreast(BACK, 180, hero.backwardBulletCount, MOST_ABREAST_BACKWARD);
}

void HeroBehaviour::PlayFireSound() {
    // Besides having nothing to play, an empty list would make the remainder below divide by zero.
    if (_lstFireAudio.empty()) return;
    SoundTool::inst()->PlaySoundEffect(_lstFireAudio[_lastFireAudioIndex]);
    _lastFireAudioIndex = (_lastFireAudioIndex + 1) % _lstFireAudio.Count();
}

Routine HeroBehaviour::TryCreateMissile() {
    co_await NextFrame();
    while (true) {
        if (IsMissileDue()) {
            auto enemies = BattleTool::GetEnemyInRange(object().position(),
                                                       GameConfig::inst()->missileTargetRange,
                                                       BattleTool::ALL_ENEMIES);
            // The loop waits for the whole salvo before it checks again. With no enemy in range
            // the clock is left alone, so the salvo stays due and goes out soon after one appears.
            if (!enemies.empty()) co_await StartRoutine(LaunchMissiles(std::move(enemies)));
        }
        co_await Seconds(MISSILE_CHECK_INTERVAL);
    }
}

bool HeroBehaviour::IsMissileDue() const {
    const int elements = battleHeroInfo->dicMissileElement.Count();
    // The elements share the interval: 6 seconds and two elements give a salvo after 3. Testing
    // the count first keeps the division from a zero.
    return elements > 0 && BattleModel::inst()->bossShowStage == 0 &&
           Time::Now() - _lastCreateMissileTime > battleHeroInfo->missileCreateInterval / elements;
}

ElementType HeroBehaviour::NextMissileElement() {
    const List<ElementType>& order = BattleDefine::LST_MISSILE_ELEMENT_ORDER;
    // The index carries over between calls, so the elements take turns. If the hero has only those
    // at places 0 and 2 of three, the calls give 0, 2, 0. One full round without a match means
    // that none is known.
    for (int tries = 0; tries < order.Count(); ++tries) {
        _lastCreateMissileElementIndex = (_lastCreateMissileElementIndex + 1) % order.Count();
        const ElementType element = order[_lastCreateMissileElementIndex];
        if (battleHeroInfo->dicMissileElement.Contains(element)) return element;
    }
    Fail("the hero's missiles are of no known element");
}

Routine HeroBehaviour::LaunchMissiles(List<Ref<SceneObject>> enemies) {
    // The clock starts with the first missile, so the time that the salvo takes is part of the
    // interval. The element is also chosen once, for all its missiles.
    _lastCreateMissileTime = Time::Now();
    const int bulletId = BattleDefine::DIC_MISSILE_BULLET_ID.At(NextMissileElement());
    const std::string path = HeroBulletPath(bulletId);
    for (int index = 0; index < battleHeroInfo->missileCreateCount; ++index) {
        if (index > 0) co_await Seconds(MISSILE_INTERVAL);
        const Ref<SceneObject> enemy = Random::Pick(enemies);
        const Ref<SceneObject> missile = BattleAssets::inst()->GetGameObjectFromPool(path);
        // Taken anew for each missile, as the hero may have walked on during the wait.
        const Vec3 start = Math::WithY(object().position(), MISSILE_HEIGHT);
        missile->SetPosition(start);
        missile->SetRotation(Math::LookRotation(Math::OnGround(enemy->position() - start)));
        // The missiles fan out to -45, 0 and 45 degrees from the way to their enemy, and the
        // fourth begins again at -45.
        missile->Rotate({0, MISSILE_YAWS[index % MISSILE_YAWS.size()], 0});
        const auto bullet = missile->Get<HeroPassiveSkillBulletBehaviour>();
        // Set before Init, so that the target is already known when the bullet is set up.
        bullet->targetId = enemy->id();
        bullet->Init(bulletId, battleHeroInfo, path);
    }
}

}  // namespace tarnwick
