// The ways in which an enemy stands and moves. Trees find them by name.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/trees/TaskRegistry.h"
#include "game/battle/enemies/EnemyTask.h"
#include "game/battle/runtime/BattleManager.h"

namespace tarnwick {
namespace {

// A pause of 2 s comes out between 1.7 and 2.3 s.
float PauseOfAbout(float seconds) {
    constexpr float SPREAD = 0.3f;
    return Random::Range(seconds - SPREAD, seconds + SPREAD);
}

// Stands until something interrupts it.
class EnemyActionIdle : public EnemyActionBase {
    void OnStart() override { enemyBehaviour().ChangeAniamtorState("Idle"); }
    TaskStatus OnUpdate() override { return TaskStatus::RUNNING; }
};

enum class MoveDirectionType { RANDOM_FORWARD_BACK, RANDOM_LEFT_RIGHT };

// Slides one way or the other along an axis. An interrupted step is finished the next time.
class EnemyActionMoveOneGrid : public EnemyActionBase {
public:
    float moveDistance = 0;
    MoveDirectionType moveDirectionType{};
    JSON_FIELDS(moveDistance, moveDirectionType)

private:
    static constexpr float SQR_ARRIVAL_DISTANCE = 0.01f;

    void OnStart() override {
        // After an interruption _moving is still true, so the old target stands. Picking a new one
        // here would measure the distance again from the middle of the step.
        if (std::exchange(_moving, true)) return;
        // With a zero direction the target is the present position, and the first update reports
        // success.
        _targetPos = object().position() + PickDirection() * moveDistance;
    }

    TaskStatus OnUpdate() override {
        const float step = enemyData().moveSpeed * Time::Delta();
        object().SetPosition(Math::MoveTowards(object().position(), _targetPos, step));
        // The limit is a squared distance, so anything nearer than 0.1 counts as arrived. The
        // position is not snapped to the target, and the next step is measured from where this one
        // stopped.
        _moving = Math::SqrLength(_targetPos - object().position()) >= SQR_ARRIVAL_DISTANCE;
        return _moving ? TaskStatus::RUNNING : TaskStatus::SUCCESS;
    }

    Vec3 Axis() const {
        switch (moveDirectionType) {
            case MoveDirectionType::RANDOM_FORWARD_BACK: return Math::FORWARD;
            case MoveDirectionType::RANDOM_LEFT_RIGHT: return Math::RIGHT;
        }
        // Reached only by a value outside the enum. A zero axis makes every direction zero, so the
        // enemy stays put and the task succeeds.
        return Vec3(0);
    }

    // Zero when neither way has a cell to spare.
    Vec3 PickDirection() const {
        const Vec3 axis = Axis();
        // Looks one cell further than the step will go. Only this check, made when the step is
        // picked, considers obstacles; OnUpdate sets the position without another.
        const Vec3 probe = axis * (moveDistance + BattleDefine::MAP_GRID_SIZE);
        const bool along = enemyBehaviour().CheckCanTranslate(probe);
        const bool against = enemyBehaviour().CheckCanTranslate(-probe);
        if (along && against) return Random::Range(0, 2) == 1 ? -axis : axis;
        return along ? axis : against ? -axis : Vec3(0);
    }

    bool _moving = false;
    Vec3 _targetPos{0};
};

// Wanders about, and turns back from whatever is in its way.
class EnemyActionPatrol : public EnemyActionBase {
    static constexpr float DIRECTION_CHANGE_INTERVAL = 1;

    void OnStart() override {
        _patrolTime = 0;
        enemyBehaviour().ChangeAniamtorState("Move", enemyData().moveAnimatorSpeed);
        ChangeDirection();
    }

    TaskStatus OnUpdate() override {
        _patrolTime += Time::Delta();
        if (_patrolTime >= enemyData().patrolTimeMax) {
            // Set only when the patrol runs its full time, so one that is interrupted leaves the
            // pause as it was. EnemyActionTrace differs: it sets its own in OnEnd.
            enemyBehaviour().leftPatrolCd = PauseOfAbout(enemyData().patrolCd);
            return TaskStatus::SUCCESS;
        }
        if (Time::Now() >= _nextChangeDirectionTime) ChangeDirection();
        return TaskStatus::RUNNING;
    }

    void OnFixedStep() override {
        EnemyBehaviour& enemy = enemyBehaviour();
        const Vec3 step = object().forward() * enemyData().moveSpeed * Time::FIXED_STEP;
        // The step back is tried only after the step ahead has failed, and the enemy turns round
        // only if that one succeeds. Hemmed in on both sides, it keeps its heading until the next
        // change of direction.
        if (!enemy.TryTranslate(step) && enemy.TryTranslate(-step)) {
            object().SetRotation(Math::LookRotation(-step));
        }
    }

    void ChangeDirection() {
        object().SetLocalEulerAngles({0, Random::Range(0, 360), 0});
        _nextChangeDirectionTime = Time::Now() + DIRECTION_CHANGE_INTERVAL;
    }

    float _patrolTime = 0;
    float _nextChangeDirectionTime = 0;
};

// Turns on by the same angle each time. Its headings count from 0, whichever way it faced before.
class EnemyActionRotateSelf : public EnemyActionBase {
public:
    float rotateAngle = 0;
    float rotateTime = 0;
    JSON_FIELDS(rotateAngle, rotateTime)

private:
    void OnStart() override {
        if (std::exchange(_rotating, true)) return;
        // Starts from the exact heading the last turn aimed at. After an interruption the return
        // above skips this, so the turn goes on from the angle it had reached.
        _currAngleY = _targetAngleY;
        _targetAngleY += rotateAngle;
    }

    TaskStatus OnUpdate() override {
        // An angle of 90 with a time of 0.5 turns at 180 degrees a second.
        const float turned = _currAngleY + rotateAngle / rotateTime * Time::Delta();
        _rotating = turned < _targetAngleY;
        // The last tick lands on the target itself, so overshoot does not add up from turn to
        // turn.
        _currAngleY = _rotating ? turned : _targetAngleY;
        object().SetLocalEulerAngles({0, _currAngleY, 0});
        if (_rotating) return TaskStatus::RUNNING;
        // Keeps the sum from growing without end: after four turns of 90 the target goes from 360
        // to 0, which is the same heading, and the next turn runs from 0 to 90.
        _targetAngleY = std::fmod(_targetAngleY, 360.f);
        return TaskStatus::SUCCESS;
    }

    bool _rotating = false;
    float _targetAngleY = 0;
    float _currAngleY = 0;
};

// Goes after the hero: round the obstacles, or straight over them if it flies.
class EnemyActionTrace : public EnemyActionBase {
    static constexpr float SHORTEST_PATH_LIFE = 1;
    static constexpr float LONGEST_PATH_LIFE = 1.2f;

    void OnStart() override {
        _traceTime = 0;
        enemyBehaviour().ChangeAniamtorState("Move", enemyData().moveAnimatorSpeed);
        FindPath();
    }

    TaskStatus OnUpdate() override {
        _traceTime += Time::Delta();
        if (_traceTime >= enemyData().traceTimeMax) return TaskStatus::SUCCESS;
        if (Time::Now() >= _nextPathTime) FindPath();
        return TaskStatus::RUNNING;
    }

    void OnFixedStep() override { enemyBehaviour().FollowPath(_queCurrPath, Time::FIXED_STEP); }
    // Runs however the chase ends, so an interrupted one is followed by a pause too.
    void OnEnd() override { enemyBehaviour().leftTraceCd = PauseOfAbout(enemyData().traceCd); }

    void FindPath() {
        const BattleManager& manager = *BattleManager::inst();
        const Vec3 goal = manager.hero->position();
        const bool flies = enemyData().moveWay == BattleObjectMoveWay::FLY;
        // The goal is where the hero stands now. Until the next search the enemy keeps heading for
        // that spot, even if the hero has left it.
        _queCurrPath = flies ? List<Vec3>{goal} : manager.FindPath(object().position(), goal);
        // The random life keeps enemies that began their chase together from all searching again
        // in the same tick.
        _nextPathTime = Time::Now() + Random::Range(SHORTEST_PATH_LIFE, LONGEST_PATH_LIFE);
    }

    float _traceTime = 0;
    float _nextPathTime = 0;
    List<Vec3> _queCurrPath;
};

}  // namespace

// The class name is what gets registered, so renaming a class also changes the name that trees
// have to use.
REGISTER_TASK(EnemyActionIdle);
REGISTER_TASK(EnemyActionMoveOneGrid);
REGISTER_TASK(EnemyActionPatrol);
REGISTER_TASK(EnemyActionRotateSelf);
REGISTER_TASK(EnemyActionTrace);

}  // namespace tarnwick
