#pragma once

#include "game/core/GameManager.h"
#include "game/core/MsgType.h"
#include "game/core/SelfEventType.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The top bar's level and experience.
class UITopbarCharLvCom : public Container {
public:
    UI_COMPONENT(UITopbarCharLvCom, "Common/TopbarCharLvCom");

    Child<Image> imgPlayerExpSlider{this, "imgPlayerExpSlider"};
    Child<TextField> txtPlayerLv{this, "txtPlayerLv"};
};

// The top bar's energy.
class UITopbarPowerCom : public Container {
public:
    UI_COMPONENT(UITopbarPowerCom, "Common/TopbarPowerCom");

    Child<Image> imgPlayerPowerSlider{this, "imgPlayerPowerSlider"};
    Child<Image> imgPower{this, "imgPower"};
    Child<Button> btnAddPower{this, "btnAddPower"};
    Child<TextField> txtPower{this, "txtPower"};
    Child<TextField> txtPowerRecoverTime{this, "txtPowerRecoverTime"};
    Child<Transition> tlFlashPower{this, "tlFlashPower"};
};

// The top bar's coins.
class UITopbarCoinCom : public Container {
public:
    UI_COMPONENT(UITopbarCoinCom, "Common/TopbarCoinCom");

    Child<Image> imgCoin{this, "imgCoin"};
    Child<Button> btnAddCoin{this, "btnAddCoin"};
    Child<TextField> txtCoin{this, "txtCoin"};
    Child<Transition> tlFlashCoin{this, "tlFlashCoin"};
};

// The top bar's diamonds.
class UITopbarDiamondCom : public Container {
public:
    UI_COMPONENT(UITopbarDiamondCom, "Common/TopbarDiamondCom");

    Child<Image> imgDiamond{this, "imgDiamond"};
    Child<Button> btnAddDiamond{this, "btnAddDiamond"};
    Child<TextField> txtDiamond{this, "txtDiamond"};
    Child<Transition> tlFlashDiamond{this, "tlFlashDiamond"};
};

// Level, energy, coins and diamonds along the top of a screen. A gain that flies here is counted up
// when it arrives. Energy grows back by the clock from the moment it is spent below the cap
// (PowerRecovery, stepped by the spending itself); a live top bar steps it every second and shows
// the countdown, and the first one built after a battle or a closed game credits the time away.
class UIMainTopBarFrame : public Container {
public:
    UI_COMPONENT(UIMainTopBarFrame, "Common/MainTopBarFrame");

    // The pages of `ctrlCurFrame`, which decide how a "+" reaches the store.
    enum class Place { WINDOW, MAIN_SCREEN, STORE };

    // Of the top bar built last.
    static float TOP_BAR_HEIGHT();
    // The icons of the first top bar ever built, in the UI's world.
    static Vec3 POWER_POSITION();
    static Vec3 COIN_POSITION();
    static Vec3 DIAMOND_POSITION();

    void UpdatePower();
    void UpdatePowerRecover();
    void UpdatePowerText(int curPower);
    void UpdateCoin(int coinCount);
    void UpdateDiamond(int diamondCount);
    void UpdatePlayerLevelAndExp();

    Child<Controller> ctrlCurFrame{this, "ctrlCurFrame"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<UITopbarCharLvCom> comCharLv{this, "comCharLv"};
    Child<UITopbarPowerCom> comPower{this, "comPower"};
    Child<UITopbarCoinCom> comCoin{this, "comCoin"};
    Child<UITopbarDiamondCom> comDiamond{this, "comDiamond"};

private:
    // One of the three numbers. What it shows lags behind the balance while a gain is in flight.
    struct Counter {
        int Balance() const { return (*GameManager::inst().*balance)(); }

        int (GameManager::*balance)() const;
        void (UIMainTopBarFrame::*draw)(int);
        int shown = 0;
    };

    void OnConstructed() override;
    void InitView();
    void InitControl();
    void CapturePositions();
    void Follow(Counter& counter, SelfEventType changed, MsgType arrived, Ref<Transition> flash);
    void Show(Counter& counter, int number);
    void CountUp(Counter& counter);
    void PlayFlashSound(const std::string& soundPath);
    void GoToStoreSection(MsgType goToSection, void (*goToStore)());

    Counter _power{&GameManager::GetPower, &UIMainTopBarFrame::UpdatePowerText};
    Counter _coin{&GameManager::GetCoin, &UIMainTopBarFrame::UpdateCoin};
    Counter _diamond{&GameManager::GetDiamant, &UIMainTopBarFrame::UpdateDiamond};
};

}  // namespace tarnwick
