#pragma once

#include "widgets/TextField.h"

namespace tarnwick {

// A text field that also reads a little HTML, and whose links can be tapped.
class RichText : public TextField {
public:
    RichText() : TextField(Markup::BRACKETS_AND_HTML) {}

    // Unset, links have the colour of the text around them.
    std::optional<Color> linkColor() const { return _linkColor; }
    void SetLinkColor(std::optional<Color> color);

    bool SetAttribute(const Attribute& attribute) override;

    // With the link's address.
    Signal<const std::string&> onClickLink;

protected:
    std::vector<TextRun> Runs() const override;
    bool TakesTouch() const override { return !onClickLink.IsEmpty() || TextField::TakesTouch(); }
    void OnTouch(TouchPhase phase, UiEvent& event) override;

private:
    std::optional<Color> _linkColor;
};

}  // namespace tarnwick
