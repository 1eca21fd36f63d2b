#pragma once

#include "game/ads/AdSceneName.h"
#include "game/battle/screens/BattleVideo.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Transition.h"

namespace tarnwick {

// Revives for a coin (page 0), for a video (1) or for nothing (2).
class UIAdReliveBtn : public Button {
public:
    UI_COMPONENT(UIAdReliveBtn, "Battle/AdReliveBtn");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> txtFreeCount{this, "txtFreeCount"};
};

// The skin of BattleReliveWindow: both ways (page 0), or only the one that is free, for a member
// (1) or for the first time (2).
class UIBattleReliveFrame : public Container {
public:
    UI_COMPONENT(UIBattleReliveFrame, "Battle/BattleReliveFrame");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<Button> btnClose{this, "btnClose"};
    Child<TextField> txtReliveCount{this, "txtReliveCount"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<UICostDiamondBtn> btnDiamond{this, "btnDiamond"};
    Child<UIAdReliveBtn> btnAd{this, "btnAd"};
    Child<Transition> tlCountDown{this, "tlCountDown"};
};

// Gives the player a few seconds to revive the fallen hero. Closing it, or letting them run out,
// loses the battle.
class BattleReliveWindow : public WindowOf<UIBattleReliveFrame> {
public:
    static constexpr int DIAMOND_RELIVE_COST = 30;
    static constexpr int COUNT_DOWN_START = 5;

    BattleReliveWindow() : WindowOf(DIALOG) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RefreshFreeState();

    void StartCountDown();
    void StopCountDown();
    void ShowCountDown();
    void OnSecondPassed();

    void OnAdBtnClick();
    void OnVideoClose(bool rewarded);
    void OnDiamondBtnClick();
    void OnReliveFail();
    void RelivePlayer();

    BattleVideo _video{AdSceneName::SCN_VIDEO_RELIVE};
    int _curCountDown = COUNT_DOWN_START;
    // The first that the player has ever seen, in which the diamond button is free.
    bool _openFirstTime = false;
};

}  // namespace tarnwick
