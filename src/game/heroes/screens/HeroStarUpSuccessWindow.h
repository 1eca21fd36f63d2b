/*
 * Declares the star-up window and its skin: the skin names the holders, list, texts and button,
 * and the window fills them from the two hero records handed to its constructor.
 */
#pragma once

#include "game/heroes/HeroInfo.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The skin of HeroStarUpSuccessWindow.
class UIHeroStarUpSuccessFrame : public Container {
public:
    UI_COMPONENT(UIHeroStarUpSuccessFrame, "Hero/HeroStarUpSuccessFrame");

    Child<Graph> heroEffectHolder{this, "heroEffectHolder"};
    Child<Graph> heroHolder{this, "heroHolder"};
    Child<ListView> lstStar{this, "lstStar"};
    Child<Graph> starEffectHolder{this, "starEffectHolder"};
    Child<TextField> txtAtkChange{this, "txtAtkChange"};
    Child<TextField> txtSuperSkillChange{this, "txtSuperSkillChange"};
    Child<TextField> txtHpChange{this, "txtHpChange"};
    Child<TextField> txtStartUpAttribute{this, "txtStartUpAttribute"};
    Child<Button> btnConfirm{this, "btnConfirm"};
};

// Celebrates a hero's new star, and shows what it brought.
class HeroStarUpSuccessWindow : public WindowOf<UIHeroStarUpSuccessFrame> {
public:
    HeroStarUpSuccessWindow(Shared<HeroInfo> oldHeroInfo, Shared<HeroInfo> heroInfo);

private:
    void InitView() override;
    void InitControl() override;
    void ShowStarLight();
    void ShowAttributeChanges();

    // Must be a separate copy from before the star-up. If both pointers led to the same record,
    // every attribute line would show a gain of 0.
    Shared<HeroInfo> _oldHeroInfo;
    Shared<HeroInfo> _heroInfo;
};

}  // namespace tarnwick
