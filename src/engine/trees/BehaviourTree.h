#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/trees/Task.h"

namespace tarnwick {

class TreeAsset;
struct TreeNode;

// Runs a tree on its object: one tick a frame, after the behaviours' updates, and from the root
// again whenever it has completed. Disabling it ends the running task, and enabling starts over.
// A task may disable or destroy its own tree; it is ended when its callback has returned.
class BehaviourTree : public Component {
public:
    // Without an asset it does nothing.
    explicit BehaviourTree(const TreeAsset* asset) : _asset(asset) {}

private:
    class Driver;

    struct Node {
        const TreeNode* plan = nullptr;
        std::unique_ptr<Task> task;
        std::vector<Node> children;
        bool running = false;
        // The child that is running, or is next.
        size_t current = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Node Build(const TreeNode& plan);
    static void ForTasks(Node& node, const std::function<void(Task&)>& visit);
    void Update();
    void FixedStep();
    void Settle();

    TaskStatus Tick(Node& node);
    TaskStatus TickTask(Node& node);
    TaskStatus TickChildren(Node& node, TaskStatus goOnAfter);
    bool GuardHolds(Node& sequence);
    void YieldToHigherBranch(Node& selector);
    void Abort(Node& node);

    const TreeAsset* _asset;
    Node _root;
    bool _inTask = false;
    bool _abortDue = false;
    bool _destroyed = false;
};

}  // namespace tarnwick
