/*
 * Reads packed templates and makes copies of them. Load parses a file into a tree of Nodes and
 * keeps it in a shared Library, along with the meshes that templates have in common. A copy is
 * made in steps: MakeDormant creates the objects and components through Node::Fill, then
 * configures the components, and the caller wakes the result once it has been placed or stripped.
 * The order matters, because settings are applied to a tree that is already complete.
 */
#include "engine/draw/Template.h"

#include "engine/data/Resources.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

constexpr std::string_view EXTENSION = ".template";

struct Library {
    std::map<std::string, Template> templates;
    // By the text of their shapes, so that what several templates have in common is drawn at once.
    std::map<std::string, std::shared_ptr<const Mesh>> meshes;
};

struct ComponentPlan {
    std::string type;
    Json settings;
    // Its file and line.
    std::string source;
    JSON_FIELDS(type, settings, source)
};

// The components that have been added to a copy, and have yet to be configured.
using Unconfigured = std::vector<std::pair<Ref<Component>, const ComponentPlan*>>;

std::string ResourceOf(const std::string& path) { return path + std::string(EXTENSION); }

}  // namespace

template <>
struct JsonCodec<std::shared_ptr<const Mesh>> {
    static void Read(const Json& shapes, std::shared_ptr<const Mesh>& mesh) {
        // A node without shapes keeps a null mesh, and Fill then adds no ModelRenderer for it.
        if (shapes.items().empty()) return;
        auto& shared = GlobalState<Library>().meshes[shapes.Dump()];
        // The entry is filled only once the mesh is built. If the shapes cannot be read, it stays
        // null and the next node with the same text tries again.
        if (!shared) shared = std::make_shared<Mesh>(FromJson<List<Primitive>>(shapes));
        mesh = shared;
    }
};

struct Template::Node {
    void Fill(SceneObject& object, Unconfigured& added) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    std::shared_ptr<const Mesh> shapes;
    List<ComponentPlan> components;
    List<Node> children;
    JSON_FIELDS(name, tag, layer, active, at, turn, scale, shapes, components, children)
};

void Template::Node::Fill(SceneObject& object, Unconfigured& added) const {
    object.tag = tag;
    object.layer = layer;
    object.SetActive(active);
    object.SetLocalPosition(at);
    object.SetLocalEulerAngles(turn);
    object.SetLocalScale(scale);
    // Components are only added here and noted for later. The noted pointers lead into the
    // template's own tree, which stays unchanged while the copy is made. A component that fails to
    // be added is not noted, and so is not configured either.
    for (const ComponentPlan& plan : components) {
        Guard(plan.source,
              [&] { added.emplace_back(ComponentRegistry::AddTo(object, plan.type), &plan); });
    }
    // This follows the components, so that a ModelRenderer listed among them receives the mesh.
    if (shapes) object.FindOrAdd<ModelRenderer>()->mesh = shapes;
    for (const Node& child : children) child.Fill(*SceneObject::Create(child.name, object), added);
}

const Template* Template::Load(const std::string& path) {
    auto& templates = GlobalState<Library>().templates;
    if (const auto known = templates.find(path); known != templates.end()) return &known->second;
    const auto text = Resources::ReadText(ResourceOf(path));
    // The map never moves its entries, so pointers handed out earlier stay valid as more templates
    // are loaded. Only successes are kept; a missing path is looked up again each time. The path
    // appears twice as it is both the key and the constructor's first argument.
    return text ? &templates.try_emplace(path, path, Json::Parse(*text)).first->second : nullptr;
}

bool Template::Exists(const std::string& path) { return Resources::Exists(ResourceOf(path)); }

List<std::string> Template::PathsIn(const std::string& folder) {
    List<std::string> paths;
    for (const std::string& file : Resources::List(folder)) {
        if (file.ends_with(EXTENSION)) paths.Add(file.substr(0, file.size() - EXTENSION.size()));
    }
    return paths;
}

Template::Template(std::string path, const Json& packed)
    : _path(std::move(path)), _root(std::make_unique<Node>(FromJson<Node>(packed))) {}

// Defined here because Node is complete only in this file, and the pointer to the root must see it
// whole to delete it.
Template::~Template() = default;

const std::string& Template::name() const { return _root->name; }

Ref<SceneObject> Template::MakeDormant(Ref<SceneObject> parent) const {
    const auto copy = SceneObject::CreateDormant(name() + "(Clone)", parent);
    Unconfigured added;
    _root->Fill(*copy, added);
    for (const auto& [component, plan] : added) {
        Guard(plan->source,
              [&] { ComponentRegistry::Configure(*component, plan->type, plan->settings); });
    }
    return copy;
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    const auto copy = MakeDormant(parent);
    copy->Wake();
    return copy;
}

Ref<SceneObject> Template::Instantiate(Vec3 position, Quat rotation,
                                       Ref<SceneObject> parent) const {
    const auto copy = MakeDormant(parent);
    // The place is set before waking, so that components already find the object there when they
    // wake.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->Wake();
    return copy;
}

Ref<SceneObject> Template::InstantiateLooks() const {
    const auto copy = MakeDormant(nullptr);
    // The other components go before the copy wakes, so none of them gets to run. Objects stay,
    // even those left without components, since renderers below them depend on their transforms.
    for (const auto& component : copy->FindAllInChildren<Component>()) {
        if (!component.As<Renderer>()) component->DestroyComponent();
    }
    copy->Wake();
    return copy;
}

const SceneObject& Template::prototype() const {
    // Made when first asked for and then shared by later calls, so it must outlive the scene it
    // was made in. Its name is set back to the template's, without the "(Clone)".
    if (!_prototype) {
        _prototype = MakeDormant(nullptr);
        _prototype->name = name();
        _prototype->KeepAcrossScenes();
    }
    return *_prototype;
}

}  // namespace tarnwick
