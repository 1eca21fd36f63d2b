#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/trees/Task.h"
#include "game/battle/enemies/EnemyAttackData.h"

namespace tarnwick {

class EnemyBehaviour;

// Carries out one run of an attack action: ready, wind-up, the attack, a rest, and all that again
// for each consecutive attack. The kinds of attack fill in the phases, and call the base first.
class EnemyActionAttackProxyBase : public Owner {
public:
    enum class AttackState {
        ATTAKCK_READY,
        WAIT_ATTACK,
        ATTACKING,
        ATTACK_COMPLETE_WAIT,
        ATTACK_COMPLETE,
        ATTACK_FAILED,
    };

    // An additional attack follows another in its branch, and plays no animation of its own. A kind
    // that cannot run sets ATTACK_FAILED in its constructor, and is then given only its end.
    EnemyActionAttackProxyBase(EnemyBehaviour& enemy, const EnemyAttackData& attack,
                               bool isAdditional);

    // Up to half a second more or less, so that a pack does not attack in step.
    static float CoolDownOfAbout(float seconds);

    virtual void OnStart();
    TaskStatus OnUpdate();
    void OnFixedUpdate();
    // Starts the cool-down, however the run has ended.
    virtual void OnEnd();

protected:
    virtual void AttackReady();
    virtual void AttackReadyUpdate() {}
    // The kind sets `attackWaitTime` here.
    virtual void AttackEnter();
    virtual void AttackStart();
    virtual void AttackUpdate() {}
    virtual void AttackFixedUpdate() {}

    // Ends the attacking phase.
    void BeginCompleteWait();
    bool HasAttackAnimation() const { return !attackAnimateStateName.empty(); }
    // True for the first attack of the run, and for the later ones if the row says so.
    bool IsThisAttackAnimated() const;
    // Stands still for the ready phase, if it lasts longer than the least time given and this
    // attack is animated.
    void PlayReadyAnimation(float leastReadyTime);
    void PlayAttackAnimation();
    // Seconds from the start of the attack animation to the blow.
    float WindUpTime() const;
    // How far the base layer is through that state; -1 while it is in another, or about to restart.
    float ProgressOf(const std::string& state) const;
    bool IsAttackAnimationOver() const { return ProgressOf(attackAnimateStateName) > 1; }
    // By its name among the enemies' attack sounds. An empty name is silence.
    static void PlayAttackSound(const std::string& name);

    // The tree, and with it the proxy, never outlives the enemy.
    EnemyBehaviour& enemyBehaviour;
    SceneObject& transform;
    const EnemyAttackData& enemyAttackData;
    const bool isAdditionalAttack;
    // Empty for an attack without animation.
    const std::string attackAnimateStateName;

    AttackState attackState = AttackState::ATTAKCK_READY;
    // From 1.
    int consecutiveAtkCount = 1;
    float attackWaitTime = 0;
    // Since the ready phase or the wind-up began.
    float attackTimer = 0;
    float attackCompleteWaitTimer = 0;

private:
    // It ends with the proxy, so an attack that is cut short stays silent.
    Routine WaitPlayAttackReadySound();
    bool IsNextAttackDue() const;
};

}  // namespace tarnwick
