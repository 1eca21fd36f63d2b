/*
 * Runs the screen on which the player claims ladder rewards one row at a time. Opening it fixes
 * the mode, draws the road of flags, the row's rewards and its texts, then connects the taps, the
 * scrolling and the guide. The progress index, kept outside the window, decides which row is on
 * show; a claim moves it on and draws the parts again. Rewards come from the model's
 * lstTotalDropData, which has to be refreshed after the index moves and before the reward list is
 * counted.
 */
#include "game/liveops/screens/AchievementRewardWindow.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/AchievementRewardTool.h"

namespace tarnwick {
namespace {

constexpr const char* GUIDE_KEY = "GetAchievementReward";
constexpr const char* CLAIM_SOUND = "Sound/Common/GetReward";
constexpr const char* SHOW_EVENT = "ACHIEVEMENT_REWARD";
constexpr float BANGS_HEIGHT = 90;
constexpr float FLAG_GROWTH = 0.43f;
constexpr float ENERGY_DELAY = 0.5f;

// Also called when every row is claimed, since the texts still read a row, so the index has to
// stay inside the list even then.
const AchievementRewardData& RungOnShow() {
    return AchievementRewardModel::inst()
        ->lstAchievementRewardData()[AchievementRewardTool::GetAchievementRewardProgressIndex()];
}

// The stored index is the next row to claim, so with 20 rows, numbered 0 to 19, a value of 20
// means that none is left.
bool AllClaimed() {
    const AchievementRewardModel& model = *AchievementRewardModel::inst();
    return model.achievementRewardIndex() >= model.lstAchievementRewardData().Count();
}

}  // namespace

void AchievementRewardWindow::InitModel() {
    // Kept because the guide can move on while the window is open, and RefreshGuide then still has
    // to point at the close button.
    _openedInGuide = GuideModel::inst()->currGuideKey() == GUIDE_KEY;
    AchievementRewardModel::inst()->heroMode = GameManager::inst()->IsHeroMode();
}

void AchievementRewardWindow::InitView() {
    UIAchievementRewardFrame& frame = *skin();
    frame.imgBangs->SetHeight(PlatformTool::hasBangs ? BANGS_HEIGHT : 0);
    frame.grpCenter->SetAlpha(0);
    RefreshAchievementRewardBtn();
    AchievementRewardModel& model = *AchievementRewardModel::inst();
    model.GetAchievementRewardDataByDropId();
    RefreshAchievementRewardTopAndBottonText();
    ListView& targets = *frame.lstAchievementTarget;
    targets.SetVirtualAndLoop();
    targets.SetItemRenderer(this, &AchievementRewardWindow::RenderTarget);
    // One item more than there are rows, because each row stands one item later than its index.
    // Scrolling to item 4 therefore puts row 3 at the edge and row 4 next to it, and for row 0 the
    // empty item fills the edge.
    targets.SetItemCount(model.lstAchievementRewardData().Count() + 1);
    targets.ScrollToItem(AchievementRewardTool::GetAchievementRewardProgressIndex(), false,
                         ScrollAlign::FIRST);
    // The scroll listener is added later, in InitControl, so the flags are sized once by hand.
    AchievementRewardFlagAni();
    frame.lstAchievementReward->SetItemRenderer(this, &AchievementRewardWindow::RenderReward);
    frame.lstAchievementReward->SetItemCount(model.lstTotalDropData.Count());
    RefreshGuide();
}

void AchievementRewardWindow::InitControl() {
    UIAchievementRewardFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &AchievementRewardWindow::OnCloseBtnClick);
    frame.btnAchievementReward->onClick.Add(this,
                                            &AchievementRewardWindow::OnAchievementRewardBtnClick);
    frame.lstAchievementTarget->scrollPane()->onScroll.Add(
        this, &AchievementRewardWindow::AchievementRewardFlagAni);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &AchievementRewardWindow::RefreshGuide);
    AnalysticsUtil::CollectUIShowEvent(SHOW_EVENT);
}

// Item 0 stands before the first rung and is left empty.
void AchievementRewardWindow::RenderTarget(int index, UIAchievementTargetGrid& cell) {
    // With the pivot in the middle, a flag grows evenly about its centre. Visibility is set either
    // way, since a virtual list uses a cell again for other items.
    cell.SetPivot({0.5f, 0.5f});
    cell.SetVisible(index > 0);
    if (index == 0) return;
    const AchievementRewardData& rung =
        AchievementRewardModel::inst()->lstAchievementRewardData()[index - 1];
    const SectionData& section = *GameManager::inst()->GetSectionData(rung.section);
    cell.txtSection->SetText(std::to_string(section.logicSequenceNumber()));
    cell.txtTarget->SetText(std::to_string(rung.grade));
}

void AchievementRewardWindow::RenderReward(int index, UIAchievementRewardGrid& cell) {
    const DropInfo& drop = *AchievementRewardModel::inst()->lstTotalDropData[index];
    if (!ItemModel::inst()->GetItemData(drop.dropItemId)) return;
    cell.imgAchievementIcon->SetUrl(ItemModel::inst()->GetItemIcon(drop.dropItemId));
    cell.txtCount->SetText(GameTool::CountText(drop.dropItemCount));
}

// The flag nearest the middle of the road stands tallest.
void AchievementRewardWindow::AchievementRewardFlagAni() {
    ListView& targets = *skin()->lstAchievementTarget;
    // Counted in the coordinates of the scrolled content, like the x of the cells.
    const float middle = targets.scrollPane()->posX() + targets.scrollPane()->viewWidth() / 2;
    for (int i = 0; i < targets.childCount(); ++i) {
        const Ref<Widget> child = targets.GetChildAt(i);
        const float distance = std::abs(middle - (child->x() + child->width() / 2));
        // The step from one flag to the next. With a width of 100 and a gap of 20 it is 120: a
        // flag at the middle is scaled by 1.43, one 60 away by 1.215, and one 120 or more away by
        // 1.
        const float reach = child->width() + targets.layout().gap.x;
        child->SetScale(distance < reach ? 1 + (1 - distance / reach) * FLAG_GROWTH : 1);
    }
}

void AchievementRewardWindow::RefreshAchievementRewardBtn() {
    const bool ready = !AllClaimed() && AchievementRewardTool::GetCanReward();
    skin()->ctrlAchievementCanGet->SetSelectedIndex(ready ? 1 : 0);
}

void AchievementRewardWindow::RefreshAchievementRewardTopAndBottonText() {
    const AchievementRewardData& rung = RungOnShow();
    const SectionData& section = *GameManager::inst()->GetSectionData(rung.section);
    const bool challenge = section.sectionMode == SectionMode::CHALLENGE;
    const bool hero = AchievementRewardModel::inst()->heroMode;
    using namespace GameText;
    const SourceText& top =
        challenge
            ? (hero ? ARICHIEVEMENT_REWARD_HERO_TOP_CHALLENGE : ARICHIEVEMENT_REWARD_TOP_CHALLENGE)
            : (hero ? ARICHIEVEMENT_REWARD_HERO_TOP : ARICHIEVEMENT_REWARD_TOP);
    const SourceText& bottom =
        challenge ? (hero ? ARICHIEVEMENT_REWARD_HERO_BOTTOM_CHALLENGE
                          : ARICHIEVEMENT_REWARD_BOTTOM_CHALLENGE)
                  : (hero ? ARICHIEVEMENT_REWARD_HERO_BOTTOM : ARICHIEVEMENT_REWARD_BOTTOM);
    const int number = section.logicSequenceNumber();
    skin()->txtTop->SetText(top(number, rung.grade));
    // With all rows claimed, only the bottom text changes to say so; the top still names the
    // section and grade of the row on show.
    skin()->txtBottom->SetText(AllClaimed() ? ARICHIEVEMENT_REWARD_GETED()
                                            : bottom(number, rung.grade));
}

void AchievementRewardWindow::RefreshGuide() {
    UIGuideFrame& guide = *skin()->frmGuide;
    if (GuideModel::inst()->currGuideKey() == GUIDE_KEY) {
        return guide.PointAt(skin()->btnAchievementReward, guide.tFingerAndLight);
    }
    // The claim step is over but the window was opened for it, so the finger gives way to an arrow
    // at the way out.
    if (_openedInGuide) return guide.PointAt(skin()->btnClose, guide.tArrowAndLight);
    guide.Hide();
}

// Only page 1 shows the button that leads here. A claim opens no window of what was got: the row's
// rewards stand on the page before the tap, diamonds and energy fly, and the road moves on to the
// next row with the button where it was, ready for that row when it too is reached.
void AchievementRewardWindow::OnAchievementRewardBtnClick() {
    SoundTool::inst()->PlaySoundEffect(CLAIM_SOUND);
    // Copied before the progress moves, because RungOnShow would then give the next row; the
    // report at the end needs this one.
    const AchievementRewardData claimed = RungOnShow();
    AchievementRewardModel& model = *AchievementRewardModel::inst();
    // lstTotalDropData still holds the claimed row's drops until GetAchievementRewardDataByDropId
    // runs below, so the loop has to come before that call.
    AchievementRewardTool::UpdateAchievementRewardProgress();

    int diamonds = 0;
    int energy = 0;
    DropList others;
    for (const Shared<DropInfo>& drop : model.lstTotalDropData) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        if (!item) continue;
        const bool currency = item->itemType == ItemType::CURRENCY;
        if (currency && item->itemParam == static_cast<int>(CurrencyType::DIAMOND)) {
            diamonds += drop->dropItemCount;
        } else if (currency && item->itemParam == static_cast<int>(CurrencyType::POWER)) {
            energy += drop->dropItemCount;
        } else {
            // Other currencies come here too, and are granted with the rest in one call.
            others.Add(drop);
        }
    }
    ItemTool::GetAllDropItems(others, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_ACHIEVEMENT_REWARD,
                              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_ACHIEVEMENT_REWARD, false, 0, true);
    GameManager& game = *GameManager::inst();
    if (diamonds > 0) {
        game.ChangeDiamond(diamonds, true, 0);
        AnalysticsUtil::CollectGainMoneyEvent(
            MONEY_TYPE::MT_DIAMOND, diamonds,
            GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_ACHIEVEMENT_REWARD);
    }
    if (energy > 0) {
        // Energy waits half a second only when diamonds fly too, so that one follows the other.
        game.ChangePower(energy, true, diamonds > 0 ? ENERGY_DELAY : 0);
        AnalysticsUtil::CollectGamePowerEvent(2, energy);
    }

    RefreshAchievementRewardBtn();
    skin()->lstAchievementTarget->ScrollToItem(
        AchievementRewardTool::GetAchievementRewardProgressIndex(), true, ScrollAlign::FIRST);
    RefreshAchievementRewardTopAndBottonText();
    model.GetAchievementRewardDataByDropId();
    skin()->lstAchievementReward->SetItemCount(model.lstTotalDropData.Count());

    // With two rows ready, the first claim leaves the guide on the button and the second completes
    // it.
    if (GuideModel::inst()->currGuideKey() == GUIDE_KEY && !AchievementRewardTool::GetCanReward()) {
        GuideTool::SetGuideComplete(GUIDE_KEY);
    }
    AnalysticsUtil::CollectGameAchievementRewardEvent(claimed.section, claimed.grade);
    Message::Send(MsgType::RECEIVE_ACHIEVEMENT_REWARD);
}

}  // namespace tarnwick
