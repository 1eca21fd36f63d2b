/*
 * Lets the player put together a set of skills from one offer, and grants nothing until it is
 * confirmed. A tap on a card sends a small icon from it to the next free slot, and a second tap,
 * or one on the icon, gives the skill back and closes the gap. `_taken` ties card, icon and slot
 * together: its index is the slot. Confirming grants the skills in that order and closes, and
 * Dispose then takes the pick off and saves the battle.
 */
#include "game/battle/screens/BattleSelect5SkillWindow.h"

#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/SoundTool.h"
#include "game/data/GlobalDef.h"
#include "game/heroes/HeroModel.h"
#include "widgets/UiSettings.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

constexpr float FLIGHT_SECONDS = 0.2f;
constexpr float SLOT_SCALE = 0.6f;

bool IsExpeditionBattle() {
    return BattleModel::inst()->battleType == BattleType::EXPEDITION_BATTLE;
}

}  // namespace

void BattleSelect5SkillWindow::InitModel() {
    _lstSkillData = SkillDraw::FirstOffer();
    // Five slots and an offer of six allow 5 skills, an offer of four allows 4, and an expedition
    // with 3 unlocked heroes brings either down to 3.
    _canSelectSkillCount = std::min(UIBattleSelect5SkillFrame::SLOT_COUNT, _lstSkillData.Count());
    if (IsExpeditionBattle()) {
        _canSelectSkillCount =
            std::min(_canSelectSkillCount, HeroModel::inst()->GetHeroUnlockNum());
    }
}

void BattleSelect5SkillWindow::InitView() {
    for (int index = 0; index < SkillDraw::FIRST_OFFER_SIZE; ++index) {
        UIPassiveSkillGrid& card = *skin()->cards[index];
        card.SetVisible(_lstSkillData.HasIndex(index));
        if (!card.visible()) continue;
        card.ShowSkill(*_lstSkillData[index]);
        card.frmSkillIcon->ShowSubscriptIcon(_lstSkillData[index]->skillId);
    }
    for (int slot = 0; slot < UIBattleSelect5SkillFrame::SLOT_COUNT; ++slot) {
        skin()->slots[slot]->ctrlLock->SetSelectedIndex(slot >= _canSelectSkillCount);
    }
    skin()->txtExpedition->SetVisible(IsExpeditionBattle());
    RefreshConfirmBtn();
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
}

void BattleSelect5SkillWindow::InitControl() {
    for (int card = 0; card < _lstSkillData.Count(); ++card) {
        skin()->cards[card]->onClick.Add(this, [this, card] { OnSkillGridClick(card); });
    }
    skin()->btnConfirm->onClick.Add(this, &BattleSelect5SkillWindow::OnConfirmBtnClick);
}

void BattleSelect5SkillWindow::Dispose() {
    if (isDisposed()) return;
    if (BattleManager::inst()) {
        // Taken off before the save, so that the stored battle does not owe this pick any more.
        // The check of isDisposed keeps a second call from taking off another.
        --BattleModel::inst()->waitSelectSkillTimes;
        BattleModel::inst()->SaveBattleProgressInfo(BattleSaveProgressType::ALL);
    }
    WindowOf::Dispose();
}

void BattleSelect5SkillWindow::OnSkillGridClick(int card) {
    UiSettings::inst()->PlayButtonSound();
    if (PlaceOf(card) >= 0) {
        CancelSelectSkill(card);
    } else {
        SelectSkill(card);
    }
    skin()->cards[card]->tlPressDown->Play();
}

int BattleSelect5SkillWindow::PlaceOf(int card) const {
    return _taken.FindIndex([card](const Taken& taken) { return taken.card == card; });
}

void BattleSelect5SkillWindow::SelectSkill(int card) {
    if (_taken.Count() >= _canSelectSkillCount) return;
    const int skillId = _lstSkillData[card]->skillId;
    const Ref<UIPassiveSkillIconGrid> icon = UIPassiveSkillIconGrid::CreateInstance();
    icon->ShowNextImgIcon(skillId, SkillDraw::HeldCount(skillId));
    icon->ShowNextStackCount(skillId, SkillDraw::HeldCount(skillId));
    icon->onClick.Add(this, [this, card] { CancelSelectSkill(card); });
    skin()->AddChild(icon);
    icon->MoveCenterTo(skin()->cards[card]->frmSkillIcon);

    // The icon is not in `_taken` yet, so the count is the index of the next free slot: the third
    // skill goes to slot 2.
    const Vec2 target = PositionInSlot(*icon, _taken.Count());
    const Tween flight = UiTweens::Move(icon, target, FLIGHT_SECONDS).SetEase(Ease::LINEAR);
    // On its way it must not catch the taps meant for the cards below it.
    icon->SetTouchable(false);
    UiTweens::Scale(icon, Vec2(SLOT_SCALE), FLIGHT_SECONDS)
        .SetEase(Ease::LINEAR)
        .OnComplete([icon] { icon->SetTouchable(true); });
    _taken.Add({card, icon, flight});
    skin()->cards[card]->SetGreyed(true);
    RefreshConfirmBtn();
}

void BattleSelect5SkillWindow::CancelSelectSkill(int card) {
    // Expects a card that is taken, since the place is used as an index unchecked.
    const int place = PlaceOf(card);
    _taken[place].icon->Dispose();
    _taken.RemoveAt(place);
    // With A, B and C taken, giving back A moves B to slot 0 and C to slot 1.
    for (int slot = 0; slot < _taken.Count(); ++slot) {
        // One that is still in flight would land in its old slot.
        _taken[slot].flight.Kill();
        _taken[slot].icon->SetPosition(PositionInSlot(*_taken[slot].icon, slot));
    }
    skin()->cards[card]->SetGreyed(false);
    RefreshConfirmBtn();
}

Vec2 BattleSelect5SkillWindow::PositionInSlot(const Widget& icon, int slot) const {
    // An icon of 80 by 80 in a slot centred on (200, 300) is placed at (160, 260).
    return skin()->slots[slot]->CenterIn(skin()) - icon.size() / 2.f;
}

void BattleSelect5SkillWindow::RefreshConfirmBtn() {
    skin()->txtCount->SetVar("Taken", _taken.Count()).SetVar("Count", _canSelectSkillCount);
    // With nothing on offer, 0 >= 0 holds, so the button is on and the window can still be left.
    skin()->btnConfirm->SetEnabled(_taken.Count() >= _canSelectSkillCount);
}

void BattleSelect5SkillWindow::OnConfirmBtnClick() {
    for (const Taken& taken : _taken) {
        // Compares addresses, which works because `taken` is a reference to the list's own
        // element, not a copy.
        const bool isLast = &taken == &_taken.back();
        SkillDraw::Grant(_lstSkillData[taken.card]->skillId,
                         SkillSource::BATTLE_UPGRADE_SELECT_SKILL, isLast, false);
    }
    SkillDraw::ServeAssistants();
    Close();
}

}  // namespace tarnwick
