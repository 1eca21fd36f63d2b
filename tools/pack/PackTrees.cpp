/*
 * Collects the trees and parts from the XML sources under trees/, then turns each tree into one
 * serialised TreeAsset. Expand first replaces the use and slot elements by plain nodes and puts in
 * the "$name" values; Compile then checks those nodes and builds the TreeNode hierarchy. Parts are
 * shared between files, so the whole folder is read before the first tree is expanded.
 */
#include <map>

#include "Packer.h"
#include "Steps.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Xml.h"
#include "engine/trees/TreeAsset.h"

namespace tarnwick {
namespace {

// Limits nesting, not the number of uses: a use written in a tree has depth 1, so a chain of 16
// passes and the 17th fails.
constexpr int DEEPEST_USE = 16;

using Nodes = std::vector<XmlNode>;
using Parts = std::map<std::string, XmlNode>;

// What a <use> hands to its part: values for "$name", and elements for <slot name="name">.
struct Arguments {
    std::map<std::string, std::string> values;
    std::map<std::string, Nodes> slots;
    int depth = 0;
};

// Replaces whole values only: "$speed" is looked up, "fast $speed" stays as written. A tree itself
// has no arguments, so a leading $ fails there.
void Substitute(XmlNode& node, const Arguments& arguments) {
    for (auto& [name, value] : node.attributes) {
        if (!value.starts_with('$')) continue;
        const auto found = arguments.values.find(value.substr(1));
        if (found == arguments.values.end()) node.Fail(value + " is no parameter of this part");
        value = found->second;
    }
}

// Searches the part as written: a slot inside a nested use counts, but one that only the nested
// part declares does not.
bool HasSlot(const XmlNode& node, const std::string& name) {
    return (node.name == "slot" && node.Require("name") == name) ||
           std::ranges::any_of(node.children, [&](auto& child) { return HasSlot(child, name); });
}

Nodes Expand(const Nodes& nodes, const Arguments& arguments, const Parts& parts);

// The children of `use` are expanded already.
Nodes ExpandUse(const XmlNode& use, int depth, const Parts& parts) {
    const auto found = parts.find(use.Require("part"));
    if (found == parts.end()) use.Fail("there is no part " + use.Require("part"));
    if (depth > DEEPEST_USE) use.Fail("the part " + found->first + " uses itself");
    const XmlNode& part = found->second;

    Arguments arguments{.depth = depth};
    // The part's attributes are its parameters and their defaults. They go in first so that the
    // use can overwrite them: speed="1" here and speed="3" on the use make "$speed" 3.
    for (const auto& [name, value] : part.attributes) arguments.values[name] = value;
    for (const auto& [name, value] : use.attributes) {
        if (name != "part" && !part.Has(name)) use.Fail("the part has no parameter " + name);
        arguments.values[name] = value;
    }
    for (const XmlNode& filling : use.children) {
        if (!HasSlot(part, filling.name)) filling.Fail("the part has no slot " + filling.name);
        // Only the children of the filling are kept, so an empty filling empties the slot instead
        // of leaving its default.
        arguments.slots[filling.name] = filling.children;
    }
    return Expand(part.children, arguments, parts);
}

Nodes Expand(const Nodes& nodes, const Arguments& arguments, const Parts& parts) {
    Nodes expanded;
    const auto add = [&](const Nodes& more) {
        expanded.insert(expanded.end(), more.begin(), more.end());
    };
    // Works on a copy, because the same part may be expanded again with other arguments.
    for (XmlNode node : nodes) {
        Substitute(node, arguments);
        // Children are expanded with the arguments of the place they are written in, before a use
        // takes them. A "$name" in a filling therefore means a parameter of the caller, and
        // ExpandUse need not expand the filling again.
        node.children = Expand(node.children, arguments, parts);
        if (node.name == "use") {
            add(ExpandUse(node, arguments.depth + 1, parts));
        } else if (node.name == "slot") {
            const auto filled = arguments.slots.find(node.Require("name"));
            add(filled == arguments.slots.end() ? node.children : filled->second);
        } else {
            expanded.push_back(std::move(node));
        }
    }
    return expanded;
}

// Attributes are fields; child elements are the records of the list that they are named after.
Json SettingsOf(const XmlNode& node) {
    Json settings = Json::Object();
    for (const auto& [name, value] : node.attributes) {
        try {
            settings.Set(name, value.starts_with('[') ? Json::Parse(value) : Json(value));
        } catch (const Fault& fault) {
            node.Fail(name + ": " + fault.what());
        }
    }
    for (const XmlNode& child : node.children) {
        Json list = Json::Array();
        // Gathers the siblings of that name too, so a repeated name merely sets the same list
        // again.
        for (const XmlNode* item : node.ChildrenNamed(child.name)) list.Add(SettingsOf(*item));
        settings.Set(child.name, std::move(list));
    }
    return settings;
}

TreeNode::Kind KindOf(const XmlNode& node) {
    if (node.name == "sequence") return TreeNode::Kind::SEQUENCE;
    if (node.name == "selector") return TreeNode::Kind::SELECTOR;
    if (node.name == "not") return TreeNode::Kind::NOT;
    if (!std::isupper(node.name[0])) node.Fail("<" + node.name + "> is neither a node nor a task");
    return TreeNode::Kind::TASK;
}

TreeNode Compile(const XmlNode& xml, bool inSelector) {
    TreeNode node{.kind = KindOf(xml)};
    // Comes before the checks below because a task's attributes are free and its children are
    // settings, not nodes.
    if (node.kind == TreeNode::Kind::TASK) {
        node.task = xml.name;
        node.settings = SettingsOf(xml);
        return node;
    }
    if (xml.children.empty()) xml.Fail("<" + xml.name + "> is empty");
    if (node.kind == TreeNode::Kind::NOT && xml.children.size() > 1)
        xml.Fail("<not> holds one node");
    xml.AllowOnly({"interrupts"});
    const std::string interrupts = xml.GetText("interrupts");
    node.interruptsLower = interrupts == "lower" || interrupts == "both";
    node.interruptsSelf = interrupts == "self" || interrupts == "both";
    if (xml.Has("interrupts")) {
        if (node.kind != TreeNode::Kind::SEQUENCE) xml.Fail("only a sequence interrupts");
        // An unknown word sets neither flag, which is how it is noticed.
        if (!node.interruptsLower && !node.interruptsSelf) xml.Fail("expected lower, self or both");
        // Only the direct parent counts: a sequence below a "not" in a selector is refused, as is
        // one at the root.
        if (node.interruptsLower && !inSelector) xml.Fail("only a selector has lower branches");
    }
    for (const XmlNode& child : xml.children) {
        node.children.Add(Compile(child, node.kind == TreeNode::Kind::SELECTOR));
    }
    return node;
}

}  // namespace

void PackTrees(Packer& packer) {
    Parts parts;
    std::vector<std::pair<std::string, XmlNode>> trees;
    packer.ForEach("trees", ".xml", [&](const Source& source) {
        for (const XmlNode& node : source.ReadXml().children) {
            const std::string& name = node.Require("name");
            if (node.name == "tree") {
                // The tree Main in Enemy/Slime.xml gets the path BehaviorTrees/Enemy/Slime/Main,
                // before the extension.
                trees.emplace_back("BehaviorTrees/" + source.name + "/" + name, node);
            } else if (node.name != "part") {
                node.Fail("expected <tree> or <part>");
            } else if (!parts.emplace(name, node).second) {
                node.Fail("there already is a part " + name);
            }
        }
    });
    for (const auto& [path, tree] : trees) {
        packer.Attempt(tree.file, [&] {
            const Nodes roots = Expand(tree.children, {}, parts);
            // Counted after expansion, since a use at the top may yield no node or several.
            if (roots.size() != 1) tree.Fail("a tree has exactly one root");
            packer.Write(path + TreeAsset::EXTENSION,
                         ToJson(TreeAsset{Compile(roots[0], false)}).Dump());
        });
    }
}

}  // namespace tarnwick
