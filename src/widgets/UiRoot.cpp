/*
 * Sets up the root at the design size and keeps one dim layer among its children. Whenever the
 * children change, PlaceModalLayer takes the layer out and puts it back beneath the topmost modal
 * window, if there is one. It then tells each window whether it is covered and chooses how deep
 * the dimming is.
 */
#include "widgets/UiRoot.h"

#include "widgets/Graph.h"
#include "widgets/Stage.h"
#include "widgets/Window.h"

namespace tarnwick {
namespace {

constexpr Color MODAL_DIM = Color::Hex(0x121124);
// Over the screen alone; deeper where another window lies under it, so that the one beneath does
// not read as a second window in play.
constexpr float DIM_OVER_SCREEN = 0.72f;
constexpr float DIM_OVER_WINDOW = 0.86f;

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
    // Searches from the last child, which lies on top.
    for (int index = childCount() - 1; index >= 0; --index) {
        const Ref<Window> window = GetChildAt(index).As<Window>();
        if (window && (window->modal() || !modalOnly)) return window;
    }
    return nullptr;
}

Ref<Window> UiRoot::GetTopWindow() const { return TopWindow(false); }

bool UiRoot::hasModalWindow() const { return static_cast<bool>(TopWindow(true)); }

void UiRoot::PlaceModalLayer() {
    // Moving the layer changes the children and so can lead back here; the flag stops that circle.
    if (!_modalLayer || std::exchange(_placingModalLayer, true)) return;
    RemoveChild(_modalLayer);
    if (const Ref<Window> window = TopWindow(true)) {
        _modalLayer->SetSortingOrder(window->sortingOrder());
        // With the layer taken out first, the window's index is the right place: a window at 3
        // moves to 4 and the layer gets 3.
        AddChildAt(_modalLayer, GetChildIndex(window));
    }
    CoverWindowsUnderModalLayer();
    _placingModalLayer = false;
}

void UiRoot::CoverWindowsUnderModalLayer() {
    const int layer = GetChildIndex(_modalLayer);
    bool anyCovered = false;
    for (int index = 0; index < childCount(); ++index) {
        const Ref<Window> window = GetChildAt(index).As<Window>();
        if (!window) continue;
        // Hidden windows do not count, so they do not deepen the dimming.
        const bool covered = index < layer && window->visible();
        anyCovered = anyCovered || covered;
        window->SetCovered(covered);
    }
    _modalLayer->SetAlpha(anyCovered ? DIM_OVER_WINDOW : DIM_OVER_SCREEN);
}

}  // namespace tarnwick
