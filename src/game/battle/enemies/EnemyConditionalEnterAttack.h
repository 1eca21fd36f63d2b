#pragma once

#include "game/battle/enemies/EnemyTask.h"

namespace tarnwick {

// Chooses the enemy's next attack from the lists of its phase: the first skill that has cooled
// down, or else a normal attack by lot. It draws and writes, so only ask it when it may act.
class EnemyConditionalEnterAttack : public EnemyConditionalBase {
public:
    struct EnemyAttackInfo {
        int enemyAttackId = 0;
        JSON_FIELDS(enemyAttackId)
    };

    struct EnemyNormalAttackInfo {
        int IdFor(const EnemyData& enemy) const {
            return enemyAttackIdReadFromEnemyData ? enemy.attackId : enemyAttackId;
        }

        int enemyAttackId = 0;
        bool enemyAttackIdReadFromEnemyData = false;
        // Where a list's add up to less than 1, the rest is the chance of no attack.
        float attackProbability = 0;
        JSON_FIELDS(enemyAttackId, enemyAttackIdReadFromEnemyData, attackProbability)
    };

    // Every attack that it may choose for that kind of enemy, in any phase.
    List<int> AttackIds(const EnemyData& enemy) const;

    List<EnemyAttackInfo> lstSkillAttackInfo1, lstSkillAttackInfo2, lstSkillAttackInfo3,
        lstSkillAttackInfo4;
    List<EnemyNormalAttackInfo> lstNormalAttackInfo1, lstNormalAttackInfo2, lstNormalAttackInfo3,
        lstNormalAttackInfo4;
    JSON_FIELDS(lstSkillAttackInfo1, lstNormalAttackInfo1, lstSkillAttackInfo2,
                lstNormalAttackInfo2, lstSkillAttackInfo3, lstNormalAttackInfo3,
                lstSkillAttackInfo4, lstNormalAttackInfo4)

private:
    void OnWake() override;
    bool Check() override;

    const List<EnemyAttackInfo>& SkillsOf(int phase) const;
    const List<EnemyNormalAttackInfo>& NormalAttacksOf(int phase) const;
    // These answer NO_ATTACK when there is none.
    int ChooseSkill() const;
    int ChooseNormalAttack() const;

    bool _hasInvalidData = false;
};

}  // namespace tarnwick
