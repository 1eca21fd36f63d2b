#pragma once

#include "game/battle/runtime/BattleTypes.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"

namespace tarnwick {

// The skin of ContinueBattleWindow.
class UIContinueBattleFrame : public Container {
public:
    UI_COMPONENT(UIContinueBattleFrame, "Common/ContinueBattleFrame");

    Child<Button> btnSure{this, "btnSure"};
    Child<Button> btnCancel{this, "btnCancel"};
};

// Offers to resume the section or the second expedition that was interrupted. Resuming costs
// nothing; declining throws the battle away, and pays nothing.
class ContinueBattleWindow : public WindowOf<UIContinueBattleFrame> {
public:
    explicit ContinueBattleWindow(BattleType battleType)
        : WindowOf(DIALOG), _battleType(battleType) {}

private:
    void InitControl() override;
    void OnSureBtnClick();
    void OnCancelBtnClick();

    BattleType _battleType;
};

}  // namespace tarnwick
