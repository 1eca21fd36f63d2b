/*
 * Compares typed text with a remote value and raises the cheat flag on a match.
 */
#include "game/tools/screens/GMVerifyCodeWindow.h"

#include "game/core/GameManager.h"
#include "game/online/RmtCfg.h"

namespace tarnwick {

bool GMVerifyCodeWindow::IsRightCode(const std::string& typed) {
    const std::string code = RmtCfg::FetchRmtValue("gm_verifycode");
    // Two empty strings would compare equal, so neither side may be empty.
    return !typed.empty() && !code.empty() && typed == code;
}

void GMVerifyCodeWindow::InitControl() {
    skin()->btnOk->onClick.Add(this, &GMVerifyCodeWindow::OnOkBtnClick);
}

void GMVerifyCodeWindow::OnOkBtnClick() {
    if (IsRightCode(skin()->txtCode->text())) GameManager::inst()->cheat = true;
    Close();
}

}  // namespace tarnwick
