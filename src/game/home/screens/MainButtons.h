/*
 * Binds the home page's buttons to their UI components: UI_COMPONENT gives a class its address,
 * and the Child members reach the parts by name. Small base classes hold the parts that several
 * buttons share, while a button whose parts have other names declares its own. Apart from
 * SetAttention and ShowMatchInfo there is no logic here; the children are public, for the page to
 * set directly.
 */
#pragma once

#include "game/ui/UIMatchTokenLevelCom.h"
#include "game/ui/UIPlayerHeadFrame.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

// The buttons of the home page, which decides what they show.

namespace tarnwick {

// A button that calls for attention with a beating dot and a motion of its own.
class AttentionBtn : public Button {
public:
    // Switches the controller and both motions together, so the dot never beats on a button whose
    // attention is off.
    void SetAttention(bool on);

    // These two have no name here because it differs from button to button; the constructor
    // supplies it. The dot's motion is "tDot" in all of them.
    Child<Controller> ctrlAttention;
    Child<Transition> tAttention;
    Child<Transition> tDot{this, "tDot"};

protected:
    // The names are passed in because they follow no single pattern: the time reward's controller
    // is "ctrlReward", while the daily reward's is "ctrlDailyReward". Being protected, the
    // constructor serves derived buttons only.
    AttentionBtn(const char* controllerName, const char* transitionName)
        : ctrlAttention(this, controllerName), tAttention(this, transitionName) {}
};

class UITimeRewardBtn : public AttentionBtn {
public:
    UI_COMPONENT(UITimeRewardBtn, "Main/TimeRewardBtn");
    UITimeRewardBtn() : AttentionBtn("ctrlReward", "tTimeRewardBtn") {}
};

class UISignInBtn : public AttentionBtn {
public:
    UI_COMPONENT(UISignInBtn, "Main/SignInBtn");
    UISignInBtn() : AttentionBtn("ctrlSignIn", "tSignInBtn") {}
};

class UIDailyRewardBtn : public AttentionBtn {
public:
    UI_COMPONENT(UIDailyRewardBtn, "Main/DailyRewardBtn");
    UIDailyRewardBtn() : AttentionBtn("ctrlDailyReward", "tDailyRewardBtn") {}
};

class UIAchievementBtn : public AttentionBtn {
public:
    UI_COMPONENT(UIAchievementBtn, "Main/AchievementBtn");
    UIAchievementBtn() : AttentionBtn("ctrlAchievement", "tAchievementRewardBtn") {}

    // Separate from the attention controller, so SetAttention leaves the mode as it is.
    Child<Controller> ctrlMode{this, "ctrlMode"};
    Child<TextField> txtNextReward{this, "txtNextReward"};
};

// A button with a plain red dot.
class DottedBtn : public Button {
public:
    Child<Image> imgRedDot{this, "imgRedDot"};
};

// Adds no parts to the base; the class exists to give the component its own address and type.
class UIBountyTokenBtn : public DottedBtn {
public:
    UI_COMPONENT(UIBountyTokenBtn, "Main/BountyTokenBtn");
};

class UIShopBtn : public DottedBtn {
public:
    UI_COMPONENT(UIShopBtn, "Main/ShopBtn");

    Child<Transition> tFloat{this, "tFloat"};
};

class UIExpeditionBtn : public DottedBtn {
public:
    UI_COMPONENT(UIExpeditionBtn, "Main/ExpeditionBtn");

    Child<Controller> ctrlUnlock{this, "ctrlUnlock"};
};

class UIExpeditionRankBtn : public DottedBtn {
public:
    UI_COMPONENT(UIExpeditionRankBtn, "Main/ExpeditionRankBtn");
};

// Not the class of that component's namesake in the package "MainQuest".
class UIHomeMainQuestBtn : public DottedBtn {
public:
    UI_COMPONENT(UIHomeMainQuestBtn, "Main/MainQuestBtn");

    Child<Graph> holder{this, "holder"};
};

// Not a DottedBtn, since its dot is called "imgRedPoint" and the base binds "imgRedDot".
class UIBarBtn : public Button {
public:
    UI_COMPONENT(UIBarBtn, "Main/BarBtn");

    Child<Graph> effectHolder{this, "effectHolder"};
    Child<Image> imgRedPoint{this, "imgRedPoint"};
    Child<TextField> txtCount{this, "txtCount"};
};

// Its dot and motions carry names of their own, so neither DottedBtn nor AttentionBtn fits, and
// SetAttention is not available: the page must drive the controller and both motions itself.
class UISuperRouletteBtn : public Button {
public:
    UI_COMPONENT(UISuperRouletteBtn, "Main/SuperRouletteBtn");

    Child<Controller> ctrlDailyReward{this, "ctrlDailyReward"};
    Child<TextField> txtTimer{this, "txtTimer"};
    Child<Image> imgRedPoint{this, "imgRedPoint"};
    Child<Transition> tlFlashLight{this, "tlFlashLight"};
    Child<Transition> tlDot{this, "tlDot"};
};

class UIMatchTokenBtn : public Button {
public:
    UI_COMPONENT(UIMatchTokenBtn, "Main/MatchTokenBtn");

    // The season's number, and the level of its pass.
    void ShowMatchInfo(int matchCount, int matchLevel);

    Child<Graph> holder{this, "holder"};
    Child<TextField> lblMatchDesc{this, "lblMatchDesc"};
    Child<UIMatchTokenLevelCom> matchLevelCom{this, "matchLevelCom"};
    // Another name for a dot's image, and so another button outside DottedBtn.
    Child<Image> imgRed{this, "imgRed"};
};

class UIPlayerInfoBtn : public Button {
public:
    UI_COMPONENT(UIPlayerInfoBtn, "Main/PlayerInfoBtn");

    Child<UIPlayerHeadFrame> frmPlayerHead{this, "frmPlayerHead"};
    Child<Image> imgNew{this, "imgNew"};
};

class UISectionGroupSelectBtn : public Button {
public:
    UI_COMPONENT(UISectionGroupSelectBtn, "Main/SectionGroupSelectBtn");

    // Two independent controllers: changing the mode does not touch the lock, nor the other way
    // round.
    Child<Controller> ctrlIsHeroMode{this, "ctrlIsHeroMode"};
    Child<Controller> ctrlUnlock{this, "ctrlUnlock"};
};

// The pack of a hero or a pet that the player lacks.
class GiftBtn : public DottedBtn {
public:
    Child<TextField> txtCountDown{this, "txtCountDown"};
};

// The dot and the countdown come from the bases; only the controller is its own, under a name that
// differs from the pet button's.
class UIHeroGiftBtn : public GiftBtn {
public:
    UI_COMPONENT(UIHeroGiftBtn, "Main/HeroGiftBtn");

    Child<Controller> ctrlHero{this, "ctrlHero"};
};

class UIPetGiftBtn : public GiftBtn {
public:
    UI_COMPONENT(UIPetGiftBtn, "Main/PetGiftBtn");

    Child<Controller> ctrlPet{this, "ctrlPet"};
};

// An offer of an item, and the time that it has left.
class UIPurchaseWindowCoolBtn : public Button {
public:
    UI_COMPONENT(UIPurchaseWindowCoolBtn, "Main/PurchaseWindowCoolBtn");

    Child<Loader> itemIcon{this, "itemIcon"};
    Child<TextField> lblTime{this, "lblTime"};
};

// Inherits the icon and the time, so its component needs children called "itemIcon" and "lblTime"
// too. Code that handles the plain offer button can fill those two here as well.
class UIPurchaseWindowEquipGiftBtn : public UIPurchaseWindowCoolBtn {
public:
    UI_COMPONENT(UIPurchaseWindowEquipGiftBtn, "Main/PurchaseWindowEquipGiftBtn");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
};

class UISecondDayGiftBtn : public UIPurchaseWindowCoolBtn {
public:
    UI_COMPONENT(UISecondDayGiftBtn, "Main/SecondDayGiftBtn");

    // Declared here although the name matches DottedBtn's, because this button already descends
    // from the offer button.
    Child<Image> imgRedDot{this, "imgRedDot"};
};

}  // namespace tarnwick
