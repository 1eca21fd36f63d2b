#pragma once

#include "game/items/DropInfo.h"
#include "game/modes/screens/ActivitySectionButtons.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UIWindowBase.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

struct Expedition2SeasonRewardData;

// The summit's card on the activity page: the runs left this week, the season's best floor, and
// the ways to climb, to the season's rewards and to the summit's shop.
class UIActivityExpedition2Frame : public Container {
public:
    UI_COMPONENT(UIActivityExpedition2Frame, "ActivitySection/ActivityExpedition2Frame");

    void RefreshLeftEnterTimes();
    void RefreshCanEnterState();
    void RefreshBestFloor();

    Child<Controller> ctrlShowBestFloor{this, "ctrlShowBestFloor"};
    Child<Button> btnSeasonReward{this, "btnSeasonReward"};
    Child<Button> btnExpedition2Shop{this, "btnExpedition2Shop"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<TextField> txtActivityDesc{this, "txtActivityDesc"};
    Child<TextField> txtLeftTimes{this, "txtLeftTimes"};
    Child<TextField> txtBestFloor{this, "txtBestFloor"};
    Child<UIEnterBtn> btnEnter{this, "btnEnter"};

private:
    void OnConstructed() override;
    void RenderRewardItemListItem(int index, UIItemGrid& grid);
    void OnEnterBtnClick();
    void OnSeasonRewardBtnClick();
    void OnExpedition2ShopBtnClick();
};

class UIExpedition2SeasonRewardItemGrid : public Container {
public:
    UI_COMPONENT(UIExpedition2SeasonRewardItemGrid,
                 "ActivitySection/Expedition2SeasonRewardItemGrid");

    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
};

class UIExpedition2SeasonRewardPreviewItemGrid : public Container {
public:
    UI_COMPONENT(UIExpedition2SeasonRewardPreviewItemGrid,
                 "ActivitySection/Expedition2SeasonRewardPreviewItemGrid");

    Child<Loader> imgItemIcon{this, "imgItemIcon"};
    Child<TextField> txtItemCount{this, "txtItemCount"};
};

// One tier of the season's rewards: the floor that reaches it, and all that its drop can give.
class UIExpedition2SeasonRewardPreviewRewardListItem : public Container {
public:
    UI_COMPONENT(UIExpedition2SeasonRewardPreviewRewardListItem,
                 "ActivitySection/Expedition2SeasonRewardPreviewRewardListItem");

    void SetSeasonReward(const Expedition2SeasonRewardData& reward);

    Child<Controller> ctrlShowReward{this, "ctrlShowReward"};
    Child<TextField> txtFloor{this, "txtFloor"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};

private:
    void OnConstructed() override;
    void RenderRewardItemListItem(int index, UIExpedition2SeasonRewardPreviewItemGrid& grid);

    List<PreviewDropInfo> lstPreviewDropInfo;
};

class UIExpedition2SeasonRewardPreviewFrame : public Container {
public:
    UI_COMPONENT(UIExpedition2SeasonRewardPreviewFrame,
                 "ActivitySection/Expedition2SeasonRewardPreviewFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<TextField> txtSeason{this, "txtSeason"};
    Child<ListView> lstReward{this, "lstReward"};
    Child<UIExpedition2SeasonRewardPreviewRewardListItem> frmCurrReward{this, "frmCurrReward"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<TextField> txtSeasonCountDown{this, "txtSeasonCountDown"};
};

// Every tier of the season's rewards, the one reached so far, and the time to the month's end.
class Expedition2SeasonRewardPreviewWindow
    : public WindowOf<UIExpedition2SeasonRewardPreviewFrame> {
public:
    Expedition2SeasonRewardPreviewWindow() : WindowOf(DIALOG) {}

    // To the end of the season's month; 0 once the month is over.
    static uint32_t SecondsToSeasonEnd();

private:
    void InitView() override;
    void InitControl() override;
    void RefreshCountDown();
};

class UIExpedition2SeasonRewardFrame : public Container {
public:
    UI_COMPONENT(UIExpedition2SeasonRewardFrame, "ActivitySection/Expedition2SeasonRewardFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<TextField> txtSeason{this, "txtSeason"};
    Child<TextField> txtBestFloor{this, "txtBestFloor"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<Button> btnReceive{this, "btnReceive"};
};

// At the end of a month: pays the reward of the best floor, and starts the next season.
class Expedition2SeasonRewardWindow : public WindowOf<UIExpedition2SeasonRewardFrame> {
public:
    Expedition2SeasonRewardWindow() : WindowOf(DIALOG) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnReceiveBtnClick();

    const Expedition2SeasonRewardData* _reward = nullptr;
    List<PreviewDropInfo> _lstPreviewDropInfo;
};

}  // namespace tarnwick
