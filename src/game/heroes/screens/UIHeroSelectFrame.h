#pragma once

#include "game/heroes/screens/HeroGrowthParts.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIHeroHeadGrid.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"

namespace tarnwick {

// One hero of the roster, ticked on page 1 when it is the one in use.
class UIHeroListItem : public Button {
public:
    UI_COMPONENT(UIHeroListItem, "Hero/HeroListItem");

    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<UIHeroHeadGrid> frmHeroHead{this, "frmHeroHead"};
};

// The owned heroes above the locked ones.
class UIHeroListFrame : public Container {
public:
    UI_COMPONENT(UIHeroListFrame, "Hero/HeroListFrame");

    Child<ListView> lstUnlockedHero{this, "lstUnlockedHero"};
    Child<ListView> lstLockedHero{this, "lstLockedHero"};
    Child<TextField> txtLockTitle{this, "txtLockTitle"};
    Child<Image> imgSplitLineLock{this, "imgSplitLineLock"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// A gleam that crosses a button.
class UIHeroBtnFlashEffect : public Container {
public:
    UI_COMPONENT(UIHeroBtnFlashEffect, "Hero/HeroBtnFlashEffect");

    Child<Transition> tlFlashLight{this, "tlFlashLight"};
};

// A button that can beckon.
class UIHeroBtn1 : public Button {
public:
    UI_COMPONENT(UIHeroBtn1, "Hero/HeroBtn1");

    Child<UIHeroBtnFlashEffect> frmFlashEffect{this, "frmFlashEffect"};
    Child<Transition> tlScaleBtn{this, "tlScaleBtn"};
};

// Names a locked hero's price in `txtUnlock`, or any other condition in `txtUnlock2`.
class UIHeroBtnUnlock : public Button {
public:
    UI_COMPONENT(UIHeroBtnUnlock, "Hero/HeroBtnUnlock");

    Child<Controller> ctrlUnlockType{this, "ctrlUnlockType"};
    Child<Controller> ctrlOutOfMoney{this, "ctrlOutOfMoney"};
    Child<TextField> txtUnlock{this, "txtUnlock"};
    Child<TextField> txtUnlock2{this, "txtUnlock2"};
};

// Summons a hero with its shards.
class UIHeroDebrisUnlockBtn : public Button {
public:
    UI_COMPONENT(UIHeroDebrisUnlockBtn, "Hero/HeroDebrisUnlockBtn");

    Child<Loader> imgDebrisIcon{this, "imgDebrisIcon"};
    Child<TextField> txtDebrisCount{this, "txtDebrisCount"};
    Child<TextField> txtSummon{this, "txtSummon"};
};

// The description of a super skill, which scrolls if it is long.
class UISuperSkillScrollableTextFrame : public Container {
public:
    UI_COMPONENT(UISuperSkillScrollableTextFrame, "Hero/SuperSkillScrollableTextFrame");

    Child<TextField> txtDesc{this, "txtDesc"};
};

// The viewed hero and the lists. `ctrlSelected` has the pages "owned", "in_use" and "locked".
class UIHeroSelectScrollableFrame : public Container {
public:
    UI_COMPONENT(UIHeroSelectScrollableFrame, "Hero/HeroSelectScrollableFrame");

    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<Controller> ctrlOnlyDebrisUnlock{this, "ctrlOnlyDebrisUnlock"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<Graph> heroHolder{this, "heroHolder"};
    Child<Graph> heroEffectHolder{this, "heroEffectHolder"};
    Child<Button> btnSelect{this, "btnSelect"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<ListView> lstHeroStar{this, "lstHeroStar"};
    Child<UIHeroLevelPgb> pgbHeroLevel{this, "pgbHeroLevel"};
    Child<TextField> txtAtk{this, "txtAtk"};
    Child<TextField> txtSuperSkill{this, "txtSuperSkill"};
    Child<TextField> txtHp{this, "txtHp"};
    Child<UIHeroBtn1> btnUpgrade{this, "btnUpgrade"};
    Child<Loader> imgSkillIcon{this, "imgSkillIcon"};
    Child<UIHeroBtnUnlock> btnUnlockHero{this, "btnUnlockHero"};
    Child<UIHeroDebrisUnlockBtn> btnDebrisUnlockHero{this, "btnDebrisUnlockHero"};
    Child<UIHeroListFrame> frmHeroList{this, "frmHeroList"};
    Child<UISuperSkillScrollableTextFrame> frmSkillDesc{this, "frmSkillDesc"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tlSelectHeroTag{this, "tlSelectHeroTag"};
};

// The skin of HeroSelectWindow.
class UIHeroSelectFrame : public Container {
public:
    UI_COMPONENT(UIHeroSelectFrame, "Hero/HeroSelectFrame");

    Child<UIHeroSelectScrollableFrame> frmScrollable{this, "frmScrollable"};
    Child<Button> btnClose{this, "btnClose"};
    Child<TextField> btnTmp{this, "btnTmp"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

}  // namespace tarnwick
