/*
 * Shows the level reached and makes the diamond bonus count up in step with a transition. Four
 * labels on tlShow each carry a fixed figure, and the text changes as the animation passes them.
 * The figures are for show; no diamonds are paid here.
 */
#include "game/battle/screens/ResultPlayerUpgradeWindow.h"

#include "engine/draw/Template.h"
#include "game/battle/screens/ResultTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/MainDefine.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float GLOW_SCALE = 400;

}  // namespace

void ResultPlayerUpgradeWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(ResultTool::SOUND_FIREWORKS);
    ShowInHolder(skin()->levelEffectHolder,
                 Template::Load(MainDefine::PLAYER_UPGRADE_BG_EFFECT_PATH), GLOW_SCALE);
    skin()->txtCongratulations->SetText(
        Format(GameText::LEVEL_UPGRADE_CONGRATULATION(), _newLevel));
    skin()->txtLevel->SetText(std::to_string(_newLevel));
    skin()->txtAddDiamond->SetText("");

    constexpr int BONUS = MainDefine::PLAYER_UPGRADE_ADD_DIAMOND;
    ShowBonusAt("addVal1", 0);
    // The integer division rounds down before the doubling: a bonus of 50 would give 0, 16, 32 and
    // 50. The last step therefore uses BONUS itself, to end on the exact sum.
    ShowBonusAt("addVal2", BONUS / 3);
    ShowBonusAt("addVal3", BONUS / 3 * 2);
    ShowBonusAt("addVal4", BONUS);
    skin()->tlShow->Play();
}

void ResultPlayerUpgradeWindow::InitControl() {
    skin()->btnContinue->onClick.Add(this, &ResultPlayerUpgradeWindow::OnContinueClick);
}

void ResultPlayerUpgradeWindow::ShowBonusAt(std::string_view label, int diamonds) {
    // Copies the figure, because the hook runs after ShowBonusAt has returned.
    const auto show = [this, diamonds] {
        skin()->txtAddDiamond->SetText(Format("+{0}", diamonds));
    };
    skin()->tlShow->SetHook(label, {this, show});
}

// The next window may be another of this class, which cannot open until this one has closed.
void ResultPlayerUpgradeWindow::OnContinueClick() {
    Close();
    if (_fromResult) Message::Send(MsgType::RESULT_POPUP_WINDOW_CLOSE);
}

}  // namespace tarnwick
