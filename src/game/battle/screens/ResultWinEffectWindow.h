#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Graph.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The skin of ResultWinEffectWindow.
class UIResultWinEffectFrame : public Container {
public:
    UI_COMPONENT(UIResultWinEffectFrame, "Result/ResultWinEffectFrame");

    Child<Graph> winEffectHolder{this, "winEffectHolder"};
    Child<Transition> tlWin{this, "tlWin"};
};

// The fanfare of a won battle. It takes no input and closes itself.
class ResultWinEffectWindow : public WindowOf<UIResultWinEffectFrame> {
public:
    ResultWinEffectWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitView() override;
    void ShowEffect();
    void Finish();
};

}  // namespace tarnwick
