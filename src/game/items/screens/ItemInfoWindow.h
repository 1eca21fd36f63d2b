#pragma once

#include "game/ui/UIItemGrid.h"
#include "game/ui/UIWindowBase.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The skin of ItemInfoWindow.
class UIItemInfoFrame : public Container {
public:
    UI_COMPONENT(UIItemInfoFrame, "Common/ItemInfoFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
    // The item's description; its name is the frame's title.
    Child<TextField> txtItemName{this, "txtItemName"};
};

// Tells what an item is, with no count, one count, or a range.
class ItemInfoWindow : public WindowOf<UIItemInfoFrame> {
public:
    explicit ItemInfoWindow(std::string itemId, int itemCountMin = -1, int itemCountMax = -1);

private:
    void InitView() override;

    std::string _itemId;
    int _itemCountMin;
    int _itemCountMax;
};

}  // namespace tarnwick
