#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The skin of AskWindow.
class UIAskFrame : public Container {
public:
    UI_COMPONENT(UIAskFrame, "Common/AskFrame");

    Child<TextField> txtContent{this, "txtContent"};
    Child<Button> btnCancel{this, "btnCancel"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<Transition> t0{this, "t0"};
};

// Asks a yes-or-no question. Only the confirm button calls back.
class AskWindow : public WindowOf<UIAskFrame> {
public:
    AskWindow(std::string question, Action confirmCallback);

private:
    void InitView() override;
    void InitControl() override;
    void OnConfirmBtnClick();

    std::string _question;
    Action _confirmCallback;
};

}  // namespace tarnwick
