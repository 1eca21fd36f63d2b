/*
 * Turns a dotted path into one widget, or fails with a message that names what was not found.
 * FindWidget sends the first name to FindFirst, which searches the layers in order, and each later
 * name to FindInside, which looks only within the widget found so far. Both fall back on
 * VisibleNamed, which filters the list that VisibleWithin builds, so a match near the top wins
 * over a deeper one.
 */
#include "playtest/WidgetSearch.h"

#include <ranges>

#include "engine/core/Text.h"
#include "widgets/ListView.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"
#include "widgets/Window.h"

namespace tarnwick {
namespace {

Ref<Widget> VisibleNamed(const Ref<Widget>& within, const std::string& name) {
    return VisibleWithin(within).FindOrEmpty(
        [&](const Ref<Widget>& each) { return each->name == name; });
}

Ref<Widget> FindFirst(const std::string& name) {
    List<Ref<Widget>> layers;
    // What lies above the root, such as the sheets of the services, comes first.
    for (const Ref<Widget>& child : Stage::inst()->topLayer()->children() | std::views::reverse)
        layers.Add(child);
    // The top window goes in ahead of the root's other children, so a name that stands in several
    // windows is found in this one.
    if (const Ref<Window> top = UiRoot::inst()->GetTopWindow()) layers.Add(top);
    for (const Ref<Widget>& child : UiRoot::inst()->children() | std::views::reverse)
        layers.Add(child);
    layers.Add(Stage::inst()->worldLayer());
    layers.Add(Stage::inst()->groundLayer());
    for (const Ref<Widget>& layer : layers)
        if (const Ref<Widget> found = VisibleNamed(layer, name)) return found;
    Fail("nothing visible is named {0}", name);
}

Ref<Widget> FindRow(const ListView& list, int row) {
    if (row >= list.itemCount()) Fail("{0} has only {1} rows", list.Describe(), list.itemCount());
    const Ref<Widget> item = list.ItemAt(row);
    if (!item) Fail("row {0} of {1} is out of view", row, list.Describe());
    return item;
}

// Digits are a row number only when the outer widget is a list; elsewhere they are an ordinary
// name. What FindChild gives is taken without asking whether it is shown, while the deeper search
// sees only visible widgets.
Ref<Widget> FindInside(const Ref<Widget>& outer, const std::string& name) {
    const bool isNumber =
        !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    if (const auto* list = dynamic_cast<const ListView*>(&*outer); list && isNumber)
        return FindRow(*list, std::stoi(name));
    if (const auto* container = dynamic_cast<const Container*>(&*outer)) {
        if (const Ref<Widget> child = container->FindChild(name)) return child;
        // Rows, boxes and the contents of windows and loaders need not be spelt out.
        for (const Ref<Widget>& child : container->children())
            if (const Ref<Widget> found = VisibleNamed(child, name)) return found;
    }
    Fail("{0} has no child {1}", outer->Describe(), name);
}

}  // namespace

Ref<Widget> FindWidget(const std::string& path) {
    // An empty path means the whole stage, so it never reaches the search by name.
    if (path.empty()) return Stage::inst()->root();
    Ref<Widget> widget;
    for (const std::string& name : Text::Split(path, '.'))
        widget = widget ? FindInside(widget, name) : FindFirst(name);
    return widget;
}

List<Ref<Widget>> VisibleWithin(const Ref<Widget>& widget) {
    List<Ref<Widget>> found;
    if (widget->shown()) found.Add(widget);
    // The list is result and queue at once: Count() is read anew on each pass, so children added
    // here are visited later. With B and C in A, and D in B, the order is A, B, C, D. A hidden
    // widget is never added, so nothing beneath it is reached.
    for (int next = 0; next < found.Count(); ++next) {
        const auto* container = dynamic_cast<const Container*>(&*found[next]);
        if (container)
            found.AddRange(
                container->children().Where([](const auto& child) { return child->shown(); }));
    }
    return found;
}

}  // namespace tarnwick
