#pragma once

#include "widgets/Container.h"

namespace tarnwick {

class Window;

// The container of everything on screen, as large as the stage. Later children lie above earlier
// ones, and it keeps a dimmed layer directly under the topmost modal window.
class UiRoot : public Container {
public:
    static UiRoot* inst();

    // The sorting order of what floats over the world, such as numbers over the fighters: under
    // every screen and window, whenever it was added.
    static constexpr int UNDER_SCREENS_ORDER = -100;

    UiRoot();

    // Empty if no window is shown.
    Ref<Window> GetTopWindow() const;
    bool hasModalWindow() const;
    Ref<Widget> modalLayer() const { return _modalLayer; }

protected:
    void OnChildrenChanged() override { PlaceModalLayer(); }
    // A touch that nothing else takes is the root's.
    bool TakesTouch() const override { return true; }

private:
    friend class Window;

    Ref<Window> TopWindow(bool modalOnly) const;
    void PlaceModalLayer();
    void CoverWindowsUnderModalLayer();

    Ref<Widget> _modalLayer;
    bool _placingModalLayer = false;
};

}  // namespace tarnwick
