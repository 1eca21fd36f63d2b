#pragma once

#include <string_view>

#include "widgets/Controller.h"
#include "widgets/Layout.h"
#include "widgets/ScrollPane.h"
#include "widgets/Transition.h"
#include "widgets/Widget.h"

namespace tarnwick {

// A widget that holds, lays out and may scroll others. Built from a package it is a component, and
// knows its elements, controllers and transitions by name.
class Container : public Widget {
public:
    Container();
    ~Container() override;

    void Dispose() override;
    std::string Describe() const override;
    // "ui://Package/Name" if it is a component.
    const std::string& componentUrl() const { return _componentUrl; }

    // From the bottom up.
    const List<Ref<Widget>>& children() const { return _children; }
    int childCount() const { return _children.Count(); }
    Ref<Widget> GetChildAt(int index) const { return _children[index]; }
    // -1 if it is no direct child.
    int GetChildIndex(const Ref<Widget>& child) const { return _children.IndexOf(child); }
    // These take the child from the parent that it has.
    void AddChild(const Ref<Widget>& child) { AddChildAt(child, childCount()); }
    void AddChildAt(Ref<Widget> child, int index);
    void SetChildIndex(const Ref<Widget>& child, int index);
    // The child lives on until it is disposed.
    void RemoveChild(Ref<Widget> child);
    void DisposeChildren();

    // An element of this component, at any depth of its rows and boxes, or a direct child.
    // These are empty where there is none of that name.
    Ref<Widget> FindChild(std::string_view childName) const;
    Ref<Controller> FindController(std::string_view controllerName) const;
    Ref<Transition> FindTransition(std::string_view transitionName) const;
    // These are a fault where there is none.
    Ref<Widget> GetChild(std::string_view childName) const;
    Ref<Controller> GetController(std::string_view controllerName) const;
    Ref<Transition> GetTransition(std::string_view transitionName) const;
    // A child of that class, a Controller or a Transition.
    template <class T>
    Ref<T> Get(std::string_view memberName) const {
        if constexpr (std::is_same_v<T, Controller>) {
            return GetController(memberName);
        } else if constexpr (std::is_same_v<T, Transition>) {
            return GetTransition(memberName);
        } else {
            return GetChild(memberName)->template Expect<T>();
        }
    }
    const List<std::unique_ptr<Controller>>& controllers() const { return _controllers; }
    const List<std::unique_ptr<Transition>>& transitions() const { return _transitions; }
    void StopTransitions();

    // Empty unless it scrolls.
    Ref<ScrollPane> scrollPane() const { return _scrollPane.get(); }
    // Whether its children are drawn only within its rectangle. A pane clips unless it was told
    // to clip only while it has something to scroll.
    bool clips() const;
    const Layout& layout() const { return _layout; }
    void SetLayout(const Layout& layout);
    // Whether the size or place of a hidden child counts in its layout.
    virtual bool SizesHiddenChildren() const { return _layout.keepHidden; }

    bool SetAttribute(const Attribute& attribute) override;

    // How a Child<T> asks to be filled once the component is built.
    struct Binding {
        void* member;
        std::string name;
        void (*fetch)(void* member, const Container& component, const std::string& name);
    };
    void Bind(Binding binding) { _bindings.push_back(std::move(binding)); }

protected:
    // The component is whole, and its Child members are filled.
    virtual void OnConstructed() {}
    // For the toolkit's own classes, whose set-up must not depend on a subclass calling it.
    virtual void OnBuilt() {}
    virtual void OnChildrenChanged() {}
    virtual void OnScrolled() {}
    Controller& AddController(std::string controllerName, List<Controller::Page> pages);

    Vec2 Arrange(const Room& room) override;
    void DrawContent(Canvas& canvas) const override;
    Widget* HitTestChildren(Vec2 point) override;
    bool TakesTouch() const override { return _scrollPane || Widget::TakesTouch(); }
    void OnTouch(TouchPhase phase, UiEvent& event) override;
    void OnStageChanged() override;
    Vec2 contentOffset() const override;
    void Discard() override;

private:
    friend class ComponentBuilder;
    friend class ScrollPane;

    // Where it went: as near the index as its sorting order allows.
    int Insert(const Ref<Widget>& child, int index);
    void SetScrolling(const Attribute& attribute);

    std::string _componentUrl;
    Layout _layout;
    List<Ref<Widget>> _children;
    List<Ref<Widget>> _namedElements;
    // Where the elements go that an instance or an extension adds.
    Ref<Container> _slotForChildren;
    List<std::unique_ptr<Controller>> _controllers;
    List<std::unique_ptr<Transition>> _transitions;
    std::unique_ptr<ScrollPane> _scrollPane;
    std::vector<Binding> _bindings;
    bool _clip = false;
    bool _clipOnlyWhileScrolling = false;
};

// A box, row, column or grid inside a component.
class Group : public Container {};

// A member of a component's class that is filled with its element, controller or transition of that
// name: `Child<Button> btnOk{this, "btnOk"};`
template <class T>
class Child : public Ref<T> {
public:
    Child(Container* component, std::string name) {
        component->Bind({static_cast<Ref<T>*>(this), std::move(name), &Fetch});
    }

    static void Fetch(void* member, const Container& component, const std::string& name) {
        *static_cast<Ref<T>*>(member) = component.Get<T>(name);
    }
};

// A numbered series: `Children<Image> stars{this, "imgStar", 5, 1}` is imgStar1 to imgStar5.
template <class T>
class Children : public List<Ref<T>> {
public:
    Children(Container* component, const std::string& stem, int count, int first = 0)
        : List<Ref<T>>(static_cast<size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            component->Bind({&(*this)[i], stem + std::to_string(first + i), &Child<T>::Fetch});
        }
    }
};

namespace detail {

using ComponentFactory = Ref<Container> (*)();
void BindComponent(const char* url, ComponentFactory factory);
Ref<Container> CreateComponent(std::string_view url);

template <class T>
bool BindClass(const char* url) {
    BindComponent(url, []() -> Ref<Container> { return Widget::Make<T>(); });
    return true;
}

}  // namespace detail

// In the public part of a class: has the component "Package/Name" built as that class, everywhere.
#define UI_COMPONENT(Class, address)                                      \
    static constexpr const char* URL = "ui://" address;                   \
    static Ref<Class> CreateInstance() {                                  \
        return ::tarnwick::detail::CreateComponent(URL)->Expect<Class>(); \
    }                                                                     \
    static inline const bool IS_BOUND = ::tarnwick::detail::BindClass<Class>(URL)

}  // namespace tarnwick
