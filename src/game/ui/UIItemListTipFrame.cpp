/*
 * Keeps its own copy of the drops and fills cells from it: the renderer is set once at
 * construction, and RefreshItemList stores the data and sets the count.
 */
#include "game/ui/UIItemListTipFrame.h"

namespace tarnwick {

void UIItemListTipFrame::OnConstructed() {
    lstItem->SetItemRenderer(this, &UIItemListTipFrame::RenderItemListItem);
}

void UIItemListTipFrame::RefreshItemList(const std::string& title,
                                         List<PreviewDropInfo> lstPreviewDropInfo) {
    txtTitle->SetText(title);
    // Stored before the count is set, because RenderItemListItem reads this list by index.
    _lstPreviewDropInfo = std::move(lstPreviewDropInfo);
    lstItem->SetItemCount(_lstPreviewDropInfo.Count());
}

void UIItemListTipFrame::RenderItemListItem(int index, UIItemListTipItemGrid& item) {
    const PreviewDropInfo& drop = _lstPreviewDropInfo[index];
    item.frmItenGrid->SetItem(drop.dropItemId, drop.dropItemCountMin, drop.dropItemCountMax);
}

}  // namespace tarnwick
