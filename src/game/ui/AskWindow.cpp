/*
 * Fills in the question and wires both buttons; cancel goes straight to the close handler, so the
 * callback is left uncalled.
 */
#include "game/ui/AskWindow.h"

namespace tarnwick {

AskWindow::AskWindow(std::string question, Action confirmCallback)
    : WindowOf(POPUP),
      _question(std::move(question)),
      _confirmCallback(std::move(confirmCallback)) {}

void AskWindow::InitView() { skin()->txtContent->SetText(_question); }

void AskWindow::InitControl() {
    skin()->btnConfirm->onClick.Add(this, &AskWindow::OnConfirmBtnClick);
    skin()->btnCancel->onClick.Add(this, &AskWindow::OnCloseBtnClick);
}

void AskWindow::OnConfirmBtnClick() {
    // The callback runs while this window is still open.
    _confirmCallback();
    Close();
}

}  // namespace tarnwick
