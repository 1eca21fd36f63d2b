#pragma once

#include "game/items/screens/UITalentGrid.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIPlayerHeadFrame.h"
#include "game/ui/UIToolTipFrame.h"
#include "widgets/Button.h"

namespace tarnwick {

class AudioClip;
struct TalentUpgradeData;

// Buys a talent level.
class UITalentUpgradeBtn : public Button {
public:
    UI_COMPONENT(UITalentUpgradeBtn, "Talent/TalentUpgradeBtn");

    Child<Controller> ctrlCoinEnough{this, "ctrlCoinEnough"};
    Child<TextField> txtCoin{this, "txtCoin"};
    Child<Transition> tUpgrade{this, "tUpgrade"};
};

// The talent page of the main screen. A purchase draws its talent at once, but a highlight first
// runs over the cards like a roulette; nothing is paid or raised until that has settled.
class UITalentFrame : public Container {
public:
    UI_COMPONENT(UITalentFrame, "Talent/TalentFrame");
    static constexpr int TALENT_COUNT = 9;

    void Dispose() override;

    Child<Controller> ctrlCanUpgrade{this, "ctrlCanUpgrade"};
    Children<UITalentGrid> frmTalentGrids{this, "frmTalentGrid", TALENT_COUNT};
    Child<TextField> txtCanUpgradeCount{this, "txtCanUpgradeCount"};
    Child<UITalentUpgradeBtn> btnUpgrade{this, "btnUpgrade"};
    Child<UIPlayerLvFrame> frmPlayerLv{this, "frmPlayerLv"};
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};

private:
    static constexpr int NO_TALENT = -1;

    void OnConstructed() override;
    void OnTalentInfoUpdate(int talentIndex);
    void RefreshUpgradeBtn();
    void RefreshGuide();
    void OnGridClick(int talentIndex, UiEvent& event);

    void ProcessTalentUpgrade();
    void SetPurchasing(bool purchasing);
    void SpinRoulette();
    void StepRoulette();
    void SettleRoulette();
    void Highlight(int talentIndex);
    void CompletePurchase();
    void AdvanceGuide();

    int _guideUpgradeTimes = 0;
    const AudioClip* _selectingSound = nullptr;
    const AudioClip* _selectedSound = nullptr;

    // Of the purchase that is running.
    bool _purchasing = false;
    const TalentUpgradeData* _purchase = nullptr;
    int _drawnTalent = NO_TALENT;
    int _highlightedTalent = NO_TALENT;
    float _stepInterval = 0;
    float _lastStepTime = 0;
};

}  // namespace tarnwick
