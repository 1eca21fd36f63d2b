#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Signal.h"

namespace tarnwick {

class Container;

// One state of a component, with a page for each value. The package says what each page shows.
class Controller : public Owner {
public:
    struct Page {
        int index = 0;
        std::string name;
    };
    static constexpr int NO_PAGE = -1;

    Controller(Container& component, std::string name, List<Page> pages);

    const std::string& name() const { return _name; }
    const List<Page>& pages() const { return _pages; }
    int pageCount() const { return _pages.Count(); }
    bool HasPage(int index) const { return PositionOf(index) >= 0; }

    int selectedIndex() const { return _selected; }
    int previousIndex() const { return _previous; }
    std::string selectedPage() const;
    // These take a number, a flag or an enumeration value. A page that does not exist is a fault.
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void SetSelectedIndex(T index) {
        if (Select(static_cast<int>(index))) onChanged.Send();
    }
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void SetSelectedIndexSilently(T index) {
        Select(static_cast<int>(index));
    }
    void SetSelectedPage(std::string_view page) { SetSelectedIndex(IndexOf(page)); }

    // The number of a page that is given by its name or by its number; a fault if there is none.
    int IndexOf(std::string_view page) const;
    // Where a page stands in the list of pages, or -1.
    int PositionOf(int index) const;
    // Runs now and at every change, silent or not, with the page's number.
    void AddRule(Callback<int> rule);

    Signal<> onChanged;

private:
    friend class Container;

    bool Select(int index);
    [[noreturn]] void FailPage(std::string_view page) const;

    Container& _component;
    std::string _name;
    List<Page> _pages;
    List<Callback<int>> _rules;
    int _selected;
    int _previous = NO_PAGE;
};

}  // namespace tarnwick
