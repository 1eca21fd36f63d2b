#pragma once

#include "game/battle/screens/CharacterParts.h"
#include "game/battle/screens/SkillCards.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/UIToolTipFrame.h"

namespace tarnwick {

// The skin of BattleAngelWindow.
class UIBattleAngelFrame : public Container {
public:
    UI_COMPONENT(UIBattleAngelFrame, "Battle/BattleAngelFrame");

    Child<Controller> ctrlChangeSkill{this, "ctrlChangeSkill"};
    Child<Graph> angelHolder{this, "angelHolder"};
    Child<UIPassiveSkillGrid> frmSkill1{this, "frmSkill1"};
    Child<UIPassiveSkillGrid> frmSkill2{this, "frmSkill2"};
    Child<UIAngelHeroHpBar> frmHeroHp{this, "frmHeroHp"};
    Child<TextField> txtChange{this, "txtChange"};
    Child<UICostDiamondBtn> btnCostDiamond{this, "btnCostDiamond"};
    Child<TextField> txtFreeChange{this, "txtFreeChange"};
    Child<Button> btnBuyMatchToken{this, "btnBuyMatchToken"};
    Child<Button> btnFreeChange{this, "btnFreeChange"};
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
    Child<Transition> tlScaleIn{this, "tlScaleIn"};
};

// The angel's gift: a skill from its pool, or healing. The only way out is to take one. The first
// angel of a battle lets the player have both cards drawn anew, once.
class BattleAngelWindow : public CharacterWindow<UIBattleAngelFrame> {
public:
    // The healing on the second card.
    static constexpr int SKILL2_ID = 1001;

    BattleAngelWindow() : CharacterWindow(FULL_SCREEN) {}

private:
    void InitView() override;
    void InitControl() override;

    void RandomSkills(bool randomSkill2);
    void RefreshChangeSkillState();
    void ChangeSkills();
    void OnDiamondChangeSkillClick();
    void OnSkillSelect(UIPassiveSkillGrid& card);
    void Take(int skillId);

    // A redraw bought with diamonds that are taken only with the card, in the step that saves it.
    bool _changeOwed = false;
};

}  // namespace tarnwick
