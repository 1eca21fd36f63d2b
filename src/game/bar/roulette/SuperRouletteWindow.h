#pragma once

#include <functional>

#include "game/bar/roulette/RouletteComponents.h"

namespace tarnwick {

class UISuperRouletteFrame : public Container {
public:
    UI_COMPONENT(UISuperRouletteFrame, "Roulette/SuperRouletteFrame");

    Child<Controller> ctrlShowItem{this, "ctrlShowItem"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Button> btnPackage{this, "btnPackage"};
    Child<UIRouletteRewardFrame> frmReward{this, "frmReward"};
    Child<UISuperRouletteAdSpinBtn> btnAdSpin{this, "btnAdSpin"};
    Child<UISuperRouletteSpinBtn> btnSpin{this, "btnSpin"};
    Child<UIRouletteHeroCom> heroCom{this, "heroCom"};
    Child<ListView> lstReward1{this, "lstReward1"};
    Child<ListView> lstReward2{this, "lstReward2"};
    Child<ListView> lstReward4{this, "lstReward4"};
    Child<TextField> lblRewardTip{this, "lblRewardTip"};
    Child<UISuperRouletteMinBtn> btnGuessMin{this, "btnGuessMin"};
    Child<UISuperRouletteMaxBtn> btnGuessMax{this, "btnGuessMax"};
    Child<UISuperRouletteNumberCom> guessNumber{this, "guessNumber"};
    Child<TextField> lblGuessTip{this, "lblGuessTip"};
    Child<UISuperRouletteGetItemBtn> btnGetItem{this, "btnGetItem"};
    Child<UISuperRpuletteGuessTipCom> guessTipCom{this, "guessTipCom"};
    Child<UIGuideFrame> frmGuide1{this, "frmGuide1"};
    Child<UIGuideFrame> frmGuide2{this, "frmGuide2"};
    Child<Graph> leftEffectHolder{this, "leftEffectHolder"};
    Child<Graph> rightEffectHolder{this, "rightEffectHolder"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tRewardTip{this, "tRewardTip"};
    Child<Transition> tGuessTipShow{this, "tGuessTipShow"};
};

// The super roulette: a spin for the free turn, diamonds or a video; the running light; the 2X
// and 4X stages; the pay-out, the guess that can double it, and the slots that then get better.
// Every timer and tween of a spin belongs to the window and ends with it.
class SuperRouletteWindow : public WindowOf<UISuperRouletteFrame> {
public:
    SuperRouletteWindow() : WindowOf(FULL_SCREEN) {}

    void Dispose() override;

    // With rate 2 the second pass's slot differs from the first, and no stage pays a multiplier
    // slot; with rate 4 the four slots avoid 2 and 10.
    static int FixRandDropSoltByRate(int slot, int rate, int prevDropSlot);
    // The slots that a spin pays: the stop, both 2X passes, or four slots four apart.
    static List<int> PaidSlots(int rate, int curDropSlot, int prevDropSlot);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void RefreshSlot(int slot);
    void RefreshSpinBtn();
    void RefreshAdBtn();
    void RefreshHero();
    void RefreshGuide();
    void HideGuessElements();
    void ResetGuessButtons();
    void OnSpin();
    void OnAdSpin();
    void OnAdWatched();
    void StartSpin();
    int RandRouletteSlot(bool luck);
    void Light(int index, bool on);
    void SpinStep();
    void OnProcessRollReward();
    void Pass2X(bool first);
    void Pass2XStep(bool first);
    void Start4X();
    void Spin4XStep();
    void WinEffect(int k, int slot, Action onEnd);
    void WinEffects(Action onEnd);
    void ShowRouletteReward();
    List<ShownItem> PaidItems() const;
    // The prizes shown on the board, under "You won".
    void ForEachShownPrize(const std::function<void(UISuperRouletteShowItemCom&)>& each);
    void OfferGuess();
    void ShowGuessChoices();
    void Take();
    void Guess(bool high);
    void GiveRollItem(int rate);
    void UpgradePaidSlots();
    void HeroStep();
    void UpgradeEffect();
    void StartTick(int tick);
    void StopTick();
    void Later(float seconds, std::function<void()> action);

    int _curSpinIndex = -1;
    int _curDropSlot = 0;
    int _prevDropSlot = -1;
    int _rollRate = 1;
    int _guessNumber = 0;
    bool _guessMax = false;
    bool _isGuessCorrect = false;
    int _startDiamond = 0;
    int _useDiamond = 0;
    int _getDiamond = 0;
    int _adClick = 0;
    bool _showGetNewHero = false;
    bool _spun = false;
    uint32_t _tickTimer = 0;
};

}  // namespace tarnwick
