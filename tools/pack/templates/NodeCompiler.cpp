/*
 * Compiles an expanded template into a JSON tree of nodes. `CompileNode` makes one node, and `Add`
 * sorts each of its lines by keyword into shapes, components or child nodes. Groups and reflected
 * statements make no node; they change the `Frame` that is passed down, which ends up in the axes
 * and origin of each shape. Nodes keep a placement of their own instead. References to nodes are
 * checked when the whole tree stands.
 */
#include "NodeCompiler.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>

#include "Expander.h"
#include "Values.h"
#include "engine/data/JsonCodec.h"
#include "engine/draw/Primitive.h"
#include "engine/draw/Surface.h"

namespace tarnwick {
namespace {

const Mat4 REFLECTION(Vec4(-1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 0, 0, 1));

// Where a statement stands within its node.
struct Frame {
    // Takes points from the space of the statement to that of its node. Each node starts a new
    // one.
    Mat4 toNode{1};
    bool reflected = false;
    // Stays set for all that is below a group, through reflected statements too.
    bool grouped = false;
};

struct Placement {
    Mat4 Matrix() const {
        // Applied from right to left: scale, then turn, then move. With a scale of 2 and x at 5, a
        // point at x = 1 lands on 7.
        return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(Math::Euler(turn)), scale);
    }

    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    JSON_FIELDS(at, turn, scale)
};

struct Node {
    Json object = Json::Object();
    Json shapes = Json::Array();
    Json components = Json::Array();
    Json children = Json::Array();
};

// Rounded, so that equal shapes are spelt alike and share a mesh.
Json Triple(Vec3 vector) {
    constexpr float STEPS_PER_UNIT = 1e5f;
    // 0.1234567 becomes 0.12346. Adding zero turns the -0 that a mirror can leave into 0, which
    // would otherwise be spelt differently.
    const Vec3 rounded = glm::round(vector * STEPS_PER_UNIT) / STEPS_PER_UNIT + 0.f;
    return Json::Array({rounded.x, rounded.y, rounded.z});
}

Json CompileShape(const Statement& statement, const Frame& frame) {
    AllowOnly(statement, {"size", "at", "turn", "scale", "fade", "round", "top", "sides", "cells",
                          "points", "ink", "lit", "faceted"});
    statement.ExpectNoChildren();
    if (statement.arguments.size() != 1)
        statement.Fail(fmt::format("`{}` takes one colour", statement.keyword));

    Json shape = SettingsOf(statement);
    // Read before the three settings are removed below; from then on the matrix stands for them.
    const Mat4 toNode = frame.toNode * FromJson<Placement>(shape).Matrix();
    // A mirrored shape has a negative determinant and passes; only a shape flattened to nothing in
    // some direction is refused.
    if (glm::determinant(toNode) == 0) statement.Fail("a shape's scale cannot be 0");
    for (const char* name : {"at", "turn", "scale"}) shape.Remove(name);
    // Flat shapes are sized in x and z alone.
    if (const Json* size = shape.Find("size");
        size && size->IsArray() && size->items().size() == 2) {
        // [2, 3] becomes [2, 1, 3].
        shape.Set("size", Json::Array({size->items()[0], 1, size->items()[1]}));
    }
    shape.Set("kind", statement.keyword);
    shape.Set("color", ValueOf(statement.arguments[0]));
    // The columns of the matrix are where the three axes and the origin of the shape end up in the
    // node.
    shape.Set("right", Triple(toNode[0]));
    shape.Set("up", Triple(toNode[1]));
    shape.Set("forward", Triple(toNode[2]));
    shape.Set("origin", Triple(toNode[3]));
    Surface::Of(FromJson<Primitive>(shape), 1);  // throws now what drawing would throw later
    return shape;
}

Json CompileComponent(const Statement& statement) {
    statement.ExpectNoChildren();
    if (!statement.arguments.empty()) statement.Fail("a component takes name=value pairs");
    // The settings are passed on unchecked, since each type has its own. The source is the file's
    // name without its folders, and the line.
    return Json::Object(
        {{"type", statement.keyword},
         {"settings", SettingsOf(statement)},
         {"source",
          fmt::format("{}:{}", std::filesystem::path(statement.place.file).filename().string(),
                      statement.place.line)}});
}

// Declared ahead, because nodes and their lines compile each other in turn.
Json CompileNode(const Statement& statement, const std::string& name, bool reflected);
void AddAll(Node& node, const Statement& parent, const Frame& frame);

void Add(Node& node, const Statement& statement, const Frame& frame) {
    const std::string& keyword = statement.keyword;
    if (Surface::IsKind(keyword)) return node.shapes.Add(CompileShape(statement, frame));
    if (keyword == Expander::REFLECTED) {
        // Multiplied on the right, so the mirror acts in the space of the group around it. Matrix
        // and flag change together, and a second reflection undoes both.
        return AddAll(node, statement,
                      {frame.toNode * REFLECTION, !frame.reflected, frame.grouped});
    }
    if (keyword == "group") {
        AllowOnly(statement, {"at", "turn", "scale"});
        return AddAll(node, statement,
                      {frame.toNode * FromJson<Placement>(SettingsOf(statement)).Matrix(),
                       frame.reflected, true});
    }
    // An upper-case first letter marks a component. The cast is needed because `isupper` is
    // undefined for negative values.
    const bool component = !keyword.empty() && std::isupper(static_cast<unsigned char>(keyword[0]));
    if (!component && keyword != "node")
        statement.Fail(fmt::format("`{}` means nothing in a template", keyword));
    // A group's matrix reaches shapes only, so a node or component inside would lose the
    // placement.
    if (frame.grouped) statement.Fail("a `group` holds shapes only");
    if (component) return node.components.Add(CompileComponent(statement));
    node.children.Add(CompileNode(statement, statement.Name(), frame.reflected));
}

void AddAll(Node& node, const Statement& parent, const Frame& frame) {
    for (const Statement& statement : parent.children) {
        statement.Blame([&] { Add(node, statement, frame); });
    }
}

// A reflected node keeps a plain rotation and scale: its shapes are reflected instead.
Json CompileNode(const Statement& statement, const std::string& name, bool reflected) {
    AllowOnly(statement, {"at", "turn", "scale", "tag", "layer", "active"});
    // Starts from the settings as written, so scale, tag, layer and active pass through; `at` and
    // `turn` are overwritten below.
    Node node{SettingsOf(statement)};
    const auto placement = FromJson<Placement>(node.object);
    const float side = reflected ? -1 : 1;
    node.object.Set("name", name);
    // On the reflected side, (2, 1, 0) becomes (-2, 1, 0), and a turn of (10, 20, 30) becomes (10,
    // -20, -30).
    node.object.Set("at", Triple(placement.at * Vec3(side, 1, 1)));
    node.object.Set("turn", Triple(placement.turn * Vec3(1, side, side)));

    // The node's own placement is not part of this frame, only the mirror that its shapes must
    // take on.
    AddAll(node, statement, {reflected ? REFLECTION : Mat4(1), reflected});
    node.object.Set("shapes", std::move(node.shapes));
    node.object.Set("components", std::move(node.components));
    node.object.Set("children", std::move(node.children));
    return std::move(node.object);
}

bool HasNodeEndingIn(const Json& node, const std::string& above, const std::string& ending) {
    // With the slash in front, "/body/arm/hand" is matched by "hand" and "arm/hand", but not by
    // "and".
    const std::string path = above + "/" + node.At("name").AsText();
    return path.ends_with("/" + ending) || node.At("children").items().Any([&](const Json& child) {
        return HasNodeEndingIn(child, path, ending);
    });
}

void CheckReferences(const Statement& statement, const Json& root) {
    for (const auto& [name, value] : statement.settings) {
        // A quoted value is plain text, in which an @ means nothing.
        if (value.starts_with('"')) continue;
        for (size_t at = value.find('@'); at != value.npos; at = value.find('@', at + 1)) {
            // In "[@arm, @leg]" the first path runs from after the @ to the comma, giving "arm",
            // and the loop goes on to "leg". Without an end mark, `substr` stops at the end of the
            // value.
            const std::string path = value.substr(at + 1, value.find_first_of(" ,]}", at) - at - 1);
            if (path != "." && !HasNodeEndingIn(root, "", path))
                statement.Fail(fmt::format("the template has no node {}", path));
        }
    }
    for (const Statement& child : statement.children) CheckReferences(child, root);
}

}  // namespace

Json CompileTemplate(const Statement& statement) {
    // The root is named by the last part: "props/door" gives "door". Without a slash, `rfind`
    // gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string path = statement.Name();
    Json root;
    statement.Blame(
        [&] { root = CompileNode(statement, path.substr(path.rfind('/') + 1), false); });
    // Waits for the finished tree, as a reference may name a node further down.
    CheckReferences(statement, root);
    return root;
}

}  // namespace tarnwick
