#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

class UILangueSelectItem : public Button {
public:
    UI_COMPONENT(UILangueSelectItem, "Setting/LangueSelectItem");

    Child<TextField> txtLangue{this, "txtLangue"};
};

class UILangueSelectFrame : public Container {
public:
    UI_COMPONENT(UILangueSelectFrame, "Setting/LangueSelectFrame");

    Child<Label> frame{this, "frame"};
    Child<ListView> lstLangue{this, "lstLangue"};
};

// The supported languages, each written in its own font. A pick switches at once and builds the
// screen again, with the settings and this list standing where they were.
class LangueSelectWindow : public WindowOf<UILangueSelectFrame> {
public:
    // The list's vertical scroll position; below 0 it shows the current language near the top.
    explicit LangueSelectWindow(float scrollPosY = -1) : WindowOf(POPUP), scrollPosY(scrollPosY) {}

    // How many rows above the current language stay in view when the list opens.
    static constexpr int ROWS_ABOVE_CURRENT = 3;

private:
    void InitView() override;
    void InitControl() override;
    void RenderLangueItem(int index, UILangueSelectItem& item);
    void OnLangueItemClick(int index);

    float scrollPosY;
};

}  // namespace tarnwick
