#include "widgets/RichText.h"

namespace tarnwick {

void RichText::OnTouch(TouchPhase phase, UiEvent& event) {
    if (phase != TouchPhase::CLICK) return;
    const std::string link = textLayout().LinkAt(StageToLocal(event.position) - textOrigin());
    if (!link.empty()) onClickLink.Send(link);
}

}  // namespace tarnwick
