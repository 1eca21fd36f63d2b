/*
 * Runs the pick of a skill and the list of skills already taken, both working on the one
 * ExpeditionModel. The pick draws an offer, renders its cards hidden and lets the opening
 * transition reveal them in turn; a tap then changes the run's skills, plays the press and steps
 * onto the next grid. The list turns the run's entries into two parallel lists first, since its
 * renderer reads both by index.
 */
#include "game/modes/screens/ExpeditionSkillWindows.h"

#include "engine/tween/Tween.h"
#include "game/battle/hero/SkillModel.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionSkillDraw.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr float ITEM_SHOW_INTERVAL = 0.07f;
// Between the way to keep the old skill and a skill's words that hang below it.
constexpr float DESC_GAP = 16;

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }

}  // namespace

void ExpeditionSelectSkillWindow::InitSkillData() {
    _lstSelectSkill = ExpeditionSkillDraw::SelectOffer(_openSelectSkillSource);
}

void ExpeditionSelectSkillWindow::InitView() {
    const int level = expedition().currLv;
    // An exchange is tested before the level, so a replacement at level 1 still gets the
    // replacement title and keeps its prompt line.
    if (_replacedSkill) {
        skin()->txtTitle->SetText(GameText::BATTLE_REPLACE_SKILL());
    } else if (level <= 1) {
        skin()->txtTitle->SetText(GameText::BATTLE_SELECT_INIT_SKILL());
        skin()->txtSelectSkill->SetVisible(false);
    } else {
        skin()->txtTitle->SetText(GameText::BATTLE_LEVEL_UPGRADE(level));
    }
    skin()->btnDiscard->SetVisible(_replacedSkill != nullptr);
    // The renderer must be in place before RefreshSkill sets the item count.
    skin()->lstSkill->SetItemRenderer(this, &ExpeditionSelectSkillWindow::RenderSkill);
    RefreshSkill();
}

void ExpeditionSelectSkillWindow::InitControl() {
    skin()->btnDiscard->onClick.Add(this, [this] {
        // Once a pick is made, the run moves on with it.
        if (!_selectedSkill) Close();
    });
}

void ExpeditionSelectSkillWindow::RefreshSkill() {
    // The offer is drawn before the list is sized, because RenderSkill looks each card up in it by
    // index.
    InitSkillData();
    skin()->frmSkillDesc->SetVisible(false);
    skin()->lstSkill->SetItemCount(_lstSelectSkill.Count());
    for (int index = 0; index < _lstSelectSkill.Count(); ++index) {
        skin()->lstSkill->ItemAt<Widget>(index)->SetVisible(false);
    }
    skin()->tlOpen->SetHook("showSkill", {this, &ExpeditionSelectSkillWindow::ShowItems});
    skin()->tlOpen->Play();
}

void ExpeditionSelectSkillWindow::RenderSkill(int index, UIPassiveSkillGrid& item) {
    const SkillData& skill = *_lstSelectSkill[index];
    item.ShowSkill(skill, expedition().GetSkillAcquireCount(skill.skillId));
    item.frmSkillIcon->ShowSubscriptIcon(skill.skillId);
    // Emptied before the handler is added, so one tap on the icon runs OnSkillClick once however
    // often the card is rendered.
    item.frmSkillIcon->onClick.Clear();
    item.frmSkillIcon->onClick.Add(this, [this, index] { OnSkillClick(index); });
    item.frmTipBtn->onClick.Add(this, [this, index] { OnTipClick(index); });
}

void ExpeditionSelectSkillWindow::ShowItems() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    Sequence sequence = Tweens::Sequence(this);
    for (int index = 0; index < _lstSelectSkill.Count(); ++index) {
        // Each card adds its own interval, so three cards start at 0.07, 0.14 and 0.21 seconds.
        // The card is looked up when its turn comes and skipped if the list has none there.
        sequence = sequence.AppendInterval(ITEM_SHOW_INTERVAL).AppendCallback([this, index] {
            if (const auto item = skin()->lstSkill->ItemAt<UIPassiveSkillGrid>(index)) {
                item->tlShow2->Play();
            }
        });
    }
    sequence.SetUnscaled();
}

void ExpeditionSelectSkillWindow::OnSkillClick(int index) {
    // The exchange returns the old value while setting the flag, so only the first tap gets
    // through. The discard button reads the same flag and does nothing from here on.
    if (std::exchange(_selectedSkill, true)) return;
    UiSettings::inst()->PlayButtonSound();
    ExpeditionModel& model = expedition();
    model.AddSkill(SelectSkillInfo::Create(_lstSelectSkill[index]->skillId,
                                           SkillSource::BATTLE_UPGRADE_SELECT_SKILL));
    if (_replacedSkill) model.RemoveSkill(_replacedSkill);
    // The run's skills have changed by now; only the step to the next grid and the closing wait
    // for the press to finish.
    skin()->lstSkill->ItemAt<UIPassiveSkillGrid>(index)->tlPressDown->Play(
        {this, [this] {
             expedition().GoToNextGrid();
             Close();
         }});
}

void ExpeditionSelectSkillWindow::OnTipClick(int index) {
    const SkillData& skill = *_lstSelectSkill[index];
    UiSettings::inst()->PlayButtonSound();
    skin()->lstSkill->ItemAt<UIPassiveSkillGrid>(index)->frmTipBtn->tlPressdown->Play();
    UIPassiveSkillDescFrame& desc = *skin()->frmSkillDesc;
    desc.txtTitle->SetText(skill.skillName_t());
    // Describes the skill as it would be after this pick: one held twice is asked for its third
    // description. Without such a text, the skill's general one is shown.
    const std::string next = SkillModel::inst()->GetSkillDesc(
        skill.skillId, expedition().GetSkillAcquireCount(skill.skillId) + 1);
    desc.txtDesc->SetText(next.empty() ? skill.skillDesc_t() : next);
    // Cards beyond the arrow's last page share that page: with 3 pages, index 3 selects page 2.
    desc.ctrlArrow->SetSelectedIndex(std::min(index, desc.ctrlArrow->pageCount() - 1));
    // In an exchange the way to keep the old skill lies below the cards: the words hang below it,
    // so that it stays in sight and a tap meant for the words never keeps the old skill.
    if (const Widget& keep = *skin()->btnDiscard; keep.visible()) {
        desc.SetY(keep.y() + keep.height() + DESC_GAP);
    }
    desc.tlShow->Play();
}

void ExpeditionSkillWindow::InitModel() {
    Map<int, int> taken;
    for (const Shared<SelectSkillInfo>& entry : expedition().lstSelectedSkill) {
        const SkillData* skill = SkillModel::inst()->GetSkillData(entry->skillId);
        // Skipped before either list grows, so both stay aligned by index.
        if (!skill || skill->skillIconPath.empty()) continue;
        _lstSkillId.Add(entry->skillId);
        // The count is stored before it is raised: skills 5, 8, 5 give 0, 0, 1.
        _lstSkillCount.Add(taken[entry->skillId]++);
    }
}

void ExpeditionSkillWindow::InitView() {
    skin()->lstSkill->SetItemRenderer<UIExpeditionSkillGrid>(
        this, [this](int index, UIExpeditionSkillGrid& grid) {
            grid.frmIcon->ShowNextImgIcon(_lstSkillId[index], _lstSkillCount[index]);
            grid.frmIcon->ShowNextStackCount(_lstSkillId[index], _lstSkillCount[index]);
        });
    skin()->lstSkill->SetItemCount(_lstSkillId.Count());
    skin()->txtEmpty->SetVisible(_lstSkillId.empty());
}

void ExpeditionSkillWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &ExpeditionSkillWindow::OnCloseBtnClick);
}

}  // namespace tarnwick
