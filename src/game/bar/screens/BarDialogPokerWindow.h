#pragma once

#include "game/bar/screens/BarDialogWindows.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"

namespace tarnwick {

class StoreModel;
class TexasHoldemPokerModel;

class UIPokerStartBtn : public Button {
public:
    UI_COMPONENT(UIPokerStartBtn, "Bar/PokerStartBtn");

    Child<TextField> txtDiamond{this, "txtDiamond"};
};

class UIPokerStartFrame : public Container {
public:
    UI_COMPONENT(UIPokerStartFrame, "Bar/PokerStartFrame");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> txtChip{this, "txtChip"};
    Child<Loader> imgChipIcon{this, "imgChipIcon"};
    Child<UIPokerStartBtn> btnStart{this, "btnStart"};
};

class UIChipShopBtn : public Button {
public:
    UI_COMPONENT(UIChipShopBtn, "Bar/ChipShopBtn");

    Child<Widget> imgRedDot{this, "imgRedDot"};
};

class UIBarDialogPokerFrame : public Container {
public:
    UI_COMPONENT(UIBarDialogPokerFrame, "Bar/BarDialogPokerFrame");

    Child<Controller> ctrlCanPlay{this, "ctrlCanPlay"};
    Child<Widget> frmTop{this, "frmTop"};
    Child<Button> btnTip{this, "btnTip"};
    Child<UIBarDialogBox> frmDialogBox{this, "frmDialogBox"};
    Child<UIPokerStartFrame> frmStart1{this, "frmStart1"};
    Child<UIPokerStartFrame> frmStart2{this, "frmStart2"};
    Child<TextField> txtPlayedTimes{this, "txtPlayedTimes"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIChipShopBtn> btnChipShop{this, "btnChipShop"};
};

// The poker player: the two stakes, today's games, the rules and the chip shop. A start charges the
// stake (the very first game at the small stake is free) and opens the table.
class BarDialogPokerWindow : public WindowOf<UIBarDialogPokerFrame> {
public:
    BarDialogPokerWindow(BarNpcType barNpcType, bool isRestart, bool isWinLastTime)
        : WindowOf(FULL_SCREEN),
          _barNpcType(barNpcType),
          _isRestart(isRestart),
          _isWinLastTime(isWinLastTime) {}

    // The way in from outside the bar: a fresh talk, at a wager count of 1.
    static void OpenFresh();

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;
    void RefreshDialog();
    void RefreshStakes();
    void RefreshFirstTime();
    void RefreshPlayedTimes();
    void RefreshChipShop();
    void OnStart(int stakeIndex);

    TexasHoldemPokerModel* _modelTexasHoldemPoker = nullptr;
    BarNpcType _barNpcType;
    bool _isRestart;
    bool _isWinLastTime;
    const BarNpcDialogData* _barNpcDialogData = nullptr;
    List<Ref<UIPokerStartFrame>> _lstStartFrame;
};

}  // namespace tarnwick
