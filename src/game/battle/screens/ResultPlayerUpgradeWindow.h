#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Graph.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The skin of ResultPlayerUpgradeWindow.
class UIResultPlayerUpgradeFrame : public Container {
public:
    UI_COMPONENT(UIResultPlayerUpgradeFrame, "Result/ResultPlayerUpgradeFrame");

    Child<Graph> levelEffectHolder{this, "levelEffectHolder"};
    Child<TextField> txtCongratulations{this, "txtCongratulations"};
    Child<TextField> txtAddDiamond{this, "txtAddDiamond"};
    Child<TextField> txtLevel{this, "txtLevel"};
    Child<Graph> btnContinue{this, "btnContinue"};
    Child<Transition> tlShow{this, "tlShow"};
};

// Celebrates one player level, whose diamonds are already paid. With `fromResult` its close moves
// the result queue on.
class ResultPlayerUpgradeWindow : public WindowOf<UIResultPlayerUpgradeFrame> {
public:
    ResultPlayerUpgradeWindow(int newLevel, bool fromResult)
        : WindowOf(DIALOG), _newLevel(newLevel), _fromResult(fromResult) {}

private:
    void InitView() override;
    void InitControl() override;
    void ShowBonusAt(std::string_view label, int diamonds);
    void OnContinueClick();

    int _newLevel;
    bool _fromResult;
};

}  // namespace tarnwick
