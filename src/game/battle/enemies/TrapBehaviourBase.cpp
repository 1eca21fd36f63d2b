/*
 * Starts a trap's routine on each set-up, stops its tweens on removal, and answers whether it is
 * active and which enemies it blocks.
 */
#include "game/battle/enemies/TrapBehaviourBase.h"

#include "engine/tween/Tween.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleModel.h"

namespace tarnwick {

void TrapBehaviourBase::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    movingPart()->SetLocalEulerAngles(Vec3(0));
    StartRoutine(Run());
}

void TrapBehaviourBase::RemoveSelf() {
    // The turns and moves are tweens owned by this trap; left running, they would go on moving a
    // pooled object's part.
    Tweens::Kill(this);
    ObstacleBehaviourBase::RemoveSelf();
}

bool TrapBehaviourBase::CanBlockEnemy(const EnemyData& enemy) const {
    return _canBlockEnemy && enemy.moveWay == BattleObjectMoveWay::ON_GROUND;
}

bool TrapBehaviourBase::IsActive() const {
    const BattleModel& battle = *BattleModel::inst();
    const bool passed = isSurpriseMap ? battle.currSurpriseMapPassed : battle.currMapPassed;
    return IsWithHero() && MapsAhead() == 0 && !passed;
}

}  // namespace tarnwick
