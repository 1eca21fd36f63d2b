#pragma once

#include "game/items/DropInfo.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UIItemGrid;
struct GiveItemResult;

// The band that holds the items gained.
class UIGetItemListFrame : public Container {
public:
    UI_COMPONENT(UIGetItemListFrame, "Common/GetItemListFrame");

    Child<ListView> lstItem{this, "lstItem"};
};

// The skin of GetItemWindow.
class UIGetItemFrame : public Container {
public:
    UI_COMPONENT(UIGetItemFrame, "Common/GetItemFrame");

    Child<Image> imgBg{this, "imgBg"};
    Child<Graph> fullScreenEffectHolder{this, "fullScreenEffectHolder"};
    Child<UIGetItemListFrame> frmItemList{this, "frmItemList"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtContinue{this, "txtContinue"};
};

// Reveals what the player has just been given, item by item, and then each level that it brought.
// With a `delayClose` above 0 it moves on by itself after so many seconds.
class GetItemWindow : public WindowOf<UIGetItemFrame> {
public:
    explicit GetItemWindow(DropList lstDropInfo, float delayClose = 0);
    GetItemWindow(DropList lstDropInfo, std::string title);
    explicit GetItemWindow(const GiveItemResult& giveItemResult, float delayClose = 0);

private:
    void InitView() override;
    void InitControl() override;
    void RenderItemListItem(int index, UIItemGrid& grid);
    void ShowBackgroundEffect();
    void StartReveal();
    void RevealItem(int index);
    void FinishReveal();
    void CloseGetItemWindow();
    void ShowUpgradeWindow(int levelsLeft);

    DropList _lstDropInfo;
    int _upgradeLv = 0;
    float _delayClose = 0;
    std::string _title;
};

}  // namespace tarnwick
