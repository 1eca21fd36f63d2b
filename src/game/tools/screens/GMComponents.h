#pragma once

#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Graph.h"
#include "widgets/TextInput.h"

namespace tarnwick {

// The button of every GM form, and the floating one that opens the GM window.
class UIGMBtn : public Button {
public:
    UI_COMPONENT(UIGMBtn, "GM/GMBtn");

    Child<Graph> imgBg{this, "imgBg"};
};

// An on/off switch of the GM window.
class UIGMRadioButton : public Button {
public:
    UI_COMPONENT(UIGMRadioButton, "GM/GMRadioButton");

    Child<Graph> imgBg{this, "imgBg"};
};

// A labelled field of a GM form: its hint becomes the field's placeholder.
class UIGMInput : public Container {
public:
    UI_COMPONENT(UIGMInput, "GM/GMInput");

    Child<TextInput> txtInput{this, "txtInput"};
    Child<TextField> txtTip{this, "txtTip"};

    std::string text() const override { return txtInput->text(); }
    void SetText(const std::string& text) override { txtInput->SetText(text); }
    // The hint, shown while the field is empty.
    void SetTip(const std::string& tip);

protected:
    void OnConstructed() override;
};

class UIGMVerifyCodeFrame : public Container {
public:
    UI_COMPONENT(UIGMVerifyCodeFrame, "GM/GMVerifyCodeFrame");

    Child<UIGMBtn> btnOk{this, "btnOk"};
    Child<UIGMInput> txtCode{this, "txtCode"};
};

}  // namespace tarnwick
