/*
 * Parses the text's markup into runs and, on a click, sends the address of the link under the
 * finger, if there is one.
 */
#include "widgets/RichText.h"

#include "widgets/package/Attribute.h"

namespace tarnwick {

void RichText::SetLinkColor(std::optional<Color> color) {
    if (std::exchange(_linkColor, color) != color) InvalidateLayout();
}

bool RichText::SetAttribute(const Attribute& attribute) {
    if (!attribute.Is("linkColor")) return TextField::SetAttribute(attribute);
    SetLinkColor(attribute.AsColor());
    return true;
}

std::vector<TextRun> RichText::Runs() const { return ParseMarkup(text(), markup(), _linkColor); }

void RichText::OnTouch(TouchPhase phase, UiEvent& event) {
    if (phase != TouchPhase::CLICK) return;
    // The layout counts from the text's origin, so the point goes from stage to widget to text.
    const std::string link = textLayout().LinkAt(StageToLocal(event.position) - textOrigin());
    if (!link.empty()) onClickLink.Send(link);
}

}  // namespace tarnwick
