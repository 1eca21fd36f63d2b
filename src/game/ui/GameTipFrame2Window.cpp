/*
 * Shows the message and passes the player's choice to one of two callbacks, then closes.
 */
#include "game/ui/GameTipFrame2Window.h"

namespace tarnwick {

GameTipFrame2Window::GameTipFrame2Window(std::optional<std::string> title, std::string message)
    : WindowOf(DIALOG), _title(std::move(title)), _message(std::move(message)) {}

void GameTipFrame2Window::InitView() {
    if (_title) skin()->txtTitle->SetText(*_title);
    skin()->txtMessage->SetText(_message);
}

void GameTipFrame2Window::InitControl() {
    // The callback is read at the tap, not here, so it can still be set after the window has
    // opened.
    skin()->btnSure->onClick.Add(this, [this] { Answer(onOK); });
    skin()->btnCancel->onClick.Add(this, [this] { Answer(onCancel); });
}

void GameTipFrame2Window::Answer(const Action& answer) {
    answer();
    Close();
}

}  // namespace tarnwick
