#pragma once

#include "game/items/DropInfo.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIStoreItemGrid;

// A letter, which scrolls if it is long.
class UINotifyScrollableTextFrame : public Container {
public:
    UI_COMPONENT(UINotifyScrollableTextFrame, "Hero/NotifyScrollableTextFrame");

    Child<TextField> title{this, "title"};
};

// The skin of HeroOnlineNotifyWindow.
class UIHeroOnlineNotifyFrame : public Container {
public:
    UI_COMPONENT(UIHeroOnlineNotifyFrame, "Hero/HeroOnlineNotifyFrame");

    Child<UINotifyScrollableTextFrame> txtNotifyMsg{this, "txtNotifyMsg"};
    Child<ListView> lstGiftItem{this, "lstGiftItem"};
    Child<Button> btnReceive{this, "btnReceive"};
};

// The gift, a hero and some items, for a player whose save is older than the heroes. Taking it is
// the only way to close the window.
class HeroOnlineNotifyWindow : public WindowOf<UIHeroOnlineNotifyFrame> {
public:
    explicit HeroOnlineNotifyWindow(std::string giftHero);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RenderGiftItem(int index, UIStoreItemGrid& grid);
    void OnReceiveBtnClick();

    std::string _giftHeroId;
    DropList _lstDropInfo;
};

}  // namespace tarnwick
