#pragma once

#include "game/ui/UIWindowBase.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIBuyPowerAdBtn : public Button {
public:
    UI_COMPONENT(UIBuyPowerAdBtn, "Common/BuyPowerAdBtn");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
};

class UIBuyPowerDiamondBtn : public Button {
public:
    UI_COMPONENT(UIBuyPowerDiamondBtn, "Common/BuyPowerDiamondBtn");

    Child<Controller> ctrlShort{this, "ctrlShort"};
    Child<TextField> txtDiamond{this, "txtDiamond"};
};

class UIBuyPowerFrame : public Container {
public:
    UI_COMPONENT(UIBuyPowerFrame, "Common/BuyPowerFrame");

    Child<UIWindowBase> baseFrame{this, "baseFrame"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<UIBuyPowerAdBtn> btnAd{this, "btnAd"};
    Child<UIBuyPowerDiamondBtn> btnDiamond{this, "btnDiamond"};
    Child<TextField> txtTodayLeftCount{this, "txtTodayLeftCount"};
    Child<TextField> txtAdAddPower{this, "txtAdAddPower"};
    Child<TextField> txtDiamondAddPower{this, "txtDiamondAddPower"};
};

// Sells energy: a fixed amount for diamonds, as often as they last, or a smaller one for a video, a
// few times a day. It stays open after a purchase.
class BuyPowerWindow : public WindowOf<UIBuyPowerFrame> {
public:
    static constexpr int BUY_POWER_COST_DIAMOND = 100;
    static constexpr int DIAMOND_GET_POWER = 20;
    static constexpr int AD_GET_POWER = 5;
    static constexpr char AD_SCENE[] = "scn_video_tili";

    BuyPowerWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnDiamondBtnClick();
    void OnAdBtnClick();
    void RefreshAdTimes();
    void RefreshRemoveAd();
    void RefreshShort();
    // Also when the window has closed while the video played.
    static void GiveAdPower(const Ref<BuyPowerWindow>& window);

    // Taps on the video button since the last that found a video, for this window alone.
    int _adClick = 0;
};

}  // namespace tarnwick
