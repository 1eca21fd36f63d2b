/*
 * Shows a list of drops as item grids, one per entry.
 */
#include "game/battle/screens/ResultFrames.h"

#include "game/ui/UIItemGrid.h"

namespace tarnwick {

void UIResultRewardList::SetRewardList(const DropList& lstDropInfo) {
    // The renderer captures the list by value, so it does not depend on the caller's reference
    // staying alive.
    lstReward->SetItemRenderer<UIItemGrid>(this, [lstDropInfo](int index, UIItemGrid& grid) {
        grid.SetItem(lstDropInfo[index]->dropItemId, lstDropInfo[index]->dropItemCount);
    });
    lstReward->SetItemCount(lstDropInfo.Count());
}

}  // namespace tarnwick
