/*
 * Plays the pages one after another, each transition's end starting the next page. The last end
 * closes the window, as does a tap on the skip text.
 */
#include "game/ui/GameStartAnimationWindow.h"

#include "game/core/SoundTool.h"
#include "widgets/Stage.h"

namespace tarnwick {

void GameStartAnimationWindow::InitControl() {
    skin()->txtClose->onClick.Add(this, &GameStartAnimationWindow::OnCloseBtnClick);
    Stage::CallLater(0, {this, &GameStartAnimationWindow::Begin});
}

void GameStartAnimationWindow::OnHide() {
    // Stopping the music here rather than after the last page covers a skipped story too.
    SoundTool::inst()->StopBGM();
    WindowOf::OnHide();
}

void GameStartAnimationWindow::Begin() {
    ShowAnimation(0);
    SoundTool::inst()->PlayBGM("Sound/GameStartAnimation/BackGroundMusic");
}

void GameStartAnimationWindow::ShowAnimation(int screenIndex) {
    const List<Ref<Loader>>& holders = skin()->animationHolders;
    // This ends the chain: five holders have indexes 0 to 4, so the call with 5 closes the window.
    if (screenIndex >= holders.Count()) return Close();
    for (int index = 0; index < holders.Count(); ++index)
        holders[index]->SetVisible(index == screenIndex);
    const UIAnimationPage& page = holders[screenIndex]->component()->Expect<UIAnimationPage>();
    page.tShow->Play({this, [this, screenIndex] { ShowAnimation(screenIndex + 1); }});
}

}  // namespace tarnwick
