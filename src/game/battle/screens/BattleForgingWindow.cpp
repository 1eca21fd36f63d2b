/*
 * Lets the player choose one skill gained earlier in the battle and swap it for a new pick.
 * SkillForge holds the list, the choice and the ways to pay, and reports a swap through the
 * _repick callback with the diamonds owed, 0 if it is free or paid by a video. BattleForgingWindow
 * supplies the skills and the callback, which opens the pick window and closes this one.
 */
#include "game/battle/screens/BattleForgingWindow.h"

#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

enum class PayPage { PAID, FREE, PAID_WITH_MEMBERSHIP_OFFER };

void ShowTake(UIPassiveSkillIconGrid& icon, const SelectSkillInfo& take) {
    icon.ShowNextImgIcon(take.skillId, take.skillStackCount);
    icon.ShowNextStackCount(take.skillId, take.skillStackCount);
}

}  // namespace

// Call once the skin exists; the skin is kept as a plain pointer and must outlive the forge's
// handlers. They are registered with the window as their owner.
void SkillForge::Init(WindowExtend& window, UIBattleForgingFrame& skin,
                      List<Shared<SelectSkillInfo>> picks, Repick repick) {
    _skin = &skin;
    _picks = std::move(picks);
    _repick = std::move(repick);
    const OwnerRef owner(&window);
    // The renderer must be set before RefreshSelectSkill gives the list its item count.
    lstSkill().SetItemRenderer<UIBattleForgingSkillGrid>(
        owner, [this](int index, UIBattleForgingSkillGrid& grid) { RenderSkill(index, grid); });
    skin.frmSkillList->txtEmpty->SetVisible(_picks.empty());
    skin.btnChangeSkill->txtPrice->SetText(SkillDraw::ChangePriceText());
    RefreshSelectSkill();
    RefreshRemoveAd();

    lstSkill().onClickItem.Add(owner, [this](int index) { OnSkillClick(index); });
    skin.btnChangeSkill->onClick.Add(owner, [this] { OnPaidChange(); });
    // The choice is checked before the video starts, so that no one watches it without a skill to
    // swap.
    skin.btnChangeSkillAd->onClick.Add(owner, [this, owner] {
        if (CheckSelection()) _video.Watch({owner, [this] { _repick(0); }});
    });
    skin.btnChangeSkillFree->onClick.Add(owner, [this] {
        if (CheckSelection()) _repick(0);
    });
    skin.btnRemoveAdSubscribe->onClick.Add(owner, &BattleVideo::OfferMembership);
    // A membership change while the window is open can alter which pay page applies.
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, owner,
                         [this] { RefreshRemoveAd(); });
}

void SkillForge::RenderSkill(int index, UIBattleForgingSkillGrid& grid) {
    using enum UIBattleForgingSkillGrid::Selection;
    const Shared<SelectSkillInfo>& take = _picks[index];
    ShowTake(*grid.frmSkillIconGrid, *take);
    // Without a choice all rows look neutral; with one, the others look passed over. Rows are
    // matched by shared pointer, so two takes of the same skill stay distinct.
    const auto unselected = _chosen ? PASSED_OVER : NEUTRAL;
    grid.ctrlSelect->SetSelectedIndex(take == _chosen ? SELECTED : unselected);
}

void SkillForge::RefreshSelectSkill() {
    // The number of picks doesn't change after Init; setting it again serves to redraw the rows
    // with the new selection.
    lstSkill().SetItemCount(_picks.Count());
    _skin->frmSelectSkill->SetVisible(static_cast<bool>(_chosen));
    if (!_chosen) return;
    ShowTake(*_skin->frmSelectSkill, *_chosen);
    _skin->frmSelectSkill->PlayEffect("pop");
}

void SkillForge::RefreshRemoveAd() {
    const PayPage paid =
        GameTool::IsRemoveAdSubscribeOpen() ? PayPage::PAID_WITH_MEMBERSHIP_OFFER : PayPage::PAID;
    // When videos are skipped the free page wins, whatever the state of the membership offer.
    _skin->ctrlRemoveAd->SetSelectedIndex(_video.IsSkipped() ? PayPage::FREE : paid);
}

// A choice has to be cleared before another is made.
void SkillForge::OnSkillClick(int index) {
    const Shared<SelectSkillInfo>& tapped = _picks[index];
    // With A chosen, a tap on B does nothing; a tap on A clears it, and then B can be chosen.
    if (_chosen && _chosen != tapped) return;
    _chosen = _chosen ? nullptr : tapped;
    RefreshSelectSkill();
}

// Shows the player a tip when it fails, so callers simply stop.
bool SkillForge::CheckSelection() const {
    if (!_chosen) GameTool::ShowGameTip(GameText::FORGING_SELECT_SKILL_TIP());
    return static_cast<bool>(_chosen);
}

void SkillForge::OnPaidChange() {
    if (!CheckSelection()) return;
    // Only tests the balance; the price is passed on as a debt. Too few diamonds lead to the store
    // prompt, and the choice is kept.
    if (GameManager::inst()->GetDiamant() < SkillDraw::CHANGE_SKILL_COST_DIAMOND) {
        return GameTool::DiamondNotEnoughPopupStoreWindow();
    }
    _repick(SkillDraw::CHANGE_SKILL_COST_DIAMOND);
}

void BattleForgingWindow::InitControl() {
    // Only skills picked at a battle upgrade can be forged; those from an angel or a devil have
    // other sources and are left out.
    _forge.Init(*this, *skin(),
                BattleModel::inst()->mainHeroInfo->lstBattleSkill.Where([](const auto& take) {
                    return take->skillSource == SkillSource::BATTLE_UPGRADE_SELECT_SKILL;
                }),
                {this, &BattleForgingWindow::StartRepick});
    skin()->btnClose->onClick.Add(this, &BattleForgingWindow::OnCloseBtnClick);
}

// The pick that it opens takes the diamonds as it closes, in the step that saves the battle: a
// battle cut short before goes on without the forge, and keeps them.
void BattleForgingWindow::StartRepick(int owedDiamonds) {
    // Counts the extra pick as waiting before its window opens.
    ++BattleModel::inst()->waitSelectSkillTimes;
    WindowManager::Open<BattleSelectSkillWindow>(OpenSelectSkillSource::BATTLE_FORGING,
                                                 _forge.chosen(), owedDiamonds);
    Close();
}

}  // namespace tarnwick
