/*
 * Draws the diamond membership in two parts: an offer that shows the totals and the price and
 * starts the purchase, and a list of daily shares that the player claims. The list reads the
 * elapsed seconds from the model when it is built and again at the purchase, and in between counts
 * them on with a one-second timer. Each tick refreshes the list, so a share turns due without any
 * event. A claim pays the diamonds here and tells the model, whose GET_REWARD event redraws that
 * one row.
 */
#include "game/liveops/screens/DiamondMemberFrames.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/goods/GoodsData.h"

namespace tarnwick {
namespace {

using namespace DiamondMemberDefine;

const GoodsData& MembershipGoods() {
    return *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::DIAMOND_MEMBER).at(0);
}

}  // namespace

void UIBuyDiamondMemberFrame::OnConstructed() {
    // The first day has its own amount and the remaining days the daily one, the same split as in
    // ShareDiamonds: fourteen days make one first share and thirteen daily ones.
    const int total = DIAMOND_MEMBER_FIRST_DAY_DIAMOND +
                      DIAMOND_MEMBER_DAILY_DIAMOND * (DIAMOND_MEMBER_DAY_COUNT - 1);
    txtTotalDiamondCount->SetText(std::to_string(total));
    txtDesc->SetVar("Count1", DIAMOND_MEMBER_FIRST_DAY_DIAMOND)
        .SetVar("Count2", DIAMOND_MEMBER_DAILY_DIAMOND);
    txtRewardRatio->SetVar("Ratio", DIAMOND_MEMBER_REWARD_RATIO);
    const std::string goodsId = MembershipGoods().goodsId;
    btnBuy->txtPrice->SetText(IAPCenter::inst()->GetIapPrice(goodsId));
    btnBuy->onClick.Set(this, [] { IAPCenter::inst()->BuyGoods(MembershipGoods()); });
}

int UIDiamondMemberRewardListCom::ShareDiamonds(int index) {
    return index == 0 ? DIAMOND_MEMBER_FIRST_DAY_DIAMOND : DIAMOND_MEMBER_DAILY_DIAMOND;
}

void UIDiamondMemberRewardListCom::OnConstructed() {
    DiamondMemberModel& model = *DiamondMemberModel::inst();
    model.AddListener(DiamondMemberEvent::GET_REWARD, this,
                      &UIDiamondMemberRewardListCom::OnGetReward);
    model.AddListener(DiamondMemberEvent::BUY_DIAMOND_MEMBER_SUCCESS, this,
                      &UIDiamondMemberRewardListCom::OnBought);
    ReadElapsed();
    lstReward->SetItemRenderer(this, &UIDiamondMemberRewardListCom::RenderItem);
    lstReward->SetItemCount(DIAMOND_MEMBER_DAY_COUNT);
    // From here on RenderItem leaves out the day, the amount and the click handler, which relies
    // on each row keeping its index.
    _filled = true;
    StartTimer();
}

// A clock set back before the purchase counts as no time at all, as in the model.
void UIDiamondMemberRewardListCom::ReadElapsed() {
    const DiamondMemberModel& model = *DiamondMemberModel::inst();
    _elapsed = model.isBought ? model.GetElapsedSeconds() : 0;
}

void UIDiamondMemberRewardListCom::StartTimer() {
    // The old timer goes first: with two of them running after a purchase, _elapsed would grow by
    // two each second.
    TimeManager::Remove(OwnerRef(this));
    TimeManager::Add(1.f, {this, &UIDiamondMemberRewardListCom::OnTick}, true);
}

void UIDiamondMemberRewardListCom::OnTick() {
    ++_elapsed;
    lstReward->Refresh();
}

void UIDiamondMemberRewardListCom::RenderItem(int index, UIDiamondMemberRewardCom& item) {
    if (!_filled) {
        item.txtDay->SetVar("Day", index + 1);
        item.txtDiamondCount->SetText(GameTool::CountText(ShareDiamonds(index)));
        item.btnDraw->onClick.Set(this, [this, index] { OnDraw(index); });
    }
    RenderState(index, item);
}

void UIDiamondMemberRewardListCom::RenderState(int index, UIDiamondMemberRewardCom& item) const {
    const DiamondMemberModel& model = *DiamondMemberModel::inst();
    // Share 0 is due at the purchase itself and share 2 two full days later.
    const int64_t dueAt = static_cast<int64_t>(index) * TimeTool::DAY_SECOND;
    int page = UIDiamondMemberRewardCom::WAITING;
    if (!model.isBought) {
        page = UIDiamondMemberRewardCom::NOT_BOUGHT;
    } else if (model.lstRewarded[index]) {
        page = UIDiamondMemberRewardCom::COLLECTED;
    } else if (_elapsed >= dueAt) {
        page = UIDiamondMemberRewardCom::DUE;
    } else {
        // Here dueAt is greater than _elapsed, so the difference is at least 1 and the unsigned
        // cast cannot wrap.
        item.txtCountDown->SetText(TimeTool::FormatSecondToBestFit(
            static_cast<uint32_t>(dueAt - _elapsed), GameText::DAY_HOUR()));
    }
    item.ctrlDrawState->SetSelectedIndex(page);
}

void UIDiamondMemberRewardListCom::OnGetReward(int index) {
    if (const auto item = lstReward->ItemAt<UIDiamondMemberRewardCom>(index)) {
        RenderState(index, *item);
    }
}

void UIDiamondMemberRewardListCom::OnBought() {
    // The timer also ran before the purchase, so the count is read afresh before the rows are
    // drawn from it.
    ReadElapsed();
    lstReward->Refresh();
    StartTimer();
}

// Only a due share shows the button that calls this.
void UIDiamondMemberRewardListCom::OnDraw(int index) {
    const int diamonds = ShareDiamonds(index);
    GameManager::inst()->ChangeDiamond(diamonds, true, 0);
    DiamondMemberModel::inst()->GetReward(index);
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND, diamonds,
                                          GAIN_MONEY_USAGE::DIAMOND_MEMBER_DAILY_REWARD);
    AnalysticsUtil::CollectDrawDiamondMemberReward(index + 1, diamonds);
}

}  // namespace tarnwick
