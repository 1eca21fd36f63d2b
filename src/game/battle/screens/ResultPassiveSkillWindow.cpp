/*
 * Lists the skills that the next section unlocks and brings their cards in one after another.
 * InitView fetches the list, which the renderer reads by index, and starts the opening transition;
 * the "startShowIcon" label in it calls RevealIcons, which schedules each card's own transition.
 * Continuing sends RESULT_POPUP_WINDOW_CLOSE and closes the window.
 */
#include "game/battle/screens/ResultPassiveSkillWindow.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/screens/SkillCards.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float REVEAL_INTERVAL = 0.1f;
constexpr float GLOW_SCALE = 215;
constexpr Vec3 GLOW_POSITION{-20, 25, 1000};

}  // namespace

void ResultPassiveSkillWindow::InitView() {
    // Filled before the item count is set, since the renderer indexes into it.
    _lstUnlockSkill = SkillModel::inst()->GetSectionUnlockSkillList(_nextSection);
    skin()->lstNewSkill->SetItemRenderer(this, &ResultPassiveSkillWindow::RenderSkillGridItem);
    skin()->lstNewSkill->SetItemCount(_lstUnlockSkill.Count());
    skin()->tlOpen->SetHook("startShowIcon", {this, &ResultPassiveSkillWindow::RevealIcons});
    skin()->tlOpen->Play();
}

void ResultPassiveSkillWindow::InitControl() {
    skin()->btnContinue->onClick.Add(this, &ResultPassiveSkillWindow::OnContinueClick);
}

void ResultPassiveSkillWindow::RenderSkillGridItem(int index, UIPassiveSkillGrid& card) {
    const SkillData& skill = *_lstUnlockSkill[index];
    card.ctrlHideTip->SetSelectedIndex(1);
    card.ShowName(skill.skillName_t());
    card.txtSkillDesc->SetText(skill.skillDesc_t());
    card.frmSkillIcon->imgIcon->SetUrl(Format(SkillDefine::SKILL_ICON_PATH, skill.skillIconPath));

    const Ref<Graph> holder = card.frmSkillIcon->iconEffectHolder;
    holder->SetVisible(true);
    // A holder that already has its glow keeps it, so rendering the same card again does not stack
    // a second effect.
    if (holder->object()) return;
    ShowInHolder(holder, Template::Load(SkillDefine::SKILL_ICON_BG_EFFECT_PATH), GLOW_SCALE)
        ->SetLocalPosition(GLOW_POSITION);
}

void ResultPassiveSkillWindow::RevealIcons() {
    for (int index = 0; index < _lstUnlockSkill.Count(); ++index) {
        const auto card = skin()->lstNewSkill->ItemAt<UIPassiveSkillGrid>(index);
        card->frmSkillIcon->SetVisible(false);
        // The delay grows with the index: card 0 is due after 0 seconds, card 1 after 0.1 and card
        // 3 after 0.3.
        TimeManager::Add(static_cast<float>(index) * REVEAL_INTERVAL,
                         {this, [card] { card->tlShow->Play(); }}, 1);
    }
}

void ResultPassiveSkillWindow::OnContinueClick() {
    Message::Send(MsgType::RESULT_POPUP_WINDOW_CLOSE);
    Close();
}

}  // namespace tarnwick
