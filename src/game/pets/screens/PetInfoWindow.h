/*
 * Declares the window for a single pet and the skin whose named children it drives. The window
 * takes a pet id, looks up the record and table entry at start-up, and from then on redraws parts
 * of the skin through its Refresh methods as events arrive. Two click flags and a closed flag
 * carry state from the buttons to Close.
 */
#pragma once

#include "game/pets/screens/PetComponents.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIMaterialGrid.h"
#include "game/ui/UIToolTipFrame.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

class AudioClip;
struct PetData;

// The skin of PetInfoWindow.
class UIPetInfoFrame : public Container {
public:
    UI_COMPONENT(UIPetInfoFrame, "Pet/PetInfoFrame");

    static constexpr int SKILL_COUNT = 4;
    static constexpr int LEVEL_BONUS_COUNT = 4;

    // Its pages follow the order of PetInfoWindow::Page, whose values are set and compared as
    // indices.
    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Controller> ctrlBattle{this, "ctrlBattle"};
    Child<Controller> ctrlUnlocked{this, "ctrlUnlocked"};
    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Graph> petHolder{this, "petHolder"};
    // Separate from `petHolder`, so that the level-up effect can be shown or hidden without
    // touching the model.
    Child<Graph> petUpgradeEffectHolder{this, "petUpgradeEffectHolder"};
    Child<TextField> txtPetName{this, "txtPetName"};
    Child<TextField> txtPetQuality{this, "txtPetQuality"};
    Child<TextField> txtLv{this, "txtLv"};
    Child<ListView> lstStar{this, "lstStar"};
    Child<UIPetAttributeFrame> frmAttack{this, "frmAttack"};
    // The four slots take passiveSkill1 to passiveSkill4 in this order.
    Child<UIPetSkillGridFrame> frmSkill1{this, "frmSkill1"};
    Child<UIPetSkillGridFrame> frmSkill2{this, "frmSkill2"};
    Child<UIPetSkillGridFrame> frmSkill3{this, "frmSkill3"};
    Child<UIPetSkillGridFrame> frmSkill4{this, "frmSkill4"};
    // Numbered by rising unlock level; the window pairs each with its threshold, attribute type
    // and value by position.
    Child<UIPetUnlockAttrFrame> frmUnlockAttr1{this, "frmUnlockAttr1"};
    Child<UIPetUnlockAttrFrame> frmUnlockAttr2{this, "frmUnlockAttr2"};
    Child<UIPetUnlockAttrFrame> frmUnlockAttr3{this, "frmUnlockAttr3"};
    Child<UIPetUnlockAttrFrame> frmUnlockAttr4{this, "frmUnlockAttr4"};
    // One row per star, row 0 being star 1.
    Child<ListView> lstAwakeAttribute{this, "lstAwakeAttribute"};
    Child<Button> btnPageUpgrade{this, "btnPageUpgrade"};
    Child<Button> btnPageAwake{this, "btnPageAwake"};
    Child<UICanUpgradeEffect> frmCanUpgradeEffect{this, "frmCanUpgradeEffect"};
    Child<UICanUpgradeEffect> frmCanAwakeEffect{this, "frmCanAwakeEffect"};
    Child<UIMaterialGrid> frmPetDebrisGrid{this, "frmPetDebrisGrid"};
    Child<UIMaterialGrid> frmUpgradeItemGrid{this, "frmUpgradeItemGrid"};
    Child<UIMaterialGrid> frmAwakeItemGrid{this, "frmAwakeItemGrid"};
    Child<RichText> txtPetDebrisCount{this, "txtPetDebrisCount"};
    Child<RichText> txtMedalCount{this, "txtMedalCount"};
    Child<TextField> txtAwakeItemCount{this, "txtAwakeItemCount"};
    Child<UIUpgradeBtn> btnUpgrade{this, "btnUpgrade"};
    Child<UIUpgradeBtn> btnAwake{this, "btnAwake"};
    Child<Button> btnBattle{this, "btnBattle"};
    Child<Button> btnCancelBattle{this, "btnCancelBattle"};
    Child<Button> btnReset{this, "btnReset"};
    Child<Button> btnSummon{this, "btnSummon"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
};

// One pet: its model, attack, skills and bonuses, and the pages to level it up and to awaken it.
// From here a pet is summoned, grown, reset, and sent into battle or out of it.
class PetInfoWindow : public WindowOf<UIPetInfoFrame> {
public:
    // The id must be in the model's tables of pet records and pet data, because InitModel looks it
    // up in both without a fallback.
    explicit PetInfoWindow(int petId);

    // Its button, a tap outside and the battle buttons all close through here, which completes
    // the hero's level-up lesson and offers what the player lacked. Closing every window passes by.
    void Close() override;

private:
    // The order matters, as the values serve as page indices of `ctrlPage`.
    enum class Page { UPGRADE, AWAKE };

    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void ShowModel();
    void RenderStars();
    void RenderAwakeAttribute(int index, UIPetAwakekAttributeFrame& row);
    // Pass true only after a level gained: it plays the effect and counts the attack up. False
    // also sets the bonus locks afresh.
    void RefreshLevelPage(bool animated);
    // Depends on the open page, so it has to run after a page change as well as after growth.
    void RefreshNextStepGain();
    void RefreshUpgradeMaterial();
    void RefreshDebris();
    void RefreshAwakeMaterial();
    void RefreshCoins();
    void RefreshGuide();
    void OnStarUp();
    void OnReset();
    void ShowPage(Page page);
    void OnSkillClick(const UIPetSkillGridFrame& grid, UiEvent& event);
    void OnResetBtnClick();
    void OnBattleBtnClick();
    void OnCancelBattleBtnClick();
    List<Ref<UIPetUnlockAttrFrame>> levelBonuses() const;
    List<Ref<UIPetSkillGridFrame>> skillGrids() const;

    int _petId;
    // Shared with the model, so a level or star changed there is seen here without another lookup.
    Shared<PetInfo> _petInfo;
    // Null until InitModel runs; points at an entry that the model owns.
    const PetData* _petData = nullptr;
    const AudioClip* _upgradeSound = nullptr;
    // These two record a click on upgrade or awaken, successful or not. If neither is set, Close
    // makes no purchase offer.
    bool _bClickUpgrade = false;
    bool _bClickAwake = false;
    // Set by the first Close, so that later calls do nothing.
    bool _closed = false;
};

}  // namespace tarnwick
