#pragma once

#include "game/tools/screens/GMComponents.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// Asks for the developer code. The right one turns GM mode on; any answer closes the window.
class GMVerifyCodeWindow : public WindowOf<UIGMVerifyCodeFrame> {
public:
    GMVerifyCodeWindow() : WindowOf(DIALOG) {}

    // The code is the remote value "gm_verifycode", compared whole and as typed.
    static bool IsRightCode(const std::string& typed);

private:
    void InitControl() override;
    void OnOkBtnClick();
};

}  // namespace tarnwick
