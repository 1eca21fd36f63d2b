/*
 * Shows what resetting a piece gives back and carries the reset out on one press. The refund is
 * worked out once, in InitView, and the same numbers are then displayed, passed to
 * EquipTool::ResetEquip and listed in the window of items received.
 */
#include "game/equipment/screens/EquipResetWindow.h"

#include "game/core/GameTool.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemDefine.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

EquipResetWindow::EquipResetWindow(Shared<EquipInfo> equipInfo)
    : WindowOf(POPUP), _equipInfo(std::move(equipInfo)) {}

void EquipResetWindow::InitView() {
    // Kept from here on, since the counts are worked out from the piece, which the reset changes.
    _refund = {EquipModel::inst()->GetEquipUpgradeMaterialId(_equipInfo->part()),
               EquipTool::GetEquipLevelReturnMaterialCount(*_equipInfo),
               EquipTool::GetEquipLevelReturnCoinCount(*_equipInfo)};
    skin()->frmEquipGrid->UpdateEquipInfo(_equipInfo);
    skin()->frmMaterialGrid->UpdateMaterialInfo(_refund.itemId, _refund.itemCount);
    skin()->frmCoinGrid->txtCurencyCount->SetText(GameTool::CountText(_refund.coinCount));
}

void EquipResetWindow::InitControl() {
    skin()->btnDecompose->onClick.Add(this, &EquipResetWindow::OnResetBtnClick);
}

void EquipResetWindow::OnCloseBtnClick() {
    // Touch goes off first, so the reset button cannot be pressed while the closing transition
    // plays; Close runs when it ends.
    skin()->SetTouchable(false);
    skin()->tClose->Play({this, &EquipResetWindow::Close});
}

void EquipResetWindow::OnResetBtnClick() {
    if (GuideTool::IsCurrGuide(GuideKey::EQUIP_FIRST_WEAPON)) {
        GuideTool::SetGuideComplete(GuideKey::EQUIP_FIRST_WEAPON);
    } else {
        // Does nothing unless the upgrade step is the current one.
        GuideTool::CompleteIfCurrent(GuideKey::EQUIP_UPGRADE);
    }
    EquipTool::ResetEquip(_equipInfo, _refund.itemId, _refund.itemCount, _refund.coinCount);
    WindowManager::Open<GetItemWindow>(
        DropList{DropInfo::Create(_refund.itemId, _refund.itemCount),
                 DropInfo::Create(ItemDefine::COIN_ITEM_ID, _refund.coinCount)});
    Close();
}

}  // namespace tarnwick
