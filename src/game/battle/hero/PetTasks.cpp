// How a pet chooses what to do, and how it walks. Its attack is in PetAttack.cpp.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/trees/TaskRegistry.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/pets/PetData.h"

namespace tarnwick {
namespace {

// A pet keeps between these distances from the hero.
constexpr float FOLLOW_RANGE_MIN = 1.5f;
constexpr float FOLLOW_RANGE_MAX = 5.4f;
constexpr float STROLL_SPEED_RATIO = 0.2f;
constexpr float PATROL_INTERVAL_JITTER = 0.3f;

// The tasks below share this base. OnWake looks up the pet's behaviour, so the object needs a
// PetBehaviour, whose fields carry state from one task to another.
template <class Base>
class PetTask : public Base {
protected:
    void OnWake() override { _pet = this->object().template Get<PetBehaviour>(); }
    Vec3 WayToHero() const {
        return BattleManager::inst()->hero->position() - this->object().position();
    }

    Ref<PetBehaviour> _pet;
};

class PetCanEnterAttack : public PetTask<ConditionalTask> {
    bool Check() override {
        // During the attack cooldown or a boss show this leaves before the search, so the target
        // and the attack count keep their last values.
        if (_pet->leftAttackCd > 0 || static_cast<int>(BattleModel::inst()->bossShowStage) > 0)
            return false;
        const Vec3 here = object().position();
        const Ref<SceneObject> enemy = BattleTool::GetNearestEnemy(here);
        const bool inRange =
            enemy && Math::Distance(enemy->position(), here) <= _pet->petData->attackRange;
        // The check also records its finding. Out of range it clears the target and the attack
        // count, and a count of 0 is what the patrol and the walk to the hero wait for.
        _pet->targetEnemyId = inRange ? enemy->id() : PetBehaviour::NO_TARGET;
        if (!inRange) _pet->consecutiveAtkCount = 0;
        return inRange;
    }
};

class PetCanEnterPatrol : public PetTask<ConditionalTask> {
    bool Check() override { return _pet->consecutiveAtkCount <= 0 && _pet->leftPatrolCd <= 0; }
};

class PetCanMoveToHero : public PetTask<ConditionalTask> {
    bool Check() override {
        // Setting out takes more than 5.4, but PetMoveToHero walks on until 1.5. The gap prevents
        // switching back and forth: at 4 a resting pet stays, while a walking one goes on.
        return _pet->consecutiveAtkCount <= 0 && Math::Length(WayToHero()) > FOLLOW_RANGE_MAX;
    }
};

class PetIdle : public PetTask<ActionTask> {
    void OnStart() override { _pet->ChangeAniamtorState("Idle"); }
    TaskStatus OnUpdate() override { return TaskStatus::RUNNING; }
};

// Through anything, so that a pet is never left behind.
class PetMoveToHero : public PetTask<ActionTask> {
    void OnStart() override { _pet->ChangeAniamtorState("Move"); }

    TaskStatus OnUpdate() override {
        const Vec3 way = WayToHero();
        // Past this line the way is longer than 1.5, so it is never a zero vector when normalised.
        if (Math::Length(way) <= FOLLOW_RANGE_MIN) return TaskStatus::SUCCESS;
        object().Translate(Math::Normalized(way) * (_pet->petData->moveSpeed * Time::Delta()));
        object().SetRotation(Math::LookRotation(way));
        return TaskStatus::RUNNING;
    }
};

class PetPatrol : public PetTask<ActionTask> {
    void OnStart() override {
        const Vec3 direction = Math::YawDirection(Random::Range(0.f, 360.f));
        // Chosen once, from where the hero stands at the start; it does not follow the hero during
        // the walk.
        _targetPos = BattleManager::inst()->hero->position() +
                     direction * Random::Range(FOLLOW_RANGE_MIN, FOLLOW_RANGE_MAX);
        object().LookAt(_targetPos);
        _pet->ChangeAniamtorState("Move");
    }

    TaskStatus OnUpdate() override {
        const bool fighting = BattleManager::inst()->enemys->childCount() > 0;
        const float step =
            _pet->petData->moveSpeed * (fighting ? 1 : STROLL_SPEED_RATIO) * Time::Delta();
        const Vec3 here = object().position();
        // The last step lands on `_targetPos` itself, so the test for equality can end the walk.
        // The move is tried first, so that step is still taken; a move that TryTranslate refuses
        // ends the patrol too.
        const Vec3 next = Math::MoveTowards(here, _targetPos, step);
        return _pet->TryTranslate(next - here) && next != _targetPos ? TaskStatus::RUNNING
                                                                     : TaskStatus::SUCCESS;
    }

    void OnEnd() override {
        // With an interval of 2, the cooldown becomes 1.7 to 2.3.
        _pet->leftPatrolCd = _pet->petData->patrolInterval +
                             Random::Range(-PATROL_INTERVAL_JITTER, PATROL_INTERVAL_JITTER);
    }

    Vec3 _targetPos;
};

REGISTER_TASK(PetCanEnterAttack);
REGISTER_TASK(PetCanEnterPatrol);
REGISTER_TASK(PetCanMoveToHero);
REGISTER_TASK(PetIdle);
REGISTER_TASK(PetMoveToHero);
REGISTER_TASK(PetPatrol);

}  // namespace
}  // namespace tarnwick
