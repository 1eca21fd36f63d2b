/*
 * Declares the parts of the achievement reward screen and the window that drives them. The two
 * small containers are the cells of the frame's two lists, which the window fills through
 * RenderTarget and RenderReward, while the frame holds the fixed widgets, reached through skin().
 * The window keeps hardly any state of its own: the rows and the progress live in the model.
 */
#pragma once

#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// A flag on the road: the grade goes to txtTarget and the section's number to txtSection.
class UIAchievementTargetGrid : public Container {
public:
    UI_COMPONENT(UIAchievementTargetGrid, "AchievementReward/AchievementTargetGrid");

    Child<Image> bg{this, "bg"};
    Child<TextField> txtTarget{this, "txtTarget"};
    Child<TextField> txtSection{this, "txtSection"};
};

class UIAchievementRewardGrid : public Container {
public:
    UI_COMPONENT(UIAchievementRewardGrid, "AchievementReward/AchievementRewardGrid");

    void UpdateAchievementRewardInfo() {}

    Child<Widget> bg{this, "bg"};
    Child<Loader> imgAchievementIcon{this, "imgAchievementIcon"};
    Child<TextField> txtCount{this, "txtCount"};
};

// Page 1 of `ctrlAchievementCanGet` offers the claim: nothing else keeps a rung that has not been
// reached from being claimed.
class UIAchievementRewardFrame : public Container {
public:
    UI_COMPONENT(UIAchievementRewardFrame, "AchievementReward/AchievementRewardFrame");

    // Set again when the window opens and after each claim.
    Child<Controller> ctrlAchievementCanGet{this, "ctrlAchievementCanGet"};
    Child<Widget> imgBangs{this, "imgBangs"};
    Child<Image> bg{this, "bg"};
    Child<Button> btnAchievementReward{this, "btnAchievementReward"};
    Child<Image> imgBottom{this, "imgBottom"};
    Child<Button> btnClose{this, "btnClose"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtTop{this, "txtTop"};
    Child<ListView> lstAchievementTarget{this, "lstAchievementTarget"};
    Child<Widget> txt{this, "txt"};
    Child<ListView> lstAchievementReward{this, "lstAchievementReward"};
    Child<TextField> txtBottom{this, "txtBottom"};
    Child<Widget> grpCenter{this, "grpCenter"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> t1{this, "t1"};
};

// The ladder of rewards for sections passed, one ladder for each mode, claimed rung by rung.
class AchievementRewardWindow : public WindowOf<UIAchievementRewardFrame> {
public:
    AchievementRewardWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    // The index counts from the empty item, so the row is index - 1; RenderReward uses its index
    // as it stands.
    void RenderTarget(int index, UIAchievementTargetGrid& cell);
    void RenderReward(int index, UIAchievementRewardGrid& cell);
    void AchievementRewardFlagAni();
    void RefreshAchievementRewardBtn();
    void RefreshAchievementRewardTopAndBottonText();
    void RefreshGuide();
    void OnAchievementRewardBtnClick();

    // Set once in InitModel and left as it is while the window is open, even after the guide moves
    // on.
    bool _openedInGuide = false;
};

}  // namespace tarnwick
