#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/Loader.h"
#include "widgets/Transition.h"

namespace tarnwick {

class UIEvaluateFrame : public Container {
public:
    UI_COMPONENT(UIEvaluateFrame, "Evaluate/EvaluateFrame");

    Child<Button> btnClose{this, "btnClose"};
    Children<Loader> frmStar{this, "frmStar", 5};
    Child<Button> btnEvaluate{this, "btnEvaluate"};
    Child<Image> imgFinger{this, "imgFinger"};
    Child<Transition> tFinger{this, "tFinger"};
    Child<Transition> tShowEvaluateBtn{this, "tShowEvaluateBtn"};
};

class UIContactUsFrame : public Container {
public:
    UI_COMPONENT(UIContactUsFrame, "Evaluate/ContactUsFrame");

    Child<Label> frame{this, "frame"};
    Child<Button> btnContactUs{this, "btnContactUs"};
};

// Asks once for a rating: five stars send the player to the store's page of the game, fewer to
// the contact window.
class EvaluateWindow : public WindowOf<UIEvaluateFrame> {
public:
    static constexpr int MAX_STAR = 5;

    EvaluateWindow() : WindowOf(POPUP) {}

    // 1 to 5, or -1 while no star is chosen.
    int GetStarValue() const { return selectStar < 0 ? -1 : selectStar + 1; }
    void Dispose() override;

private:
    void InitView() override;
    void InitControl() override;
    void OnStarFrameClick(int index);
    void OnEvaluateBtnClick();

    int selectStar = -1;
};

// Writes a support mail with the device's details in the player's mail client.
class ContactUsWindow : public WindowOf<UIContactUsFrame> {
public:
    explicit ContactUsWindow(int starValue) : WindowOf(POPUP), starValue(starValue) {}

    void Dispose() override;

private:
    void InitView() override;
    void InitControl() override;
    void OnContaceUsBtnClick();

    int starValue;
};

}  // namespace tarnwick
