#pragma once

#include "game/battle/screens/CharacterParts.h"
#include "game/battle/screens/SkillCards.h"
#include "game/ui/UIToolTipFrame.h"

namespace tarnwick {

// The skin of BattleDevilWindow.
class UIBattleDevilFrame : public Container {
public:
    UI_COMPONENT(UIBattleDevilFrame, "Battle/BattleDevilFrame");

    // Page 0 has nothing to accept.
    Child<Controller> ctrlOffer{this, "ctrlOffer"};
    Child<Button> btnOK{this, "btnOK"};
    Child<Button> btnCancel{this, "btnCancel"};
    Child<UIPassiveSkillGrid> frmSkill{this, "frmSkill"};
    Child<Graph> devilHolder{this, "devilHolder"};
    Child<TextField> txtLossMaxHp{this, "txtLossMaxHp"};
    Child<UIPassiveSkillGrid> frmLossSkill{this, "frmLossSkill"};
    Child<TextField> txtCurMaxHp{this, "txtCurMaxHp"};
    Child<TextField> txtLossHpRate{this, "txtLossHpRate"};
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
    Child<Transition> tlScaleIn{this, "tlScaleIn"};
};

// The devil's deal: one skill for a share of the hero's maximum hit points, which may be refused.
class BattleDevilWindow : public CharacterWindow<UIBattleDevilFrame> {
public:
    BattleDevilWindow() : CharacterWindow(DIALOG) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void ShowPrice();
    void OnOKClick();

    // Null when the devil has nothing left to sell.
    const SkillData* _skillData = nullptr;
    float _reduceHpRatio = 0;
};

}  // namespace tarnwick
