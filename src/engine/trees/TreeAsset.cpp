/*
 * Loads tree plans, and makes fresh tasks from a plan without building a running tree.
 */
#include "engine/trees/TreeAsset.h"

#include "engine/data/JsonResource.h"
#include "engine/trees/TaskRegistry.h"

namespace tarnwick {
namespace {

// Depth first, with children in their listed order, so the tasks come out as the plan reads from
// top to bottom.
void Collect(const TreeNode& node, List<Shared<Task>>& tasks) {
    if (node.kind == TreeNode::Kind::TASK) {
        tasks.Add(Shared<Task>(TaskRegistry::Create(node.task, node.settings)));
    }
    for (const TreeNode& child : node.children) Collect(child, tasks);
}

}  // namespace

const TreeAsset* TreeAsset::Load(const std::string& path) {
    return LoadJsonResource<TreeAsset>(path + EXTENSION);
}

List<Shared<Task>> TreeAsset::CreateTasks() const {
    List<Shared<Task>> tasks;
    Collect(root, tasks);
    return tasks;
}

}  // namespace tarnwick
