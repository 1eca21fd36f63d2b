/*
 * Keeps the selected page of a controller and runs its rules when that changes. Select does the
 * work for both the silent and the plain setters and reports whether anything changed, which
 * decides if onChanged is sent.
 */
#include "widgets/Controller.h"

#include "widgets/Container.h"

namespace tarnwick {

Controller::Controller(Container& component, std::string name, List<Page> pages)
    : _component(component),
      _name(std::move(name)),
      _pages(std::move(pages)),
      _selected(_pages.front().index) {}

std::string Controller::selectedPage() const {
    return _selected == NO_PAGE ? "" : _pages[PositionOf(_selected)].name;
}

int Controller::PositionOf(int index) const {
    return _pages.FindIndex([&](const Page& page) { return page.index == index; });
}

int Controller::IndexOf(std::string_view page) const {
    const std::optional<int> number = TryParseInt(page);
    // Numbers come before names: "1" is the page numbered 1 even if another bears that name. A
    // number that fits no page is still tried as a name.
    if (number && (*number == NO_PAGE || HasPage(*number))) return *number;
    const Page* named = _pages.Find([&](const Page& each) { return each.name == page; });
    if (!named) FailPage(page);
    return named->index;
}

void Controller::AddRule(Callback<int> rule) {
    rule(_selected);
    _rules.Add(std::move(rule));
}

bool Controller::Select(int index) {
    if (index != NO_PAGE && !HasPage(index)) FailPage(ToText(index));
    if (index == _selected) return false;
    _previous = std::exchange(_selected, index);
    _component.Batch([&] {
        // The selection is read anew for each rule, so later rules get the page that an earlier
        // one may have chosen.
        for (int i = 0; i < _rules.Count(); ++i) _rules[i](_selected);
    });
    return true;
}

void Controller::FailPage(std::string_view page) const {
    Fail("{0}: the controller \"{1}\" has no page \"{2}\"", _component.Describe(), _name, page);
}

}  // namespace tarnwick
