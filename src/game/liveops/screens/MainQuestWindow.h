#pragma once

#include "game/items/DropInfo.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

class UIItemGrid2;

struct QuestData;

// A button of MainQuestWindow.
class UIMainQuestBtn : public Button {
public:
    UI_COMPONENT(UIMainQuestBtn, "MainQuest/MainQuestBtn");

    Child<Controller> ctrlColor{this, "ctrlColor"};
};

// The skin of MainQuestWindow. It offers the claim button on the completed page alone, which is all
// that keeps a quest from being paid twice.
class UIMainQuestFrame : public Container {
public:
    UI_COMPONENT(UIMainQuestFrame, "MainQuest/MainQuestFrame");

    Child<Controller> ctrlQuestState{this, "ctrlQuestState"};
    Child<Controller> ctrlShowGoTo{this, "ctrlShowGoTo"};
    Child<TextField> txtQuestDesc{this, "txtQuestDesc"};
    Child<ProgressBar> pgbQuest{this, "pgbQuest"};
    // Whether a quest that counts events counts those before it was handed out.
    Child<TextField> txtCountsFromNow{this, "txtCountsFromNow"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<UIMainQuestBtn> btnGoTo{this, "btnGoTo"};
    Child<UIMainQuestBtn> btnConfirm{this, "btnConfirm"};
    Child<UIMainQuestBtn> btnReward{this, "btnReward"};
};

// Shows the one main quest that matters now, with its progress and its rewards.
class MainQuestWindow : public WindowOf<UIMainQuestFrame> {
public:
    MainQuestWindow() : WindowOf(DIALOG) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void InitCurrShowQuestData();
    void RefreshView();
    void RenderReward(int index, UIItemGrid2& cell);
    void RefreshQuestConditionValue();
    void RefreshQuestState();

    void OnQuestStateChange();
    void OnRewardListClickItem(int index);
    void OnGoToBtnClick();
    void OnConfirmBtnClick();
    void OnRewardBtnClick();

    // Null only for a restored save in which no main quest has been handed out.
    const QuestData* _currShowQuestData = nullptr;
    DropList _lstRewardDropInfo;
};

}  // namespace tarnwick
