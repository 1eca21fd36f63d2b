#pragma once

#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/screens/BattleVideo.h"
#include "game/ui/UIPassiveSkillIconGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"

namespace tarnwick {

// A skill that the forge could replace.
class UIBattleForgingSkillGrid : public Container {
public:
    UI_COMPONENT(UIBattleForgingSkillGrid, "Battle/BattleForgingSkillGrid");

    // The pages of `ctrlSelect`.
    enum Selection { NEUTRAL, SELECTED, PASSED_OVER };

    Child<Controller> ctrlSelect{this, "ctrlSelect"};
    Child<UIPassiveSkillIconGrid> frmSkillIconGrid{this, "frmSkillIconGrid"};
    Child<Image> imgSelect{this, "imgSelect"};
};

// The well that holds those.
class UISkillListFrame : public Container {
public:
    UI_COMPONENT(UISkillListFrame, "Battle/SkillListFrame");

    Child<ListView> lstSkill{this, "lstSkill"};
    Child<TextField> txtEmpty{this, "txtEmpty"};
};

// Pays for a swap in diamonds.
class UIChangeSkillBtn : public Button {
public:
    UI_COMPONENT(UIChangeSkillBtn, "Battle/ChangeSkillBtn");

    Child<TextField> txtPrice{this, "txtPrice"};
};

// The skin of BattleForgingWindow.
class UIBattleForgingFrame : public Container {
public:
    UI_COMPONENT(UIBattleForgingFrame, "Battle/BattleForgingFrame");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
    Child<UIPassiveSkillIconGrid> frmSelectSkill{this, "frmSelectSkill"};
    Child<UISkillListFrame> frmSkillList{this, "frmSkillList"};
    Child<Image> imgBottom{this, "imgBottom"};
    Child<UIChangeSkillBtn> btnChangeSkill{this, "btnChangeSkill"};
    Child<Button> btnChangeSkillAd{this, "btnChangeSkillAd"};
    Child<Button> btnChangeSkillFree{this, "btnChangeSkillFree"};
    Child<Button> btnClose{this, "btnClose"};
    Child<TextField> txtFreeChange{this, "txtFreeChange"};
    Child<Button> btnRemoveAdSubscribe{this, "btnRemoveAdSubscribe"};
    Child<Transition> t0{this, "t0"};
};

// The forge: the player chooses a skill from an earlier level-up, and pays for a new pick in its
// place. That pick makes the swap, and saves it.
class BattleForgingWindow : public WindowOf<UIBattleForgingFrame> {
public:
    BattleForgingWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    ListView& lstSkill() const { return *skin()->frmSkillList->lstSkill; }

    void RenderSkillListItem(int index, UIBattleForgingSkillGrid& grid);
    void RefreshSelectSkill();
    void RefreshRemoveAdStete();
    void OnSkillGridListClickItem(int index);

    // Tells the player if nothing is selected.
    bool CheckSelection() const;
    void OnChangeSkillBtnClick();
    void OnChangeSkillAdBtnClick();
    void OnChangeSkillFreeBtnClick();
    void StartRepick();

    List<Shared<SelectSkillInfo>> _lstUpgradeSelectSkill;
    Shared<SelectSkillInfo> _currSelectSkill;
    BattleVideo _video{"scn_video_resetskill"};
};

}  // namespace tarnwick
