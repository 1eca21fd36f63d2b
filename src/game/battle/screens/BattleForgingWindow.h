#pragma once

#include "game/ads/AdSceneName.h"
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

// What the forges of a battle and of an expedition share: the level-up picks that may be replaced,
// one chosen at a time, and the three ways to pay for a new pick in its place. A member of its
// window, which it takes as the owner of what it listens to.
class SkillForge {
public:
    // `repick` opens the new pick for `chosen()` with the diamonds still owed for it: 0 after a
    // video or for a member.
    using Repick = Callback<int>;
    void Init(WindowExtend& window, UIBattleForgingFrame& skin, List<Shared<SelectSkillInfo>> picks,
              Repick repick);
    const Shared<SelectSkillInfo>& chosen() const { return _chosen; }

private:
    ListView& lstSkill() const { return *_skin->frmSkillList->lstSkill; }
    void RenderSkill(int index, UIBattleForgingSkillGrid& grid);
    void RefreshSelectSkill();
    void RefreshRemoveAd();
    void OnSkillClick(int index);
    // Tells the player if nothing is chosen.
    bool CheckSelection() const;
    void OnPaidChange();

    UIBattleForgingFrame* _skin = nullptr;
    List<Shared<SelectSkillInfo>> _picks;
    Shared<SelectSkillInfo> _chosen;
    Repick _repick;
    BattleVideo _video{AdSceneName::SCN_VIDEO_FORGING_CHANGE_SKILL};
};

// The forge: the player chooses a skill from an earlier level-up, and pays for a new pick in its
// place. That pick makes the swap, and saves it.
class BattleForgingWindow : public WindowOf<UIBattleForgingFrame> {
public:
    BattleForgingWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitControl() override;
    void StartRepick(int owedDiamonds);

    SkillForge _forge;
};

}  // namespace tarnwick
