/*
 * Builds nodes from an asset's plan, then ticks them from the root once a frame. A composite
 * remembers which child is running, so the next tick finds its way back to that task, and a fixed
 * step follows the same trail. Disabling and destroying only raise flags, on which Settle acts
 * once no task is being called, since a task may cause either from inside its own callback.
 */
#include "engine/trees/BehaviourTree.h"

#include "engine/core/Global.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RunningList.h"
#include "engine/trees/TaskRegistry.h"
#include "engine/trees/TreeAsset.h"

namespace tarnwick {

using enum TaskStatus;
using Kind = TreeNode::Kind;

class BehaviourTree::Driver : public Owner {
public:
    Driver() {
        Engine::On(Phase::TREES).Add(this, [this] {
            trees.ForEach("update", [](BehaviourTree& tree) { tree.Update(); });
        });
        Engine::On(Phase::FIXED_STEP).Add(this, [this] {
            trees.ForEach("fixed", [](BehaviourTree& tree) { tree.FixedStep(); });
        });
    }

    RunningList<BehaviourTree> trees;
};

void BehaviourTree::OnWake() {
    if (!_asset) return;
    _root = Build(_asset->root);
    ForTasks(_root, [this](Task& task) { GuardStep(*this, "wake", [&] { task.OnWake(); }); });
}

// Nodes point into the asset's plan, so the asset must outlive them.
BehaviourTree::Node BehaviourTree::Build(const TreeNode& plan) {
    Node node{.plan = &plan};
    if (plan.kind == Kind::TASK) {
        node.task = TaskRegistry::Create(plan.task, plan.settings);
        node.task->_object = &object();
    }
    for (const TreeNode& child : plan.children) node.children.push_back(Build(child));
    return node;
}

void BehaviourTree::ForTasks(Node& node, const std::function<void(Task&)>& visit) {
    if (node.task) visit(*node.task);
    for (Node& child : node.children) ForTasks(child, visit);
}

void BehaviourTree::OnEnable() {
    if (_root.plan) GlobalState<Driver>().trees.Add(*this);
}

void BehaviourTree::OnDisable() {
    _abortDue = true;
    Settle();
}

void BehaviourTree::OnDestroy() {
    _destroyed = true;
    Settle();
}

// Does what was put off while a task was being called.
void BehaviourTree::Settle() {
    if (_inTask) return;
    if (_abortDue) {
        // Raised for the abort too, so that an OnEnd which disables or destroys the tree only sets
        // a flag and starts no second abort.
        _inTask = true;
        Abort(_root);
        _inTask = _abortDue = false;
    }
    if (_destroyed) ForTasks(_root, [](Task& task) { task.EndLife(); });
}

void BehaviourTree::Update() {
    _inTask = true;
    Tick(_root);
    _inTask = false;
    Settle();
}

void BehaviourTree::FixedStep() {
    // Follows the running children down to the running task. Between runs the root is not running,
    // and there is nothing to step.
    Node* node = &_root;
    while (node->running && !node->task) node = &node->children[node->current];
    if (!node->running) return;
    _inTask = true;
    GuardStep(*this, "fixed", [node] { node->task->OnFixedStep(); });
    _inTask = false;
    Settle();
}

// Once an abort is due, every node answers RUNNING, so that nothing further starts.
TaskStatus BehaviourTree::Tick(Node& node) {
    if (_abortDue) return RUNNING;
    switch (node.plan->kind) {
        case Kind::TASK: return TickTask(node);
        case Kind::SELECTOR: YieldToHigherBranch(node); return TickChildren(node, FAILURE);
        case Kind::SEQUENCE:
            if (node.running && node.plan->interruptsSelf && !GuardHolds(node)) {
                Abort(node);
                return FAILURE;
            }
            return TickChildren(node, SUCCESS);
        case Kind::NOT: break;
    }
    // A NOT runs its children as a sequence and turns the outcome round.
    const TaskStatus status = TickChildren(node, SUCCESS);
    return status == RUNNING ? RUNNING : (status == SUCCESS ? FAILURE : SUCCESS);
}

// A fault in the task counts as its failure.
TaskStatus BehaviourTree::TickTask(Node& node) {
    TaskStatus status = FAILURE;
    GuardStep(*this, node.plan->task, [&] {
        // Marked as running before OnStart, so that a start which throws still gets its OnEnd.
        if (!std::exchange(node.running, true)) node.task->OnStart();
        // OnStart may have disabled the tree; the run then stays open for Settle to end.
        status = _abortDue ? RUNNING : node.task->OnUpdate();
    });
    if (status != RUNNING) Abort(node);
    return status;
}

// `goOnAfter` is the outcome that leads on to the next child: SUCCESS in a sequence, FAILURE in a
// selector. If the second of three children answers RUNNING, `current` stays 1 and the next tick
// resumes there.
TaskStatus BehaviourTree::TickChildren(Node& node, TaskStatus goOnAfter) {
    TaskStatus status = goOnAfter;
    while (node.current < node.children.size()) {
        status = Tick(node.children[node.current]);
        if (status != goOnAfter) break;
        ++node.current;
    }
    node.running = status == RUNNING;
    if (!node.running) node.current = 0;
    return status;
}

// A guard that answers RUNNING does not hold, and the abort ends it.
bool BehaviourTree::GuardHolds(Node& sequence) {
    const bool holds = Tick(sequence.children[0]) == SUCCESS;
    Abort(sequence.children[0]);
    return holds;
}

// The branch goes on after its guard, which is not asked twice: asking may have side effects.
void BehaviourTree::YieldToHigherBranch(Node& selector) {
    // Only branches before the current one are asked. If child 2 runs and the guard of child 0
    // holds, child 2 is ended and child 0 goes on from its own child 1.
    for (size_t index = 0; index < selector.current; ++index) {
        Node& branch = selector.children[index];
        if (!branch.plan->interruptsLower || !GuardHolds(branch)) continue;
        Abort(selector.children[selector.current]);
        selector.current = index;
        branch.current = 1;
        return;
    }
}

// Only the current child can still be running. The state is reset before OnEnd is called, so that
// a run ends once.
void BehaviourTree::Abort(Node& node) {
    const size_t current = std::exchange(node.current, 0);
    if (current < node.children.size()) Abort(node.children[current]);
    if (std::exchange(node.running, false) && node.task) {
        GuardStep(*this, node.plan->task, [&] { node.task->OnEnd(); });
    }
}

}  // namespace tarnwick
