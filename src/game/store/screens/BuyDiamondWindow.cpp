/*
 * Connects the bottom bar's close button and reports to analytics that the shop page was shown.
 */
#include "game/store/screens/BuyDiamondWindow.h"

#include "game/ads/AnalysticsUtil.h"

namespace tarnwick {

void BuyDiamondWindow::InitControl() {
    skin()->frmBottom->btnClose->onClick.Add(this, &BuyDiamondWindow::OnCloseBtnClick);
    AnalysticsUtil::CollectUIShowShopPageEvent();
}

}  // namespace tarnwick
