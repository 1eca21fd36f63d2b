/*
 * Decides whether an enemy may attack now, and with what. On waking, it looks up each attack it
 * could choose in any phase, and a single unknown id makes Check refuse from then on. Check then
 * tests the range, takes a ready skill or else draws a normal attack, and leaves the result in the
 * enemy's currSelectAttackId for other tasks of the tree.
 */
#include "game/battle/enemies/EnemyConditionalEnterAttack.h"

#include "engine/core/Random.h"
#include "engine/trees/TaskRegistry.h"
#include "game/battle/enemies/EnemyActionAttack.h"

namespace tarnwick {
namespace {

constexpr float LEAST_ATTACK_RANGE = 0.00001f;

}  // namespace

REGISTER_TASK(EnemyConditionalEnterAttack);

auto EnemyConditionalEnterAttack::SkillsOf(int phase) const -> const List<EnemyAttackInfo>& {
    // Phases count from 1, and at() throws for one outside 1 to 4. The array holds pointers, so
    // the reference returned is to the member list and outlives the array.
    return *std::array{&lstSkillAttackInfo1, &lstSkillAttackInfo2, &lstSkillAttackInfo3,
                       &lstSkillAttackInfo4}
                .at(phase - 1);
}

auto EnemyConditionalEnterAttack::NormalAttacksOf(int phase) const
    -> const List<EnemyNormalAttackInfo>& {
    return *std::array{&lstNormalAttackInfo1, &lstNormalAttackInfo2, &lstNormalAttackInfo3,
                       &lstNormalAttackInfo4}
                .at(phase - 1);
}

List<int> EnemyConditionalEnterAttack::AttackIds(const EnemyData& enemy) const {
    List<int> ids;
    for (int phase = 1; phase <= EnemyBehaviour::LAST_PHASE; ++phase) {
        for (const auto& skill : SkillsOf(phase)) ids.Add(skill.enemyAttackId);
        for (const auto& attack : NormalAttacksOf(phase)) ids.Add(attack.IdFor(enemy));
    }
    return ids;
}

void EnemyConditionalEnterAttack::OnWake() {
    EnemyConditionalBase::OnWake();
    for (const int attackId : AttackIds(enemyData())) {
        if (!EnemyActionAttack::FindAttack(attackId)) _hasInvalidData = true;
    }
}

bool EnemyConditionalEnterAttack::Check() {
    const float range = enemyData().atkRange;
    if (_hasInvalidData || IsBossBeingShown()) return false;
    // A range of 0 marks an enemy that does not attack here; without the first test, a hero on the
    // very same spot would count as within it.
    if (range < LEAST_ATTACK_RANGE || !IsHeroWithin(range)) return false;

    int& chosen = enemyBehaviour().currSelectAttackId;
    chosen = ChooseSkill();
    // Once this far, the field is overwritten even when nothing is chosen, so NO_ATTACK replaces
    // the last choice; the early returns above leave it as it was.
    if (chosen == EnemyBehaviour::NO_ATTACK) chosen = ChooseNormalAttack();
    return chosen != EnemyBehaviour::NO_ATTACK;
}

// A skill begins to cool down when it is first considered, not when the enemy appears.
int EnemyConditionalEnterAttack::ChooseSkill() const {
    Map<int, float>& coolDowns = enemyBehaviour().dicLeftAttackCd;
    for (const auto& [attackId] : SkillsOf(enemyBehaviour().phase)) {
        // The loop stops at the first ready skill, so those after it are not considered and their
        // first cool-down does not start yet.
        if (!coolDowns.Contains(attackId)) {
            // Must relies on OnWake having found every id; otherwise Check has already returned.
            const float initCd = Must(EnemyActionAttack::FindAttack(attackId)).attackInitCd;
            coolDowns.Set(attackId, EnemyActionAttackProxyBase::CoolDownOfAbout(initCd));
        }
        if (coolDowns.At(attackId) <= 0) return attackId;
    }
    return EnemyBehaviour::NO_ATTACK;
}

int EnemyConditionalEnterAttack::ChooseNormalAttack() const {
    if (enemyBehaviour().leftNormalAttackCd > 0) return EnemyBehaviour::NO_ATTACK;
    float lot = Random::Value();
    for (const auto& attack : NormalAttacksOf(enemyBehaviour().phase)) {
        // With chances 0.3 and 0.5, a lot of 0.6 misses the first, drops to 0.3 and takes the
        // second; 0.9 drops to 0.6, then 0.1, and takes none.
        if (lot <= attack.attackProbability) return attack.IdFor(enemyData());
        lot -= attack.attackProbability;
    }
    return EnemyBehaviour::NO_ATTACK;
}

}  // namespace tarnwick
