/*
 * Shows a tree as a flat list: `_shown` holds the nodes that have an item, and a list index is an
 * index into it. A change made through a node's methods reaches Rebuild by way of Changed, which
 * collects the nodes again and sets the item count. The renderer and the click handlers then find
 * their node in `_shown`. Assigning a node's `text` rebuilds nothing by itself.
 */
#include "widgets/TreeView.h"

#include "engine/core/Fault.h"
#include "widgets/Label.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {

TreeViewNode::TreeViewNode(bool isFolder, std::string url)
    : _isFolder(isFolder), _url(std::move(url)) {}

int TreeViewNode::level() const {
    // Starting at -1 leaves out the root: the root itself gives -1, its child 0, a grandchild 1.
    int level = -1;
    for (const TreeViewNode* above = _parent; above; above = above->_parent) ++level;
    return level;
}

int TreeViewNode::IndexInParent() const {
    if (!_parent) return -1;
    return _parent->_children.FindIndex(
        [this](const std::unique_ptr<TreeViewNode>& child) { return child.get() == this; });
}

TreeViewNode& TreeViewNode::AddChild(bool isFolder, std::string url, std::string text) {
    if (!_isFolder) Fail("a leaf of a tree holds no nodes");
    auto child = std::make_unique<TreeViewNode>(isFolder, std::move(url));
    child->text = std::move(text);
    child->_parent = this;
    child->_tree = _tree;
    // The reference outlives the move, since the node stays where it is on the heap and only its
    // pointer changes hands.
    TreeViewNode& added = *child;
    _children.Add(std::move(child));
    Changed();
    return added;
}

void TreeViewNode::SetExpanded(bool expanded) {
    if (_expanded == expanded) return;
    _expanded = expanded;
    Changed();
}

void TreeViewNode::SetVisible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    Changed();
}

void TreeViewNode::Changed() const {
    // Nodes that were not added under a tree's root have no tree, and nothing to rebuild.
    if (_tree) _tree->Rebuild();
}

TreeView::TreeView() {
    _root._tree = this;
    // Set directly, as SetExpanded would rebuild the list before its provider and renderer are in
    // place.
    _root._expanded = true;
    itemProvider = [this](int index) { return _shown.at(index)->url(); };
    SetItemRenderer<Container>(this, [this](int index, Container& item) {
        TreeViewNode& node = *_shown.at(index);
        node._cell = &item;
        item.SetOffset({_indent * static_cast<float>(node.level()), 0});
        if (auto* label = dynamic_cast<Label*>(&item); label && !node.text.empty())
            label->SetText(node.text);
        if (node.isFolder()) {
            if (const auto expanded = item.FindController("expanded"))
                expanded->SetSelectedIndex(node.expanded() ? 1 : 0);
        }
        if (_nodeRenderer) _nodeRenderer(node, item);
    });
    onClickItem.Add(this, [this](int index) {
        TreeViewNode& node = *_shown.at(index);
        if (node.isFolder()) return node.SetExpanded(!node.expanded());
        onClickNode.Send(node);
    });
    onRightClickItem.Add(this, [this](int index) { onRightClickNode.Send(*_shown.at(index)); });
}

int TreeView::IndexOfNode(const TreeViewNode& node) const {
    return _shown.FindIndex([&](const TreeViewNode* shown) { return shown == &node; });
}

bool TreeView::SetAttribute(const Attribute& attribute) {
    if (!attribute.Is("indent")) return ListView::SetAttribute(attribute);
    _indent = static_cast<float>(attribute.AsInt());
    return true;
}

// Goes depth first, so an open folder is followed by its contents: A with b and c, then d, gives
// A, b, c, d, and closing A leaves A, d. A hidden folder hides all below it.
void TreeView::Collect(TreeViewNode& folder) {
    for (const auto& child : folder._children) {
        child->_cell = nullptr;
        if (!child->visible()) continue;
        _shown.Add(child.get());
        if (child->isFolder() && child->expanded()) Collect(*child);
    }
}

void TreeView::Rebuild() {
    // A renderer that adds nodes changes the tree again: the outer rebuild shows them too.
    if (_rebuilding) {
        _stale = true;
        return;
    }
    _rebuilding = true;
    do {
        _shown.clear();
        Collect(_root);
        // Cleared before the items are made, since a renderer may set it again; clearing it
        // afterwards would lose that change.
        _stale = false;
        SetItemCount(_shown.Count());
    } while (_stale);
    _rebuilding = false;
}

}  // namespace tarnwick
