#pragma once

#include "game/ui/UIItemGrid.h"

namespace tarnwick {

// The badge on a bargain. Whoever shows it words the text.
class UIStoreDiscountFrame : public Container {
public:
    UI_COMPONENT(UIStoreDiscountFrame, "Common/StoreDiscountFrame");

    Child<Controller> ctrlShowType{this, "ctrlShowType"};
    Child<TextField> txtDiscount{this, "txtDiscount"};
};

// One reward of a pack.
class UIStoreItemGrid : public Container {
public:
    UI_COMPONENT(UIStoreItemGrid, "Common/StoreItemGrid");

    // An unknown item changes nothing.
    void SetItem(const std::string& itemId, int itemCnt);
    // Leaves the quality as it is.
    void SetIcon(const std::string& url, int itemCnt);
    using Container::SetIcon;

    Child<Controller> ctrlShowQuality{this, "ctrlShowQuality"};
    Child<Controller> ctrlBgStyle{this, "ctrlBgStyle"};
    Child<UIItemQualityBg> frmQuality{this, "frmQuality"};
    Child<Loader> imgItemIcon{this, "imgItemIcon"};
    Child<TextField> txtItemCount{this, "txtItemCount"};
};

}  // namespace tarnwick
