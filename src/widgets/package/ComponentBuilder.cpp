/*
 * Turns the XML definition of a component into live widgets. Build collects the definition with
 * its bases, makes an object of the right class and reads all levels into it, base first, so that
 * what a derived component writes comes later and wins. Each attribute ends up in Apply, which
 * sets it at once or, if it depends on a controller, leaves a rule that calls Apply again when the
 * page turns. A state shared by all builds counts the nesting and tells whether a component is
 * made only to be checked, as Verify does.
 */
#include "widgets/package/ComponentBuilder.h"

#include "engine/core/Text.h"
#include "engine/data/SourceError.h"
#include "widgets/Timeline.h"
#include "widgets/TreeView.h"
#include "widgets/Widgets.h"
#include "widgets/package/Attribute.h"
#include "widgets/package/TransitionReader.h"

namespace tarnwick {
namespace {

constexpr int MAX_NESTING = 32;

// Filled before main, by UI_COMPONENT, and constant from then on.
std::multimap<std::string, detail::ComponentFactory, std::less<>>& BoundClasses() {
    // A static inside the function exists as soon as the first binding asks for it, whatever order
    // the source files are initialised in. A multimap keeps a second class bound to the same url,
    // so that VerifyBindings can report it.
    static std::multimap<std::string, detail::ComponentFactory, std::less<>> classes;
    return classes;
}

// Shared by nested builds: depth counts the Build calls under way, and verifying keeps
// OnConstructed from being called on what they make.
struct BuildState {
    int depth = 0;
    bool verifying = false;
};

template <class T>
Ref<Container> MakeContainer() {
    return Widget::Make<T>();
}

template <class T>
Ref<Widget> MakeWidget() {
    return Widget::Make<T>();
}

// The layout is a template argument, so that each kind gives a plain function without parameters,
// as ElementKind::make needs.
template <Layout::Kind KIND>
Ref<Widget> MakeGroup() {
    const Ref<Group> group = Widget::Make<Group>();
    group->SetLayout({.kind = KIND});
    return group;
}

struct ElementKind {
    std::string_view tag;
    Ref<Widget> (*make)();
    // The style of the theme that it starts from, besides the one of its own name.
    std::string_view baseStyle;
};

// A tag found here is never looked up as a component. "box" and "group" make the same widget, but
// each starts from the theme style of its own tag.
constexpr ElementKind ELEMENT_KINDS[] = {
    {"box", MakeGroup<Layout::Kind::BOX>},
    {"group", MakeGroup<Layout::Kind::BOX>},
    {"row", MakeGroup<Layout::Kind::ROW>},
    {"column", MakeGroup<Layout::Kind::COLUMN>},
    {"grid", MakeGroup<Layout::Kind::GRID>},
    {"text", MakeWidget<TextField>},
    {"rich", MakeWidget<RichText>, "text"},
    {"input", MakeWidget<TextInput>, "text"},
    {"image", MakeWidget<Image>},
    {"loader", MakeWidget<Loader>},
    {"graph", MakeWidget<Graph>},
    {"frames", MakeWidget<FrameAnimation>},
    {"list", MakeWidget<ListView>},
    {"tree", MakeWidget<TreeView>, "list"},
};

// The class to make where none is bound, with a test that a bound class must pass, so that code
// relying on the kind finds its class there.
struct ComponentKind {
    detail::ComponentFactory make;
    bool (*accepts)(const Container&);
};

template <class T>
constexpr ComponentKind KIND{MakeContainer<T>,
                             [](const Container& made) { return !!dynamic_cast<const T*>(&made); }};

// The key into BoundClasses, so a class must be bound under exactly the url that this makes.
std::string UrlOf(const UiPackage::Definition& definition) {
    return UiAddress{definition.package->name(), definition.node->Require("name")}.url();
}

// The component with those that it extends, the first base first.
List<UiPackage::Definition> ChainOf(const UiPackage::Definition& definition) {
    List<UiPackage::Definition> chain{definition};
    while (const std::string* base = chain.front().node->FindAttribute("extends")) {
        const XmlNode& node = *chain.front().node;
        auto found = UiPackage::Resolve(chain.front().package->name(), "component", *base);
        // A component that extends its own name finds itself first, and then means the theme's
        // component of that name. In the theme itself this finds the same node again, and the
        // limit below ends the loop.
        if (found.node == &node) found = UiPackage::Resolve(UiPackage::THEME, "component", *base);
        if (!found) node.Fail("there is no component " + *base);
        if (chain.Count() > MAX_NESTING) node.Fail("the component extends itself");
        // The base goes in front, where the loop looks for the next one. The reference to the node
        // stays good, since it refers to the XML and not to the list.
        chain.Insert(0, std::move(found));
    }
    return chain;
}

// The class bound to the component or to its nearest base, or else the one of its kind.
Ref<Container> MakeComponent(const List<UiPackage::Definition>& chain) {
    ComponentKind kind = KIND<Container>;
    detail::ComponentFactory bound = nullptr;
    for (const UiPackage::Definition& level : chain) {
        if (const std::string* name = level.node->FindAttribute("kind")) {
            kind = Attribute{"kind", *name}.AsOneOf<ComponentKind>({{"label", KIND<Label>},
                                                                    {"button", KIND<Button>},
                                                                    {"bar", KIND<ProgressBar>},
                                                                    {"slider", KIND<Slider>}});
            // A class bound to a base was chosen for the former kind, so a new kind drops it. The
            // level's own binding is looked up after this and still counts.
            bound = nullptr;
        }
        const auto at = BoundClasses().find(UrlOf(level));
        if (at != BoundClasses().end()) bound = at->second;
    }
    const Ref<Container> made = (bound ? bound : kind.make)();
    // A bound class takes the place of the kind's own, so it has to derive from it: a component of
    // kind "button" needs a class derived from Button.
    if (!kind.accepts(*made)) {
        Fail("{0} does not derive from the class of the component's kind", made->Describe());
    }
    return made;
}

// "3", "1..5", "locked open" or "0:weapon 2:hat".
List<Controller::Page> ReadPages(const Attribute& attribute) {
    const List<std::string> words = Text::Words(attribute.value);
    List<Controller::Page> pages;
    const auto addRange = [&](int first, int last) {
        for (int index = first; index <= last; ++index) pages.Add({index, ToText(index)});
    };
    for (const std::string& word : words) {
        const std::optional<int> number = TryParseInt(word);
        if (number) {
            // A number alone is a count, so "3" makes pages 0 to 2; among other words it is a page
            // itself, so "1 3" makes pages 1 and 3.
            words.Count() == 1 ? addRange(0, *number - 1) : addRange(*number, *number);
        } else if (const size_t dots = word.find(".."); dots != std::string::npos) {
            addRange(ParseInt(word.substr(0, dots)), ParseInt(word.substr(dots + 2)));
        } else if (const size_t colon = word.find(':'); colon != std::string::npos) {
            pages.Add({ParseInt(word.substr(0, colon)), word.substr(colon + 1)});
        } else {
            // A bare name follows the page before it: "locked open" gives 0 and 1, and "4:low
            // high" gives 4 and 5.
            pages.Add({pages.empty() ? 0 : pages.back().index + 1, word});
        }
    }
    // A count of 0 or a range that runs backwards, such as "5..1", adds nothing and ends here.
    if (pages.empty()) attribute.Reject("makes no page");
    return pages;
}

// Handles a name such as "text:ctrlState", whose value lists one entry per page, parted by bars.
// The rule refers to the widget and the controller, which must outlive it, but copies the values
// and the rest of the attribute, since it runs long after the XML was read.
void AddPageRule(Widget& widget, const Attribute& written, size_t colon) {
    Controller& controller = *Must(written.component).GetController(written.name.substr(colon + 1));
    const List<std::string> values = Text::Split(written.value, '|');
    if (values.Count() > controller.pageCount())
        written.Reject("has more values than there are pages");
    const Attribute plain{written.name.substr(0, colon), "", written.package, written.component};

    controller.AddRule({widget, [&widget, &controller, values, plain](int page) {
                            if (page == Controller::NO_PAGE) return;
                            // The entry is chosen by the page's position, not its index, as
                            // indices may have gaps. The last entry serves the pages left over:
                            // with "a|b" and four pages, positions 1 to 3 all get "b".
                            Attribute attribute = plain.With(
                                values[std::min(controller.PositionOf(page), values.Count() - 1)]);
                            attribute.page = page;
                            // Other values get their page number here, so "icon{page}" is "icon3"
                            // on page 3. A text keeps the mark until AsText has translated it.
                            if (!Attribute::HoldsText(attribute.name)) {
                                attribute.value =
                                    Text::Replace(attribute.value, "{page}", ToText(page));
                            }
                            ComponentBuilder::Apply(widget, attribute);
                        }});
}

// Selects each page in turn, so that the values written for pages other than the first one shown
// are tried as well.
void TurnEveryPage(Container& component) {
    for (const auto& controller : component.controllers()) {
        for (const Controller::Page& page : controller->pages()) {
            controller->SetSelectedIndexSilently(page.index);
        }
    }
}

void ApplyEverySetting(Container& component) {
    for (const auto& transition : component.transitions()) {
        for (const Timeline::Cue& cue : transition->timeline().cues) {
            // Runs the lasting cues directly, without playing the timeline, so that a setting that
            // cannot be applied shows up during the check.
            if (cue.lasting) cue.action();
        }
    }
}

}  // namespace

void detail::BindComponent(const char* url, ComponentFactory factory) {
    BoundClasses().emplace(url, factory);
}

// Runs a step of reading and passes a Fault from it on as a failure of the node, since a reading
// such as Attribute::AsInt does not know which node it came from. Exceptions of other types go
// through unchanged.
void ComponentBuilder::At(const XmlNode& node, const std::function<void()>& step) {
    try {
        step();
    } catch (const Fault& fault) {
        node.Fail(fault.what());
    }
}

Ref<Container> ComponentBuilder::Build(const UiPackage::Definition& definition) {
    BuildState& state = GlobalState<BuildState>();
    // Elements that are components come back here through MakeElement, so a component inside
    // itself would never end. 32 builds may be under way at once; one more fails.
    if (state.depth >= MAX_NESTING) definition.node->Fail("the component contains itself");
    // This may throw, and comes before the depth is raised, so that there is nothing to undo.
    const Chain chain = ChainOf(definition);
    Ref<Container> component;
    ++state.depth;
    try {
        At(*definition.node, [&] {
            component = MakeComponent(chain);
            component->_componentUrl = UrlOf(definition);
            component->Batch([&] { ComponentBuilder(*component).BuildFrom(chain); });
        });
    } catch (...) {
        // The depth is shared and would stay too high for later builds. The component is still
        // null if making it was what failed.
        --state.depth;
        if (component) component->Discard();
        throw;
    }
    --state.depth;
    if (!state.verifying) component->OnConstructed();
    return component;
}

// Controllers come first, for the elements that follow them; the component's own attributes come
// after the elements that they may reach into.
void ComponentBuilder::BuildFrom(const Chain& chain) {
    // Sets _package for each level, so that names written in a base are looked up from the base's
    // package even if the derived component lies in another.
    const auto forEachLevel = [&](const std::function<void(const XmlNode&)>& read) {
        for (const UiPackage::Definition& level : chain) {
            _package = level.package->name();
            At(*level.node, [&] { read(*level.node); });
        }
    };
    const auto forEach = [&](std::string_view tag, void (ComponentBuilder::*add)(const XmlNode&)) {
        forEachLevel([&](const XmlNode& level) {
            for (const XmlNode* node : level.ChildrenNamed(tag))
                At(*node, [&] { (this->*add)(*node); });
        });
    };
    forEach("controller", &ComponentBuilder::AddController);
    // Once a base has marked a slot, the elements of the levels after it go into that slot.
    forEachLevel([&](const XmlNode& level) { AddElements(level, _component); });
    forEachLevel([&](const XmlNode& level) { ApplyAttributes(_component, level, _package); });
    forEach("transition", &ComponentBuilder::AddTransition);
    // Members are fetched by name, so this waits until controllers, elements and transitions
    // exist. The exchange empties the list, so that each binding is fetched once.
    for (const Container::Binding& binding : std::exchange(_component._bindings, {})) {
        binding.fetch(binding.member, _component, binding.name);
    }
    // Called during a check too, unlike OnConstructed, which Build calls last and only outside
    // one.
    _component.OnBuilt();
}

void ComponentBuilder::AddController(const XmlNode& node) {
    node.AllowOnly({"name", "pages", "selected"});
    Controller& controller =
        _component.AddController(node.Require("name"), ReadPages({"pages", node.Require("pages")}));
    if (node.Has("selected")) controller.SetSelectedPage(node.Require("selected"));
}

// One of the same name in a base gives way.
void ComponentBuilder::AddTransition(const XmlNode& node) {
    auto transition = std::make_unique<Transition>(_component, node.Require("name"));
    ReadTransition(*transition, node, _component, _package);
    // The old one is removed before the new one is added, or the test would match both.
    _component._transitions.RemoveIf(
        [&](const auto& old) { return old->name() == transition->name(); });
    _component._transitions.Add(std::move(transition));
}

void ComponentBuilder::AddElements(const XmlNode& node, Container& parent) {
    // Children written inside an instance of a component go to the slot that the component marked,
    // or straight into it if there is none.
    Container& holder = parent._slotForChildren ? *parent._slotForChildren : parent;
    for (const XmlNode& child : node.children) {
        const bool isMember = child.name == "controller" || child.name == "transition";
        // BuildFrom reads these two itself, but only right under the component; deeper down they
        // are taken for elements.
        if (isMember && &parent == &_component) continue;
        At(child, [&] { AddElement(child, holder); });
    }
}

Ref<Widget> ComponentBuilder::MakeElement(const XmlNode& node) const {
    const auto kind = std::ranges::find(ELEMENT_KINDS, node.name, &ElementKind::tag);
    if (kind == std::end(ELEMENT_KINDS)) {
        const auto component = UiPackage::Resolve(_package, "component", node.name);
        if (!component) node.Fail("there is no element or component " + node.name);
        const Ref<Widget> instance = Build(component);
        // The hold is released at the end of AddElement, so each path that returns a widget here
        // has to add exactly one.
        ++instance->_layoutHolds;
        return instance;
    }
    const Ref<Widget> widget = kind->make();
    ++widget->_layoutHolds;
    // The style of the tag comes second and wins: "rich" takes the theme's "text" style and then
    // its own.
    for (const std::string_view name : {kind->baseStyle, kind->tag}) {
        const auto style = UiPackage::Resolve(UiPackage::THEME, "style", name);
        if (style) ApplyAttributes(*widget, *style.node, UiPackage::THEME);
    }
    return widget;
}

// The element is made with its layout held, and is laid out only with the whole component.
void ComponentBuilder::AddElement(const XmlNode& node, Container& parent) {
    const Ref<Widget> widget = MakeElement(node);
    widget->name = node.GetText("name");
    if (!widget->name.empty()) {
        // The component is shared by all levels, so a derived component cannot reuse the name of
        // an element in its base.
        if (_component.FindChild(widget->name)) node.Fail("the name " + widget->name + " is taken");
        _component._namedElements.Add(widget);
    }
    parent.AddChild(widget);
    // Children are in place before the element's own attributes, in the same order as for the
    // whole component.
    if (!node.children.empty()) AddElements(node, widget->Expect<Container>());
    ApplyAttributes(*widget, node, _package);
    // Set only now, so it does not affect where this element's own children went. If several are
    // marked, the last one read is used.
    if (node.GetBool("slot")) _component._slotForChildren = widget->Expect<Container>();
    --widget->_layoutHolds;
}

// A style comes first wherever it is written, so that the element's own attributes hold; then those
// that others depend on.
void ComponentBuilder::ApplyAttributes(Widget& widget, const XmlNode& node,
                                       const std::string& package) const {
    static constexpr std::string_view FIRST[] = {"style", "scroll", "item"};
    for (const std::string_view name : FIRST) {
        const std::string* value = node.FindAttribute(name);
        if (value) Apply(widget, {std::string(name), *value, package, &_component});
    }
    for (const auto& [name, value] : node.attributes) {
        // These were applied above, or are read by AddElement. The next line skips what ChainOf
        // and MakeComponent have used; passed on to Apply, they would count as unknown attributes.
        if (name == "name" || name == "slot" || std::ranges::count(FIRST, name)) continue;
        if (node.name == "component" && (name == "kind" || name == "extends")) continue;
        Apply(widget, {name, value, package, &_component});
    }
}

void ComponentBuilder::Apply(Widget& widget, const Attribute& attribute) {
    // The colon is looked for first, so "txtName.text:ctrlState" becomes a rule on the outer
    // widget. When the page turns, the rule applies "txtName.text", which the next branch hands to
    // the child.
    if (const size_t colon = attribute.name.find(':'); colon != std::string::npos) {
        AddPageRule(widget, attribute, colon);
    } else if (const size_t dot = attribute.name.find('.'); dot != std::string::npos) {
        // Only the name is shortened, one step at a time: "a.b.text" goes to the child "a" as
        // "b.text". Package and component stay those of the writer, so controllers are still
        // looked up there and not in the child.
        Attribute inner = attribute;
        inner.name.erase(0, dot + 1);
        Apply(*widget.Expect<Container>().GetChild(attribute.name.substr(0, dot)), inner);
    } else if (attribute.Is("show")) {
        AddShowRules(widget, attribute);
    } else if (attribute.Is("style")) {
        for (const std::string& name : Text::Words(attribute.value)) {
            const auto style = UiPackage::Resolve(attribute.package, "style", name);
            if (!style) attribute.Reject("names no style");
            // Names inside the style are looked up from the style's own package, while controllers
            // are those of the component that uses it. A new builder is needed as Apply is static
            // and may run from a page rule, after the building is over.
            ComponentBuilder(Must(attribute.component))
                .ApplyAttributes(widget, *style.node, style.package->name());
        }
    } else if (!widget.SetAttribute(attribute)) {
        Fail("{0} has no attribute \"{1}\"", widget.Describe(), attribute.name);
    }
}

// "ctrlA:1,2 ctrlB:!open"
void ComponentBuilder::AddShowRules(Widget& widget, const Attribute& attribute) {
    for (const std::string& condition : Text::Words(attribute.value)) {
        const List<std::string> halves = Text::Split(condition, ':');
        if (halves.Count() != 2) attribute.Reject("is not of the form controller:pages");
        Controller& controller = *Must(attribute.component).GetController(halves[0]);
        const bool negated = halves[1].starts_with('!');
        List<int> pages;
        // negated counts as 1 when true, which skips the "!".
        for (const std::string& page : Text::Split(halves[1].substr(negated), ',')) {
            pages.Add(controller.IndexOf(page));
        }
        // Each condition has a rule of its own, which remembers whether it is hiding the widget
        // and reports only a change. Otherwise turning between two hidden pages would count it
        // twice, and one step back would not undo that.
        controller.AddRule({widget, [&widget, pages, negated, hiding = false](int page) mutable {
                                // With "ctrlA:1,2", page 3 is not in the list and hides the
                                // widget; with "ctrlB:!open", being on the page "open" does.
                                const bool hides = pages.Contains(page) == negated;
                                if (std::exchange(hiding, hides) != hides)
                                    widget.CountHidingRule(hides ? 1 : -1);
                            }});
    }
}

// Makes the component without calling OnConstructed on it or on the components inside it. The flag
// gets its former value back even on failure, so that a call from within a check does not end that
// check.
Ref<Container> ComponentBuilder::BuildAsWritten(const UiPackage::Definition& definition) {
    BuildState& state = GlobalState<BuildState>();
    const bool before = std::exchange(state.verifying, true);
    try {
        Ref<Container> component = Build(definition);
        state.verifying = before;
        return component;
    } catch (...) {
        state.verifying = before;
        throw;
    }
}

// Builds the component, tries its pages and lasting settings, and throws it away. The result is
// the first fault met, or nothing if there was none.
std::optional<std::string> ComponentBuilder::Verify(const UiPackage::Definition& definition) {
    BuildState& state = GlobalState<BuildState>();
    state.verifying = true;
    Ref<Container> component;
    std::optional<std::string> fault;
    try {
        component = Build(definition);
        At(*definition.node, [&] {
            TurnEveryPage(*component);
            ApplyEverySetting(*component);
        });
    } catch (const std::exception& error) {
        fault = error.what();
    }
    // Null if Build threw, which has then discarded what it had made.
    if (component) component->Discard();
    state.verifying = false;
    return fault;
}

List<std::string> ComponentBuilder::VerifyBindings() {
    List<std::string> faults;
    for (const auto& [url, factory] : BoundClasses()) {
        if (!UiPackage::HasComponent(url)) faults.Add("a class is bound to the missing " + url);
        // MakeComponent takes a single entry for a url, so with several bound the others would go
        // unused without a word.
        if (BoundClasses().count(url) > 1) faults.Add("several classes are bound to " + url);
    }
    return faults;
}

}  // namespace tarnwick
