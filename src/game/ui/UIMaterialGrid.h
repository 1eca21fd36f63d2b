#pragma once

#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The tile behind a material; its page is an ItemQuality.
class UIMaterialQualityBg : public Container {
public:
    UI_COMPONENT(UIMaterialQualityBg, "Common/MaterialQualityBg");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
};

// One material of the bag, or of a price.
class UIMaterialGrid : public Container {
public:
    UI_COMPONENT(UIMaterialGrid, "Common/MaterialGrid");

    // A count below 1 is not shown. An unknown item hides the grid.
    void UpdateMaterialInfo(const std::string& itemId, int itemCount);

    Child<Controller> ctrlShowCount{this, "ctrlShowCount"};
    Child<UIMaterialQualityBg> frmQuality{this, "frmQuality"};
    Child<Loader> imgMaterial{this, "imgMaterial"};
    Child<TextField> txtCount{this, "txtCount"};
};

// A material that can be tapped.
class UIMaterialBtnGrid : public Button {
public:
    UI_COMPONENT(UIMaterialBtnGrid, "Common/MaterialBtnGrid");

    Child<UIMaterialGrid> frmMaterialGrid{this, "frmMaterialGrid"};
};

}  // namespace tarnwick
