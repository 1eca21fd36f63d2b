/*
 * Plays the victory sound at once, starts the effect 0.1 seconds later, and at 1.5 seconds reports
 * its end and closes. Both timers count from InitView, which leaves the effect about 1.4 seconds
 * on screen.
 */
#include "game/battle/screens/ResultWinEffectWindow.h"

#include "engine/draw/Template.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/screens/ResultTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float EFFECT_DELAY = 0.1f;
constexpr float SHOW_TIME = 1.5f;
constexpr float EFFECT_SCALE = 100;
constexpr float EFFECT_DEPTH = 500;

}  // namespace

void ResultWinEffectWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(ResultTool::SOUND_WIN_EFFECT);
    TimeManager::Add(EFFECT_DELAY, {this, &ResultWinEffectWindow::ShowEffect}, 1);
    TimeManager::Add(SHOW_TIME, {this, &ResultWinEffectWindow::Finish}, 1);
}

void ResultWinEffectWindow::ShowEffect() {
    skin()->tlWin->Play();
    ShowInHolder(skin()->winEffectHolder, Template::Load(BattleDefine::BATTLE_WIN_EFFECT),
                 EFFECT_SCALE, EFFECT_DEPTH);
}

void ResultWinEffectWindow::Finish() {
    // ResultWindowManager listens for this message; without it the queued result window would not
    // follow the fanfare.
    Message::Send(MsgType::RESULT_POPUP_WINDOW_CLOSE);
    Close();
}

}  // namespace tarnwick
