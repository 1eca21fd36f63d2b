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

void BattleForgingWindow::InitModel() {
    _lstUpgradeSelectSkill =
        BattleModel::inst()->mainHeroInfo->lstBattleSkill.Where([](const auto& take) {
            return take->skillSource == SkillSource::BATTLE_UPGRADE_SELECT_SKILL;
        });
}

void BattleForgingWindow::InitView() {
    lstSkill().SetItemRenderer(this, &BattleForgingWindow::RenderSkillListItem);
    skin()->frmSkillList->txtEmpty->SetVisible(_lstUpgradeSelectSkill.empty());
    skin()->btnChangeSkill->txtPrice->SetText(SkillDraw::ChangePriceText());
    RefreshSelectSkill();
    RefreshRemoveAdStete();
}

void BattleForgingWindow::InitControl() {
    using Self = BattleForgingWindow;
    lstSkill().onClickItem.Add(this, &Self::OnSkillGridListClickItem);
    skin()->btnChangeSkill->onClick.Add(this, &Self::OnChangeSkillBtnClick);
    skin()->btnChangeSkillAd->onClick.Add(this, &Self::OnChangeSkillAdBtnClick);
    skin()->btnChangeSkillFree->onClick.Add(this, &Self::OnChangeSkillFreeBtnClick);
    skin()->btnRemoveAdSubscribe->onClick.Add(this, &BattleVideo::OfferMembership);
    skin()->btnClose->onClick.Add(this, &Self::OnCloseBtnClick);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &Self::RefreshRemoveAdStete);
}

void BattleForgingWindow::RenderSkillListItem(int index, UIBattleForgingSkillGrid& grid) {
    using enum UIBattleForgingSkillGrid::Selection;
    const Shared<SelectSkillInfo>& take = _lstUpgradeSelectSkill[index];
    ShowTake(*grid.frmSkillIconGrid, *take);
    const auto unselected = _currSelectSkill ? PASSED_OVER : NEUTRAL;
    grid.ctrlSelect->SetSelectedIndex(take == _currSelectSkill ? SELECTED : unselected);
}

void BattleForgingWindow::RefreshSelectSkill() {
    lstSkill().SetItemCount(_lstUpgradeSelectSkill.Count());
    skin()->frmSelectSkill->SetVisible(static_cast<bool>(_currSelectSkill));
    if (!_currSelectSkill) return;
    ShowTake(*skin()->frmSelectSkill, *_currSelectSkill);
    skin()->frmSelectSkill->PlayEffect("pop");
}

void BattleForgingWindow::RefreshRemoveAdStete() {
    const PayPage paid =
        GameTool::IsRemoveAdSubscribeOpen() ? PayPage::PAID_WITH_MEMBERSHIP_OFFER : PayPage::PAID;
    skin()->ctrlRemoveAd->SetSelectedIndex(_video.IsSkipped() ? PayPage::FREE : paid);
}

// A selection has to be cleared before another is made.
void BattleForgingWindow::OnSkillGridListClickItem(int index) {
    const Shared<SelectSkillInfo>& tapped = _lstUpgradeSelectSkill[index];
    if (_currSelectSkill && _currSelectSkill != tapped) return;
    _currSelectSkill = _currSelectSkill ? nullptr : tapped;
    RefreshSelectSkill();
}

bool BattleForgingWindow::CheckSelection() const {
    if (!_currSelectSkill) GameTool::ShowGameTip(GameText::FORGING_SELECT_SKILL_TIP());
    return static_cast<bool>(_currSelectSkill);
}

void BattleForgingWindow::OnChangeSkillBtnClick() {
    if (!CheckSelection()) return;
    if (GameManager::inst()->GetDiamant() < SkillDraw::CHANGE_SKILL_COST_DIAMOND) {
        return GameTool::DiamondNotEnoughPopupStoreWindow();
    }
    GameManager::inst()->ChangeDiamond(-SkillDraw::CHANGE_SKILL_COST_DIAMOND);
    StartRepick();
}

void BattleForgingWindow::OnChangeSkillAdBtnClick() {
    if (CheckSelection()) _video.Watch({this, &BattleForgingWindow::StartRepick});
}

void BattleForgingWindow::OnChangeSkillFreeBtnClick() {
    if (CheckSelection()) StartRepick();
}

void BattleForgingWindow::StartRepick() {
    ++BattleModel::inst()->waitSelectSkillTimes;
    WindowManager::Open<BattleSelectSkillWindow>(OpenSelectSkillSource::BATTLE_FORGING,
                                                 _currSelectSkill);
    Close();
}

}  // namespace tarnwick
