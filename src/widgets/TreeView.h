#pragma once

#include <memory>

#include "widgets/ListView.h"

namespace tarnwick {

class TreeView;

// One node of a tree: a folder, which opens and closes on a click and holds nodes, or a leaf. A
// hidden node keeps its place among its siblings but shows no item.
class TreeViewNode {
public:
    TreeViewNode(bool isFolder, std::string url);
    TreeViewNode(const TreeViewNode&) = delete;
    TreeViewNode& operator=(const TreeViewNode&) = delete;

    bool isFolder() const { return _isFolder; }
    // The component that shows it.
    const std::string& url() const { return _url; }
    TreeViewNode* parent() const { return _parent; }
    // How many folders lie above it; the root's children are at level 0.
    int level() const;
    int childCount() const { return _children.Count(); }
    TreeViewNode& ChildAt(int index) const { return *_children.at(index); }
    // Its place among its parent's children, hidden ones counted.
    int IndexInParent() const;
    TreeViewNode& AddChild(bool isFolder, std::string url, std::string text = {});

    bool expanded() const { return _expanded; }
    void SetExpanded(bool expanded);
    bool visible() const { return _visible; }
    void SetVisible(bool visible);
    // The title of its item, if that is a label.
    std::string text;
    // The item that shows it; empty while it is not shown.
    Ref<Container> cell() const { return _cell; }

private:
    friend class TreeView;

    void Changed() const;

    bool _isFolder;
    std::string _url;
    TreeViewNode* _parent = nullptr;
    TreeView* _tree = nullptr;
    List<std::unique_ptr<TreeViewNode>> _children;
    bool _expanded = false;
    bool _visible = true;
    Ref<Container> _cell;
};

// A list whose items are the shown nodes of a tree, each moved right by `indent` for every folder
// above it. A folder's item follows its expansion with its controller "expanded", if it has one.
class TreeView : public ListView {
public:
    TreeView();

    // Holds the nodes at level 0; it is never shown.
    TreeViewNode& root() { return _root; }
    // Fills a node's item whenever it is shown anew.
    template <class F>
    void SetNodeRenderer(OwnerRef owner, F render) {
        _nodeRenderer = {std::move(owner), std::move(render)};
    }
    // The item of a node: its index in the list, or -1 while it is not shown.
    int IndexOfNode(const TreeViewNode& node) const;
    TreeViewNode& NodeAt(int index) const { return *_shown.at(index); }

    bool SetAttribute(const Attribute& attribute) override;

    // A click on a leaf; a click on a folder opens or closes it.
    Signal<TreeViewNode&> onClickNode;
    Signal<TreeViewNode&> onRightClickNode;

private:
    friend class TreeViewNode;

    // Lays the items out anew after the tree changed.
    void Rebuild();
    void Collect(TreeViewNode& folder);

    TreeViewNode _root{true, {}};
    List<TreeViewNode*> _shown;
    Callback<TreeViewNode&, Container&> _nodeRenderer;
    float _indent = 30;
    bool _rebuilding = false;
    bool _stale = false;
};

}  // namespace tarnwick
