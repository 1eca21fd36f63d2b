#pragma once

#include <map>

#include "widgets/Container.h"

namespace tarnwick {

// A column, row or grid of like components, which a renderer fills by index. Its children are its
// items; a virtual list has children only for what is in view.
class ListView : public Container {
public:
    ListView();
    void Dispose() override;

    // The renderer takes the index and the item, as the item's own class.
    template <class O, class R, class Item>
    void SetItemRenderer(O* owner, R (O::*render)(int, Item&)) {
        SetItemRenderer<Item>(owner, [=](int index, Item& item) { (owner->*render)(index, item); });
    }
    template <class Item, class F>
    void SetItemRenderer(OwnerRef owner, F render) {
        _renderer = {std::move(owner),
                     [render](int index, Widget& item) { render(index, item.Expect<Item>()); }};
    }

    int itemCount() const { return _virtual ? _virtualCount : childCount(); }
    // Builds, reuses or puts away items, and renders every one, even if the count is the same.
    void SetItemCount(int count);
    void Refresh() { SetItemCount(itemCount()); }
    // Appends one item of a plain list, unrendered; by default the list's own component.
    Ref<Container> AddItem(const std::string& url = {});

    // A fault outside the count. Empty for an item of a virtual list that is out of view.
    template <class T = Widget>
    Ref<T> ItemAt(int index) const {
        const Ref<Widget> item = FindItem(index);
        return item ? &item->template Expect<T>() : nullptr;
    }
    // The index of the item that is, or holds, the widget; else -1.
    int IndexOf(const Ref<Widget>& widget) const;

    // -1 is none. Items that are buttons show it; a click sets it unless the package says not.
    int selectedIndex() const { return _selected; }
    void SetSelectedIndex(int index);
    void ClearSelection() { SetSelectedIndex(-1); }

    // Makes the list as long as all its items, or as its first so many.
    void ResizeToFit(int count = std::numeric_limits<int>::max());
    // A looping list goes the shortest way. A list that does not scroll stays as it is.
    void ScrollToItem(int index, bool animated = false, ScrollAlign align = ScrollAlign::NEAREST);
    // The first item of which anything is in view, and the one nearest to the middle; else -1.
    int FirstItemInView() const;
    int ItemAtCenter() const;
    // Where an item lies among the children, in view or not.
    Rect ItemRect(int index) const;
    int columnCount() const { return std::max(1, layout().columns); }

    // Both need a list that scrolls, and items of one size. A looping list is virtual too.
    void SetVirtual();
    void SetVirtualAndLoop();

    bool SetAttribute(const Attribute& attribute) override;
    // A virtual list takes its rows' size from the first, shown or not.
    bool SizesHiddenChildren() const override {
        return _virtual || Container::SizesHiddenChildren();
    }

    // The address of the component for an index, where it is not always the package's `item`.
    std::function<std::string(int index)> itemProvider;
    // With the item's index, after the selection has moved there.
    Signal<int> onClickItem;
    // With the item's index; the selection stays.
    Signal<int> onRightClickItem;

protected:
    Vec2 Arrange(const Room& room) override;
    void OnTouch(TouchPhase phase, UiEvent& event) override;
    void OnScrolled() override;
    void OnChildrenChanged() override;

private:
    // A slot is a place along a virtual list: an index, or any integer where the list loops.
    struct SlotRange {
        bool operator==(const SlotRange&) const = default;
        int begin = 0;
        int end = 0;
    };

    ScrollPane& pane() const;
    Ref<Widget> FindItem(int index) const;
    std::string UrlOf(int index) const { return itemProvider ? itemProvider(index) : _itemUrl; }
    bool Suits(const Ref<Widget>& item, int index) const;
    Ref<Container> TakeItem(const std::string& url);
    void PutAway(Ref<Widget> item);
    void Render(int index, Widget& item);
    void ShowSelection(int index, Widget& item) const;
    void FollowController(const Attribute& attribute);
    Vec2 SnapToItem(Vec2 position) const;
    int SlotNearest(float along) const;

    int IndexOfSlot(int slot) const;
    Rect SlotRect(int slot) const;
    float stride() const;
    SlotRange SlotsInView() const;
    void FillSlots(SlotRange range);
    Vec2 ArrangeVirtual(const Room& room);

    std::string _itemUrl;
    Callback<int, Widget&> _renderer;
    List<Ref<Container>> _spare;
    Ref<Controller> _pageController;
    int _selected = -1;
    bool _selectsOnClick = true;
    bool _selectionUsed = false;

    bool _virtual = false;
    bool _loops = false;
    int _virtualCount = 0;
    std::map<int, Ref<Widget>> _itemBySlot;
    SlotRange _filled;
    // Whether even the items that stay in view must be rendered again.
    bool _itemsStale = false;
    Vec2 _itemSize{0, 0};
    // Where the first slot begins.
    Vec2 _origin{0, 0};
};

}  // namespace tarnwick
