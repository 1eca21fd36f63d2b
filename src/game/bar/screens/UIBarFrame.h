#pragma once

#include "game/ui/UIMoveControlBubbleFrame.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"

namespace tarnwick {

// The bar's screen, beneath every window: a held finger walks the hero, a tap on a speech bubble
// opens that character's window, and the close button asks to leave.
class UIBarFrame : public Container {
public:
    UI_COMPONENT(UIBarFrame, "Bar/BarFrame");

    // On the stage, between where the touch began and where the finger is now.
    static float touchMoveDistance();

    Child<Controller> ctrlGuide{this, "ctrlGuide"};
    Child<UIMoveControlBubbleFrame> frmMoveControlBubble{this, "frmMoveControlBubble"};
    Child<Button> btnClose{this, "btnClose"};

protected:
    void OnConstructed() override;

private:
    void OnFrameTouchBegin(UiEvent& event);
    void OnFrameTouchMove(UiEvent& event);
    void OnFrameTouchEnd(UiEvent& event);
    // The hint follows the first visit's lesson.
    void RefreshHint();
    // The bubble under the touch, when one is shown there.
    bool TapBubble(Vec2 stagePoint);

    Vec2 _touchBeginPosition{0};
};

}  // namespace tarnwick
