/*
 * Both buttons, like the close handler in the header, end in Choose, which stores the hand in
 * GameModel before it closes the window, so each of these ways out leaves an answer.
 */
#include "game/battle/screens/HandDirectionSelectWindow.h"

#include "game/core/SoundTool.h"

namespace tarnwick {

void HandDirectionSelectWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect("Sound/Common/ShowWindow");
}

void HandDirectionSelectWindow::InitControl() {
    skin()->btnLeft->onClick.Add(this, [this] { Choose(HandDirection::LEFT); });
    skin()->btnRight->onClick.Add(this, [this] { Choose(HandDirection::RIGHT); });
}

void HandDirectionSelectWindow::Choose(HandDirection hand) {
    GameModel::inst()->SetHandDirection(hand);
    Close();
}

}  // namespace tarnwick
