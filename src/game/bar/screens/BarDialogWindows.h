#pragma once

#include "game/bar/BarData.h"
#include "game/items/DropInfo.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/RichText.h"
#include "widgets/TextField.h"

namespace tarnwick {

class BarModel;
struct BarMysteryShopData;

class UIAnswerBtn : public Button {
public:
    UI_COMPONENT(UIAnswerBtn, "Bar/AnswerBtn");

    Child<RichText> txtAnswer{this, "txtAnswer"};
};

// The character's line, in the colours of the character's gender, with the character above it.
class UIBarDialogBox : public Container {
public:
    UI_COMPONENT(UIBarDialogBox, "Bar/BarDialogBox");

    // The gender's colours and the character's figure. Logs a type that the bar does not have,
    // and leaves the box as it was.
    void RefreshGender(BarNpcType barNpcType);

    Child<Controller> ctrlGender{this, "ctrlGender"};
    Child<TextField> txtDialog{this, "txtDialog"};
    Child<Graph> holderNpc{this, "holderNpc"};
};

class UIBarDialogItemGrid : public Container {
public:
    UI_COMPONENT(UIBarDialogItemGrid, "Bar/BarDialogItemGrid");

    Child<UIItemGrid> frmItemGrid{this, "frmItemGrid"};
};

class UIBarDialogUniversalFrame : public Container {
public:
    UI_COMPONENT(UIBarDialogUniversalFrame, "Bar/BarDialogUniversalFrame");

    Child<Widget> frmTop{this, "frmTop"};
    Child<UIBarDialogBox> frmDialogBox{this, "frmDialogBox"};
    Child<ListView> lstItem{this, "lstItem"};
    Child<UIAnswerBtn> btnAnswer1{this, "btnAnswer1"};
    Child<UIAnswerBtn> btnAnswer2{this, "btnAnswer2"};
};

class UIBarDialogMysteryShopFrame : public Container {
public:
    UI_COMPONENT(UIBarDialogMysteryShopFrame, "Bar/BarDialogMysteryShopFrame");

    Child<Widget> frmTop{this, "frmTop"};
    Child<UIBarDialogBox> frmDialogBox{this, "frmDialogBox"};
    Child<ListView> lstItem{this, "lstItem"};
    Child<UIAnswerBtn> btnBuy{this, "btnBuy"};
    Child<UIAnswerBtn> btnBuyDouble{this, "btnBuyDouble"};
    Child<Button> btnClose{this, "btnClose"};
};

class UIBarDialogRouletteFrame : public Container {
public:
    UI_COMPONENT(UIBarDialogRouletteFrame, "Bar/BarDialogRouletteFrame");

    Child<Widget> frmTop{this, "frmTop"};
    Child<UIBarDialogBox> frmDialogBox{this, "frmDialogBox"};
    Child<Button> btnStart{this, "btnStart"};
    Child<Button> btnClose{this, "btnClose"};
};

// Fills a list of item cells with drops, their counts as they will be paid.
void ShowBarDrops(ListView& list, const DropList& drops);

// A character's conversation: a line, up to two answers, and perhaps a gift that a video doubles.
class BarDialogUniversalWindow : public WindowOf<UIBarDialogUniversalFrame> {
public:
    explicit BarDialogUniversalWindow(BarNpcType barNpcType)
        : WindowOf(FULL_SCREEN), _barNpcType(barNpcType) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RefreshDialog();
    void MoveTo(const std::string& dialogId);
    void OnAnswer1();
    void OnAnswer2();
    void OnVideoAnswer();
    void Grant(bool doubled);
    void EndConversation(int answer);
    void SendTalkEvent() const;

    BarModel* _modelBar = nullptr;
    BarNpcType _barNpcType;
    const BarNpcDialogData* _barNpcDialogData = nullptr;
    DropList _lstDropInfo;
    int _answerTimes = 0;
    int _adClick = 0;
};

// The mystery man sells one of three offers of the player's section, rolled at each opening.
class BarDialogMysteryShopWindow : public WindowOf<UIBarDialogMysteryShopFrame> {
public:
    explicit BarDialogMysteryShopWindow(BarNpcType barNpcType)
        : WindowOf(FULL_SCREEN), _barNpcType(barNpcType) {}

    // By the offers' rates, from a uniform draw below their sum; 1 to 3.
    static int RollOffer(const BarMysteryShopData& row, int draw);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void Buy(bool doubled);

    BarNpcType _barNpcType;
    const BarNpcDialogData* _barNpcDialogData = nullptr;
    const BarMysteryShopData* _mysteryShopData = nullptr;
    DropList _lstDropInfo;
    int _price = 0;
    int _doublePrice = 0;
};

// The roulette player's line, and the way to the super roulette.
class BarDialogRouletteWindow : public WindowOf<UIBarDialogRouletteFrame> {
public:
    explicit BarDialogRouletteWindow(BarNpcType barNpcType)
        : WindowOf(FULL_SCREEN), _barNpcType(barNpcType) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    BarNpcType _barNpcType;
};

}  // namespace tarnwick
