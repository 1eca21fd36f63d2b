/*
 * Keeps a field's separate tip label and its input's placeholder on the same text.
 */
#include "game/tools/screens/GMComponents.h"

namespace tarnwick {

void UIGMInput::OnConstructed() {
    txtTip->SetText(txtInput->prompt());
    txtTip->SetVisible(false);
}

void UIGMInput::SetTip(const std::string& tip) {
    txtTip->SetText(tip);
    txtInput->SetPrompt(tip);
}

}  // namespace tarnwick
