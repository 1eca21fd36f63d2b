#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/Slider.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIPassiveSkillIconGrid;

// The button that closes the window.
class UIPauseButton1 : public Button {
public:
    UI_COMPONENT(UIPauseButton1, "Battle/PauseButton1");

    Child<Image> img{this, "img"};
};

// The switch of the music or of the sounds.
class UIPauseButton2 : public Button {
public:
    UI_COMPONENT(UIPauseButton2, "Battle/PauseButton2");

    Child<Controller> ctrlOpen{this, "ctrlOpen"};
};

// The choice of the hand that steers: its controller tells which.
class UIPauseButton4 : public Button {
public:
    UI_COMPONENT(UIPauseButton4, "Battle/PauseButton4");

    Child<Controller> ctrlDirection{this, "ctrlDirection"};
};

class UIPauseCoinShowRatioBtn : public Button {
public:
    UI_COMPONENT(UIPauseCoinShowRatioBtn, "Battle/PauseCoinShowRatioBtn");

    Child<TextField> txtCoinShowRatio{this, "txtCoinShowRatio"};
};

class UIPauseRollSensitivityFrame : public Container {
public:
    UI_COMPONENT(UIPauseRollSensitivityFrame, "Battle/PauseRollSensitivityFrame");

    Child<Controller> ctrlRollOpen{this, "ctrlRollOpen"};
    Child<Button> btnRoll{this, "btnRoll"};
    Child<Slider> sldRollSensitivity{this, "sldRollSensitivity"};
};

class UIBattlePauseFrame : public Container {
public:
    UI_COMPONENT(UIBattlePauseFrame, "Battle/BattlePauseFrame");

    Child<Controller> ctrlHandDirection{this, "ctrlHandDirection"};
    Child<ListView> lstSkill{this, "lstSkill"};
    Child<TextField> txtNoSkill{this, "txtNoSkill"};
    Child<UIPauseRollSensitivityFrame> frmRollSensitivity{this, "frmRollSensitivity"};
    Child<UIPauseButton2> btnSound{this, "btnSound"};
    Child<UIPauseButton2> btnMusic{this, "btnMusic"};
    Child<Button> btnHome{this, "btnHome"};
    Child<UIPauseCoinShowRatioBtn> btnCoinShowRatio{this, "btnCoinShowRatio"};
    Child<UIPauseButton4> btnHandLeft{this, "btnHandLeft"};
    Child<UIPauseButton4> btnHandRight{this, "btnHandRight"};
    Child<UIPauseButton1> btnContinue{this, "btnContinue"};
};

// Holds the battle still. It lists the hero's skills and has the battle's settings, each of which
// is saved as soon as it changes.
class BattlePauseWindow : public WindowOf<UIBattlePauseFrame> {
public:
    BattlePauseWindow() : WindowOf(FULL_SCREEN) {}

private:
    // One take of a skill, and how many of that skill came before it.
    struct Take {
        int skillId = 0;
        int earlierCount = 0;
    };

    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RenderSkillItem(int index, UIPassiveSkillIconGrid& item);
    void RefreshSettings();
    void OnRollBtnClick();
    void OnRollSensitivitySliderTouchEnd();
    void OnMusicBtnClick();
    void OnSoundBtnClick();
    void OnDropCoinShowRatioBtnClick();

    List<Take> _takes;
};

}  // namespace tarnwick
