#pragma once

#include "widgets/TextField.h"

namespace tarnwick {

// A text field that also reads a little HTML, and whose links can be tapped.
class RichText : public TextField {
public:
    RichText() : TextField(Markup::BRACKETS_AND_HTML) {}

    // With the link's address.
    Signal<const std::string&> onClickLink;

protected:
    bool TakesTouch() const override { return !onClickLink.IsEmpty() || TextField::TakesTouch(); }
    void OnTouch(TouchPhase phase, UiEvent& event) override;
};

}  // namespace tarnwick
