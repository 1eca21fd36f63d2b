#pragma once

#include <optional>

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The skin of GameTipFrame2Window.
class UIGameTipFrame2 : public Container {
public:
    UI_COMPONENT(UIGameTipFrame2, "Common/GameTipFrame2");

    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtMessage{this, "txtMessage"};
    Child<Button> btnCancel{this, "btnCancel"};
    Child<Button> btnSure{this, "btnSure"};
    Child<Transition> t0{this, "t0"};
};

// A message that has to be answered with one of two buttons. Without a title it keeps the skin's.
class GameTipFrame2Window : public WindowOf<UIGameTipFrame2> {
public:
    GameTipFrame2Window(std::optional<std::string> title, std::string message);

    // Set these on the window that Open returns.
    Action onOK;
    Action onCancel;

private:
    void InitView() override;
    void InitControl() override;
    void Answer(const Action& answer);

    std::optional<std::string> _title;
    std::string _message;
};

}  // namespace tarnwick
