#pragma once

#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The tile behind an item; its page is an ItemQuality.
class UIItemQualityBg : public Container {
public:
    UI_COMPONENT(UIItemQualityBg, "Common/ItemQualityBg");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
};

// The corner badge of a piece of equipment; its page is an EquipPart.
class UIEquipPartFrame : public Container {
public:
    UI_COMPONENT(UIEquipPartFrame, "Common/EquipPartFrame");

    // The part of a piece of equipment; any other item hides it.
    void ShowItem(const std::string& itemId);

    Child<Controller> ctrlEquipPart{this, "ctrlEquipPart"};
};

// One item with its quality and count. Page 1 of `ctrlUnknown` conceals it.
class UIItemGrid : public Container {
public:
    UI_COMPONENT(UIItemGrid, "Common/ItemGrid");

    // A least count of -1 shows no count, and a most count of -1 no range. An unknown item changes
    // nothing.
    void SetItem(const std::string& itemId, int itemCountMin, int itemCountMax = -1);

    Child<Controller> ctrlUnknown{this, "ctrlUnknown"};
    Child<Image> imgBg{this, "imgBg"};
    Child<Graph> effectHolderBack{this, "effectHolderBack"};
    Child<UIItemQualityBg> frmQuality{this, "frmQuality"};
    Child<Graph> effectHolderMiddle{this, "effectHolderMiddle"};
    Child<Loader> imgItemIcon{this, "imgItemIcon"};
    Child<UIEquipPartFrame> frmEquipPart{this, "frmEquipPart"};
    Child<TextField> txtItemCount{this, "txtItemCount"};
    Child<Image> imgUnknow{this, "imgUnknow"};
};

// The smaller cell of gifts and quests. `ctrlGiftQuality` colours an item without a quality.
class UIItemGrid2 : public Container {
public:
    UI_COMPONENT(UIItemGrid2, "Common/ItemGrid2");

    // As UIItemGrid::SetItem.
    void SetItem(const std::string& itemId, int itemCountMin, int itemCountMax = -1);

    Child<Controller> ctrlItemQuality{this, "ctrlItemQuality"};
    Child<Controller> ctrlGiftQuality{this, "ctrlGiftQuality"};
    Child<Loader> imgItemBg{this, "imgItemBg"};
    Child<Loader> imgItemQuality{this, "imgItemQuality"};
    Child<Graph> effectHolderMiddle{this, "effectHolderMiddle"};
    Child<Loader> imgItemIcon{this, "imgItemIcon"};
    Child<TextField> txtItemCount{this, "txtItemCount"};
};

// Rows of UIItemGrid.
class UIItemGridList : public Container {
public:
    UI_COMPONENT(UIItemGridList, "Common/ItemGridList");

    Child<ListView> lstItem{this, "lstItem"};
};

}  // namespace tarnwick
