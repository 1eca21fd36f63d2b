#pragma once

#include "engine/core/Shared.h"
#include "engine/data/Json.h"
#include "engine/data/JsonFields.h"
#include "engine/trees/Task.h"

namespace tarnwick {

// One node of a packed tree; docs/assets.md tells what each kind does.
struct TreeNode {
    enum class Kind { TASK, SEQUENCE, SELECTOR, NOT };

    Kind kind = Kind::TASK;
    std::string task;
    Json settings = Json::Object();
    // Of a sequence, whose first child is then its guard.
    bool interruptsLower = false;
    bool interruptsSelf = false;
    List<TreeNode> children;
    JSON_FIELDS(kind, task, settings, interruptsLower, interruptsSelf, children)
};

// The plan of a behaviour tree, shared by all who run it.
class TreeAsset {
public:
    static constexpr char EXTENSION[] = ".tree";

    // Loaded once and kept. Null, and a recorded miss, when there is none.
    static const TreeAsset* Load(const std::string& path);

    // Its tasks of one class, in order: fresh ones that have their settings and never wake.
    template <class T>
    List<Shared<T>> FindTasks() const {
        List<Shared<T>> found;
        for (const Shared<Task>& task : CreateTasks()) {
            if (Shared<T> match = task.As<T>()) found.Add(match);
        }
        return found;
    }

    TreeNode root;
    JSON_FIELDS(root)

private:
    List<Shared<Task>> CreateTasks() const;
};

}  // namespace tarnwick
