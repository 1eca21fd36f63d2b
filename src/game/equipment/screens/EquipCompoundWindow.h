#pragma once

#include <optional>

#include "game/equipment/EquipInfo.h"
#include "game/equipment/screens/EquipComponents.h"
#include "game/equipment/screens/EquipFlight.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The pieces to pick from, with a pointer of their own.
class UIEquipCompoundScrollableFrame : public Container {
public:
    UI_COMPONENT(UIEquipCompoundScrollableFrame, "Equip/EquipCompoundScrollableFrame");

    Child<ListView> lstMyEquip{this, "lstMyEquip"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// The skin of EquipCompoundWindow. Page 0 of `ctrlEquipQuality` has three slots, page 1 two.
class UIEquipCompoundFrame : public Container {
public:
    UI_COMPONENT(UIEquipCompoundFrame, "Equip/EquipCompoundFrame");

    Child<Controller> ctrlEquipQuality{this, "ctrlEquipQuality"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Children<UIEquipGrid> frmSourceEquips{this, "frmSourceEquip", 4};
    Child<Graph> compoundEffectHolder{this, "compoundEffectHolder"};
    Child<UIEquipBtn1> btnCompound{this, "btnCompound"};
    Child<Button> btnOnceCompound{this, "btnOnceCompound"};
    Child<UIEquipCompoundScrollableFrame> frmEquipLst{this, "frmEquipLst"};
    Child<UIEquipGrid> tweenEquipGrid{this, "tweenEquipGrid"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tCompound{this, "tCompound"};
};

// Lets the player pick the pieces of a merge: three that are the same or, from golden up, two of
// one quality and part.
class EquipCompoundWindow : public WindowOf<UIEquipCompoundFrame> {
public:
    EquipCompoundWindow();

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void RenderMyEquipListItem(int index, UIEquipBtnGrid& cell);
    void RefreshChoice();
    void RefreshSourceEquipGrids();
    void RefreshGuide();

    void OnMyEquipListClickItem(int index);
    void OnSourceEquipListClickItem(const Ref<UIEquipGrid>& slot);
    void OnEquipInfoUpdate();
    void OnCompoundBtnClick();
    void ShowCompoundEffect();
    void Compound();
    void OnOnceCompoundBtnClick();

    // As many as the present choice needs, in the order in which they fill.
    List<Ref<UIEquipGrid>> sourceSlots() const;
    bool isTwoPieceChoice() const;
    bool isChoiceFull() const;
    bool MatchesChoice(const EquipInfo& piece) const;
    ListView& list() const { return *skin()->frmEquipLst->lstMyEquip; }

    EquipList _lstAllEquipinfo;
    // The choice, in the order of picking.
    EquipList _lstSourceEquipInfo;
    std::optional<EquipFlight> _flight;
};

}  // namespace tarnwick
