// The tasks that the sniper scene's enemies are built of: rest, patrol, and walk to a point.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/trees/TaskRegistry.h"
#include "game/adscenes/sniper/Advertising1Enemy.h"

namespace tarnwick {
namespace {

// Near enough, on the ground, to count as there.
constexpr float ARRIVED_SQUARED = 0.01f;

// Height is ignored, and the limit is a squared distance, so it stands for 0.1 units: 0.08 away
// gives 0.0064 and counts as there, 0.12 gives 0.0144 and does not.
bool IsThere(const SceneObject& object, Vec3 target) {
    return Math::SqrLength(Math::OnGround(object.position() - target)) < ARRIVED_SQUARED;
}

// Gives conditions and actions alike the enemy and its agent; Kind is the task base to build on.
template <class Kind>
class Advertising1EnemyTask : public Kind {
protected:
    void OnWake() override {
        _enemy = this->object().template Get<Advertising1Enemy>();
        _agent = this->object().template FindOrAdd<NavMeshAgent>();
        // The agent stays off except during a walk, so that it does not steer a resting figure.
        _agent->SetEnabled(false);
    }

    Advertising1Enemy& enemy() const { return *_enemy; }
    void Walk(Vec3 destination) {
        _agent->SetEnabled(true);
        // Read at each walk, so a changed moveSpeed takes effect from the next one.
        _agent->speed = _enemy->moveSpeed;
        _agent->SetDestination(destination);
        _enemy->ChangeAnimator("Move");
    }
    void StandStill() {
        if (_agent) _agent->SetEnabled(false);
    }

private:
    Ref<Advertising1Enemy> _enemy;
    Ref<NavMeshAgent> _agent;
};

class Advertising1EnemyCanEnterPatrol : public Advertising1EnemyTask<ConditionalTask> {
    bool Check() override { return enemy().leftPatrolCd <= 0; }
};

class Advertising1EnemyIdle : public Advertising1EnemyTask<ActionTask> {
public:
    // Not read: it idles until the tree moves on.
    float idleTime = 0;
    JSON_FIELDS(idleTime)

private:
    void OnStart() override { enemy().ChangeAnimator("Idle"); }
    // Never finishes by itself; only the tree can end it.
    TaskStatus OnUpdate() override { return TaskStatus::RUNNING; }
};

class Advertising1EnemyMoveToTarget : public Advertising1EnemyTask<ActionTask> {
public:
    Vec3 targetPos{0};
    JSON_FIELDS(targetPos)

private:
    void OnStart() override { Walk(targetPos); }
    TaskStatus OnUpdate() override {
        return IsThere(object(), targetPos) ? TaskStatus::SUCCESS : TaskStatus::RUNNING;
    }
    void OnEnd() override { StandStill(); }
};

class Advertising1EnemyPatrol : public Advertising1EnemyTask<ActionTask> {
public:
    float patrolRange = 5;
    // Seconds.
    float patrolMaxTime = 6;
    JSON_FIELDS(patrolRange, patrolMaxTime)

private:
    void OnWake() override {
        // This override hides the base's, which must still run, or the enemy and agent would stay
        // unset.
        Advertising1EnemyTask::OnWake();
        // Taken once, so that patrols keep to a circle around this spot and do not wander off from
        // wherever the last one ended.
        _startPos = object().position();
    }
    void OnStart() override {
        _timer = 0;
        // Drawn in degrees and taken as radians, as the scene's patrols were tuned with.
        const float angle = Random::Range(0.f, 360.f);
        const float radius = Random::Range(0.f, patrolRange);
        _targetPos = _startPos + Vec3(radius * std::cos(angle), 0, radius * std::sin(angle));
        Walk(_targetPos);
    }
    TaskStatus OnUpdate() override {
        // The time limit ends a patrol whose target cannot be reached, and that counts as success
        // too.
        if (IsThere(object(), _targetPos) || _timer >= patrolMaxTime) return TaskStatus::SUCCESS;
        _timer += Time::Delta();
        return TaskStatus::RUNNING;
    }
    void OnEnd() override {
        StandStill();
        // The rest is counted from the end of the patrol, however it ended: with patrolCd at 2,
        // CanEnterPatrol fails for the next two seconds.
        enemy().leftPatrolCd = enemy().patrolCd;
    }

    float _timer = 0;
    Vec3 _startPos{0};
    Vec3 _targetPos{0};
};

}  // namespace

REGISTER_TASK(Advertising1EnemyCanEnterPatrol);
REGISTER_TASK(Advertising1EnemyIdle);
REGISTER_TASK(Advertising1EnemyMoveToTarget);
REGISTER_TASK(Advertising1EnemyPatrol);

}  // namespace tarnwick
