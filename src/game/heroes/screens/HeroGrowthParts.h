#pragma once

#include "engine/core/List.h"
#include "widgets/Button.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// A hero's level against its cap.
class UIHeroLevelPgb : public Container {
public:
    UI_COMPONENT(UIHeroLevelPgb, "Hero/HeroLevelPgb");

    void ShowLevel(int level, int cap);
    // A bright bar runs ahead from the level before, and then the bar itself catches up.
    void ExtendTo(int level, int cap);

    Child<Image> imgBottomBar{this, "imgBottomBar"};
    Child<Image> imgMiddleBar{this, "imgMiddleBar"};
    Child<Image> imgTopBar{this, "imgTopBar"};
    Child<TextField> title{this, "title"};
    Child<Transition> tlExtendBar{this, "tlExtendBar"};

private:
    void Reset(int level, int cap);
    void SetLead(float share);
};

// The rank-ups done within a star.
class UIHeroRankUpPgb : public Container {
public:
    UI_COMPONENT(UIHeroRankUpPgb, "Hero/HeroRankUpPgb");

    void ShowRank(int rank, int rankCount);
    void ExtendTo(float share, Action onComplete);

    Child<Image> imgMiddle{this, "imgMiddle"};
    Child<Image> imgTop{this, "imgTop"};
    Child<TextField> txtProgress{this, "txtProgress"};

private:
    void ShowProgress(float share);
};

// Attack, super-skill power or health, with the gain of the next step.
class UIHeroAttributeFrame : public Container {
public:
    UI_COMPONENT(UIHeroAttributeFrame, "Hero/HeroAttributeFrame");

    void ShowValue(int value);
    // Only one count waits behind the one that plays: a quick series skips values.
    void CountTo(int value, float delay);

    Child<Controller> ctrlAttrType{this, "ctrlAttrType"};
    Child<TextField> txtValue{this, "txtValue"};
    Child<TextField> txtAddValue{this, "txtAddValue"};
    Child<TextField> txtNextLvAddValue{this, "txtNextLvAddValue"};
    Child<Transition> tlAddAttribute{this, "tlAddAttribute"};

private:
    void PlayNextAttrTransition(float delay);
    void OnCountComplete();

    int _shownValue = 0;
    List<int> _transValueList;
};

// A bonus that is locked until the hero has grown enough.
class HeroBonusRow : public Container {
public:
    bool unlocked() const { return ctrlUnlockState->selectedIndex() == 1; }
    void PlayUnlock(float delay = 0);

    Child<Controller> ctrlUnlockState{this, "ctrlUnlockState"};
    Child<TextField> txtAttrDesc{this, "txtAttrDesc"};
    Child<Transition> tlUnlockAttr{this, "tlUnlockAttr"};
};

// The bonus of a level.
class UIHeroUnlockAttrFrame : public HeroBonusRow {
public:
    UI_COMPONENT(UIHeroUnlockAttrFrame, "Hero/HeroUnlockAttrFrame");

    Child<TextField> txtUnlockLevel{this, "txtUnlockLevel"};
    Child<Image> imgLock{this, "imgLock"};
};

// The bonus of a star.
class UIHeroAwakekAttributeFrame : public HeroBonusRow {
public:
    UI_COMPONENT(UIHeroAwakekAttributeFrame, "Hero/HeroAwakekAttributeFrame");

    Child<Controller> ctrlStar{this, "ctrlStar"};
};

// A button with a price in coins.
class UIHeroUpgradeBtn : public Button {
public:
    UI_COMPONENT(UIHeroUpgradeBtn, "Hero/HeroUpgradeBtn");

    void ShowPrice(int coinCount, int ownedCoins);

    Child<Controller> ctrlCoinEnough{this, "ctrlCoinEnough"};
    Child<TextField> txtNeedCoin{this, "txtNeedCoin"};
};

// The tab of the level-up page (0) or of the awaken page (1).
class UIUpgradePageBtn : public Button {
public:
    UI_COMPONENT(UIUpgradePageBtn, "Hero/UpgradePageBtn");

    Child<Controller> ctrlPage{this, "ctrlPage"};
};

}  // namespace tarnwick
