#include "widgets/UiRoot.h"

#include "widgets/Graph.h"
#include "widgets/Stage.h"
#include "widgets/Window.h"

namespace tarnwick {
namespace {

constexpr Color MODAL_DIM = Color::Hex(0x121124, 0.72f);

}  // namespace

UiRoot* UiRoot::inst() { return &*Stage::inst()->root(); }

UiRoot::UiRoot() : _modalLayer(Make<Graph>()) {
    name = "root";
    SetSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    _modalLayer->name = "modalLayer";
    _modalLayer->SetShape(ShapeStyle::Flat(MODAL_DIM));
    _modalLayer->MakeFullScreen();
}

Ref<Window> UiRoot::TopWindow(bool modalOnly) const {
    for (int index = childCount() - 1; index >= 0; --index) {
        const Ref<Window> window = GetChildAt(index).As<Window>();
        if (window && (window->modal() || !modalOnly)) return window;
    }
    return nullptr;
}

Ref<Window> UiRoot::GetTopWindow() const { return TopWindow(false); }

bool UiRoot::hasModalWindow() const { return static_cast<bool>(TopWindow(true)); }

void UiRoot::PlaceModalLayer() {
    if (!_modalLayer || std::exchange(_placingModalLayer, true)) return;
    RemoveChild(_modalLayer);
    if (const Ref<Window> window = TopWindow(true)) {
        _modalLayer->SetSortingOrder(window->sortingOrder());
        AddChildAt(_modalLayer, GetChildIndex(window));
    }
    _placingModalLayer = false;
}

}  // namespace tarnwick
