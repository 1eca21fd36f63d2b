/*
 * Carries out one attack of a pet as a task of its behaviour tree. OnStart sets the next
 * cool-down, starts the animation and hands the shooting to a routine, which waits for the moment
 * of the shot, looks the target up again and fires the volleys. OnUpdate keeps the task running
 * until both routine and animation are over, and OnEnd also tidies up after an attack that is cut
 * short.
 */
#include "engine/animation/Animator.h"
#include "engine/trees/TaskRegistry.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/BuffData.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/PetBulletBehaviour.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/pets/PetData.h"

namespace tarnwick {
namespace {

constexpr int ATTACKS_IN_A_PAIR = 2;
constexpr int NO_ANIMATION = -1;
constexpr float ANIMATION_FRAME_RATE = 30;
constexpr float VOLLEY_INTERVAL = 0.1f;
constexpr float BULLET_SPACING = 0.4f;
constexpr float MUZZLE_LEAD = 0.4f;
constexpr float SLANT = 15;
constexpr int MOST_UPGRADES = 2;

// One attack of a pet on the enemy that its guard chose: a volley, or more with upgrades.
class PetAttack : public ActionTask {
    using Curve = HeroBulletBallisticCurve;
    using Upgrade = SkillStrengthenBulletType;

    void OnWake() override { _pet = object().Get<PetBehaviour>(); }

    void OnStart() override {
        _targetEnemy = BattleTool::GetEnemyById(_pet->targetEnemyId);
        const float haste = 1 + BattleTool::GetPetBattleAttribute(*_pet->battlePetInfo,
                                                                  AttributeType::ATTACK_RATE_RATIO);
        const float interval = row().attackInterval / haste;
        // The count alternates between 1 and 0, so the first attack of a pair is followed by the
        // interval and the second by the full cool-down. A rate bonus of 0.25 cuts an interval of
        // 1 to 0.8.
        _pet->consecutiveAtkCount = (_pet->consecutiveAtkCount + 1) % ATTACKS_IN_A_PAIR;
        _pet->leftAttackCd = _pet->consecutiveAtkCount > 0 ? interval : row().attackCd / haste;
        // Must precede the routine, whose wait is divided by the animator speed set here.
        if (row().attackAniamtorIndex != NO_ANIMATION) Animate(interval);
        FaceTarget();
        _volleys = Routines::Start(this, FireVolleys());
    }

    TaskStatus OnUpdate() override {
        if (_volleys) return TaskStatus::RUNNING;
        const Animator& animator = _pet->animator();
        // While the animator blends into the attack, the current state is still the earlier one,
        // so the name has to match before the time counts. A normalized time above 1 means one
        // full pass.
        const bool over = row().attackAniamtorIndex == NO_ANIMATION ||
                          (!animator.nextState().IsName(_stateName) &&
                           animator.currentState().IsName(_stateName) &&
                           animator.currentState().normalizedTime > 1);
        return over ? TaskStatus::SUCCESS : TaskStatus::RUNNING;
    }

    void OnEnd() override {
        _volleys.Stop();
        // The pet's other animations share this animator and would otherwise keep the attack's
        // pace.
        _pet->animator().speed = 1;
    }

    // Quickened to fit the interval, never slowed.
    void Animate(float interval) {
        _stateName = Format("Attack{0}", row().attackAniamtorIndex);
        _pet->ChangeAniamtorState(_stateName, true);
        // A clip of 0.6 seconds plays at 1.5 for an interval of 0.4, and at 1 for an interval of
        // 1.
        _pet->animator().speed = std::max(_pet->animator().ClipLength(_stateName) / interval, 1.f);
    }

    void FaceTarget() {
        if (_targetEnemy)
            object().LookAt(Math::WithY(_targetEnemy->position(), object().position().y));
    }

    Routine FireVolleys() {
        // The wait is given in frames at normal pace: frame 12 comes after 0.4 seconds, or after
        // 0.2 when the animation runs twice as fast.
        co_await Seconds(row().attackWaitFrame / ANIMATION_FRAME_RATE / _pet->animator().speed);
        // A pooled enemy may be another by now.
        _targetEnemy = BattleTool::GetEnemyById(_pet->targetEnemyId);
        if (_targetEnemy) {
            FaceTarget();
            // Done once per attack, so its volleys share one bonus and use up one trigger of each
            // buff that counts.
            _extraDamageRatio = SpendAttackBuffs();
            // The count is of extra volleys: 2 gives three in a row.
            for (int volley = Count(Upgrade::DARTLE); volley >= 0; --volley) {
                FireVolley();
                co_await Seconds(VOLLEY_INTERVAL);
            }
        }
        _pet->buffContainer.CheckReachTriggerTimesRemoveBuff();
    }

    float SpendAttackBuffs() {
        float ratio = 0;
        for (const auto& buff :
             _pet->buffContainer.GetBuffsByType(BuffType::ADD_NORMAL_ATTACK_DAMAGE)) {
            // buffValue3 limits how many attacks a buff serves: with 2, the third attack passes it
            // over. A buffValue1 of 0.2 with a buffCount of 3 adds 0.6.
            if (buff->buffData->buffValue3 <= buff->effectTriggerCount) continue;
            ratio += buff->buffData->buffValue1 * buff->buffCount;
            ++buff->effectTriggerCount;
        }
        return ratio;
    }

    void FireVolley() {
        // Beyond the counts that the front and the back have places for, they fire nothing.
        const int parallel = Count(Upgrade::PARALLEL_BULLET);
        if (parallel >= 0 && parallel <= MOST_UPGRADES) FireAbreast(parallel + 1, 0, Curve::MAIN);
        // Two upgrades give shots at 15 and 30 degrees to both sides; further ones add nothing.
        for (int pair = 1; pair <= std::min(Count(Upgrade::SLANTING_BULLET), MOST_UPGRADES);
             ++pair) {
            FireBothWays(SLANT * pair, Curve::SLANTING);
        }
        if (_pet->battlePetInfo->dicStrengthenBulletInfo.Contains(Upgrade::TWO_SIDE_BULLET))
            FireBothWays(90, Curve::SIDE);
        const int backward = Count(Upgrade::BACKWARD_BULLET);
        if (backward <= MOST_UPGRADES) FireAbreast(backward, 180, Curve::BACK);
        if (row().shootAudioName.empty()) return;
        BattleAssets::inst()->PlaySound(
            Format(BattleDefine::PET_SHOOT_AUDIO_PATH, row().shootAudioName));
    }

    void FireAbreast(int count, float yaw, Curve curve) {
        // The row is centred on the pet: three bullets sit at -0.4, 0 and 0.4, two at -0.2 and
        // 0.2.
        for (int index = 0; index < count; ++index)
            Fire(yaw, (index - (count - 1) / 2.f) * BULLET_SPACING, curve);
    }

    void FireBothWays(float yaw, Curve curve) {
        Fire(yaw, 0, curve);
        Fire(-yaw, 0, curve);
    }

    void Fire(float yaw, float offset, Curve curve) {
        const std::string path =
            Format(BattleDefine::PET_BULLET_PREFAB_PATH, row().bulletResourceName);
        const Ref<SceneObject> bullet = BattleAssets::inst()->GetGameObjectFromPool(path);
        // The rotation has to be set first, because the lead below runs along the bullet's own
        // forward. The sideways offset follows the pet's right instead.
        bullet->SetRotation(Math::Euler(0, yaw, 0) * object().rotation());
        bullet->SetPosition(_pet->bulletCreateTransform->position() +
                            bullet->forward() * MUZZLE_LEAD + object().right() * offset);
        bullet->FindInChildren<PetBulletBehaviour>()->Init(
            path, _pet->battlePetInfo, curve, Count(Upgrade::PARALLEL_BULLET) > 0,
            _targetEnemy->Get<EnemyBehaviour>(), _extraDamageRatio);
    }

    const PetData& row() const { return *_pet->petData; }
    int Count(Upgrade upgrade) const { return _pet->battlePetInfo->UpgradeCount(upgrade); }

    Ref<PetBehaviour> _pet;
    Ref<SceneObject> _targetEnemy;
    std::string _stateName;
    RoutineHandle _volleys;
    float _extraDamageRatio = 0;
};

REGISTER_TASK(PetAttack);

}  // namespace
}  // namespace tarnwick
