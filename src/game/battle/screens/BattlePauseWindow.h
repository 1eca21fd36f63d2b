#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"
#include "widgets/Slider.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIPassiveSkillIconGrid;

// The switch of the music or of the sounds.
class UIPauseButton2 : public Button {
public:
    UI_COMPONENT(UIPauseButton2, "Battle/PauseButton2");

    Child<Controller> ctrlOpen{this, "ctrlOpen"};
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
    Child<Button> btnHandLeft{this, "btnHandLeft"};
    Child<Button> btnHandRight{this, "btnHandRight"};
    Child<Button> btnContinue{this, "btnContinue"};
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
