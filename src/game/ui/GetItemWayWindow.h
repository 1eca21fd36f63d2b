#pragma once

#include "game/core/MsgType.h"
#include "game/items/ItemTypes.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

struct ItemData;

// One row of GetItemWayWindow; the page of `ctrlGetItemWay` is a GetItemWay.
class UIGetItemWayItem : public Container {
public:
    UI_COMPONENT(UIGetItemWayItem, "Common/GetItemWayItem");

    Child<Controller> ctrlBg{this, "ctrlBg"};
    Child<Controller> ctrlGetItemWay{this, "ctrlGetItemWay"};
    Child<Button> btnGoTo{this, "btnGoTo"};
};

// The skin of GetItemWayWindow.
class UIGetItemWayFrame : public Container {
public:
    UI_COMPONENT(UIGetItemWayFrame, "Common/GetItemWayFrame");

    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
    Child<TextField> txtItemName{this, "txtItemName"};
    Child<TextField> txtItemCount{this, "txtItemCount"};
    Child<ListView> lstGetItemWay{this, "lstGetItemWay"};
};

// Shows an item that the player is short of, and leads to the places where it can be had.
class GetItemWayWindow : public WindowOf<UIGetItemWayFrame> {
public:
    GetItemWayWindow(std::string itemId, int needCount, int hasCount);

private:
    void InitModel() override;
    void InitView() override;
    void RenderGetItemWayItem(int index, UIGetItemWayItem& row);
    void OnGoToBtnClick(GetItemWay way);
    void GoToActivity();
    void GoToExpedition();
    void GoToStore();
    void OpenStoreAt(MsgType section);

    std::string _itemId;
    int _needCount;
    int _hasCount;
    const ItemData* _itemData = nullptr;
    List<GetItemWay> _lstGetItemWay;
};

}  // namespace tarnwick
