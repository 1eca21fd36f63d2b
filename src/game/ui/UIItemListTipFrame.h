/*
 * Describes the reward bubble and its cell. The frame owns the drop list, and the cells hold no
 * drop data of their own beyond what the renderer hands to their grid.
 */
#pragma once

#include "game/items/DropInfo.h"
#include "game/ui/UIItemGrid.h"
#include "widgets/Container.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// One cell of UIItemListTipFrame.
class UIItemListTipItemGrid : public Container {
public:
    UI_COMPONENT(UIItemListTipItemGrid, "Common/ItemListTipItemGrid");

    Child<UIItemGrid> frmItenGrid{this, "frmItenGrid"};
};

// A bubble that previews a reward; GameTool::ShowItemListTip shows it.
class UIItemListTipFrame : public Container {
public:
    UI_COMPONENT(UIItemListTipFrame, "Common/ItemListTipFrame");

    // Replaces the title and the whole list; nothing is appended. The list is taken by value, so a
    // caller may move its own in.
    void RefreshItemList(const std::string& title, List<PreviewDropInfo> lstPreviewDropInfo);

    Child<Controller> ctrlColor{this, "ctrlColor"};
    Child<Loader> imgBottom{this, "imgBottom"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<ListView> lstItem{this, "lstItem"};
    Child<Transition> tShow{this, "tShow"};

private:
    void OnConstructed() override;
    void RenderItemListItem(int index, UIItemListTipItemGrid& item);

    // Its size must match the item count of lstItem, since the renderer indexes it unchecked.
    List<PreviewDropInfo> _lstPreviewDropInfo;
};

}  // namespace tarnwick
