#pragma once

#include "game/items/screens/UITalentGrid.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// A talent's bonus before and after.
class UITalentUpgradeAttribute : public Container {
public:
    UI_COMPONENT(UITalentUpgradeAttribute, "Talent/TalentUpgradeAttribute");

    Child<TextField> txtAttributeType{this, "txtAttributeType"};
    Child<TextField> txtOldAttributeValue{this, "txtOldAttributeValue"};
    Child<TextField> txtNewAttributeValue{this, "txtNewAttributeValue"};
};

// The skin of TalentUpgradeCompleteWindow.
class UITalentUpgradeCompleteFrame : public Container {
public:
    UI_COMPONENT(UITalentUpgradeCompleteFrame, "Talent/TalentUpgradeCompleteFrame");

    Child<UITalentGrid> frmTalentGrid{this, "frmTalentGrid"};
    Child<UITalentUpgradeAttribute> frmAttribute{this, "frmAttribute"};
};

// Shows the talent that has risen, until a tap anywhere.
class TalentUpgradeCompleteWindow : public WindowOf<UITalentUpgradeCompleteFrame> {
public:
    TalentUpgradeCompleteWindow(int talentIndex, int oldLevel, int newLevel);

private:
    void InitView() override;
    void InitControl() override;

    int _talentIndex;
    int _oldLevel;
    int _newLevel;
};

}  // namespace tarnwick
