/*
 * Draws the sign-in calendar and pays out its claims. The list hands each card a row of
 * SignInModel's table; the card asks the model for that day's status, picks its page from the
 * answer and, while a countdown runs, looks again every second. A claim pays the items, has the
 * model record it and then sends DRAW_SIGN_IN_REWARD, on which the cards read their status afresh.
 * Cards keep pointers into the model's table, so its rows have to stay in place while the cards
 * live.
 */
#include "game/liveops/screens/SignInComponents.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/liveops/SignInModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float EFFECT_DEPTH = 2000;
constexpr float EFFECT_SCALE = 100;
constexpr float ANGEL_SCALE = 280;
constexpr Vec3 FACING_VIEWER{0, -180, 0};
constexpr float TOP_BAR_EFFECT_DELAY = 0.1f;

bool IsEmptySlot(const std::string& itemId) { return itemId.empty() || itemId == "0"; }

}  // namespace

void UISignInRewardCom::OnConstructed() {
    btnDraw->onClick.Set(this, &UISignInRewardCom::OnDraw);
    SignInModel::inst()->AddListener(SignInEvent::DRAW_SIGN_IN_REWARD, this,
                                     &UISignInRewardCom::ShowState);
}

int UISignInRewardCom::CalcRewardItemCnt(const SignInRewardData& row) {
    if (IsEmptySlot(row.itemId3)) return 2;
    if (IsEmptySlot(row.itemId2)) return 1;
    if (IsEmptySlot(row.itemId1)) return 0;
    return 3;
}

void UISignInRewardCom::SetReward(const SignInRewardData* row, const Template* effect) {
    if (!row) return;
    // Both fields come first: ShowSlot reads the effect, and ShowState does nothing without a row.
    _row = row;
    _effect = effect;
    ctrlRewardCnt->SetSelectedIndex(CalcRewardItemCnt(*row));
    lblDay->SetText(GameText::SIGN_IN_DAY_DESC(row->day));
    btnDraw->SetText(GameText::SIGN_IN_DRAW_BTN_DESC());
    ShowSlot(*rewardCom1, row->itemId1, row->itemCnt1);
    ShowSlot(*rewardCom2, row->itemId2, row->itemCnt2);
    ShowSlot(*rewardCom3, row->itemId3, row->itemCnt3);
    ShowState();
}

void UISignInRewardCom::ShowSlot(UIItemGrid2& grid, const std::string& itemId, int count) {
    grid.SetItem(itemId, count);
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    // Items of purple quality or better get the effect. A holder that already has an object is
    // passed over, so a second SetReward puts no second effect on top.
    if (item && item->itemQuality >= ItemQuality::PURPLE && _effect &&
        !grid.effectHolderMiddle->object()) {
        ShowInHolder(grid.effectHolderMiddle, _effect, EFFECT_SCALE, EFFECT_DEPTH);
    }
    // Set rather than Add, so a card drawn again opens only its new item. The handler keeps its
    // own copy of the id, not the reference passed in.
    grid.onClick.Set(this, [itemId, count] { WindowManager::Open<ItemInfoWindow>(itemId, count); });
}

// Also what every card does when any card has been claimed.
void UISignInRewardCom::ShowState() {
    if (!_row) return;
    // The old timer goes first, since this runs again at each claim and a card still counting down
    // would otherwise be given a second one.
    TimeManager::Remove(Action{this, &UISignInRewardCom::OnCountDown}, true);
    const SignInStatus status = SignInModel::inst()->GetCurRewardStatus(_row->day);
    ctrlDrawState->SetSelectedIndex(static_cast<int>(status));
    if (status == SignInStatus::DrawCountDown) StartCountDown();
}

void UISignInRewardCom::StartCountDown() {
    // Written at once, as the first tick comes a second later.
    lblDrawTime->SetText(SignInModel::GetDrawCountDownDesc());
    TimeManager::Add(1.f, {this, &UISignInRewardCom::OnCountDown}, true);
}

void UISignInRewardCom::OnCountDown() {
    if (!_row) return;
    // The card keeps no count of its own but asks the model at each tick. The tick that finds the
    // countdown over turns the page and ends the timer.
    const SignInStatus status = SignInModel::inst()->GetCurRewardStatus(_row->day);
    if (status == SignInStatus::DrawCountDown) {
        lblDrawTime->SetText(SignInModel::GetDrawCountDownDesc());
        return;
    }
    ctrlDrawState->SetSelectedIndex(static_cast<int>(status));
    TimeManager::Remove(Action{this, &UISignInRewardCom::OnCountDown}, true);
}

void UISignInRewardCom::OnDraw() {
    if (!_row) return;
    SignInModel& model = *SignInModel::inst();
    // Asked again at the press, so a card whose status has moved on since it was drawn pays
    // nothing.
    if (model.GetCurRewardStatus(_row->day) != SignInStatus::CanDraw) return;
    DropList drops;
    const std::pair<const std::string*, int> slots[] = {{&_row->itemId1, _row->itemCnt1},
                                                        {&_row->itemId2, _row->itemCnt2},
                                                        {&_row->itemId3, _row->itemCnt3}};
    for (const auto& [itemId, count] : slots) {
        if (!IsEmptySlot(*itemId)) drops.Add(DropInfo::Create(*itemId, count));
    }
    const int day = _row->day;
    const GiveItemResult granted = ItemTool::GetAllDropItems(
        drops, GAIN_MONEY_USAGE::GAIN_MONEY_SIGN_IN_GET, GAIN_MATERIAL_TYPE::MATERIAL_GAIN_SIGNIN,
        true, TOP_BAR_EFFECT_DELAY, true);
    WindowManager::Open<GetItemWindow>(granted);
    model.DrawCurRewardComplete();
    // Sent only once the claim is recorded, because the listeners read the model straight away.
    model.SendEvent(SignInEvent::DRAW_SIGN_IN_REWARD);
    AnalysticsUtil::CollectDrawSignInRewardEvent(day);
}

void UISignInRewardListCom::Fill(const Template* effect) {
    if (std::exchange(_filled, true)) return;
    _effect = effect;
    const List<SignInRewardData>& rows = SignInModel::inst()->lstRewardData;
    // The renderer outlives this call, so it takes the row from the model and the effect from the
    // field, not from the locals.
    lstReward->SetItemRenderer<UISignInRewardCom>(this, [this](int index, UISignInRewardCom& card) {
        card.SetReward(&SignInModel::inst()->lstRewardData[index], _effect);
    });
    // The table's last row goes to the great card and the others to the list: of 7 rows, 0 to 5
    // are list cards and 6 is the great one.
    lstReward->SetItemCount(rows.Count() - 1);
    frmLastReward->SetReward(&rows[rows.Count() - 1], effect);
    ScrollToNextDay(false);
}

void UISignInRewardListCom::ScrollToNextDay(bool animated) {
    const int last = lstReward->childCount() - 1;
    if (last < 0) return;
    // Days count from 1 and list places from 0, so day 3 scrolls to place 2. The last day has no
    // card in the list: with 7 days, day 7 gives 6 and is held to 5.
    const int next = SignInModel::inst()->GetCurCanDrawDay() - 1;
    lstReward->ScrollToItem(std::min(next, last), animated, ScrollAlign::FIRST);
}

void UISignInAngelHolder::ShowAngel() {
    const Ref<SceneObject> angel =
        ShowInHolder(holder, Template::Load(BattleDefine::BATTLE_GUIDE_ANGEL_PREFAB_PATH),
                     ANGEL_SCALE, EFFECT_DEPTH);
    angel->SetLocalEulerAngles(FACING_VIEWER);
    angel->Get<Animator>()->SetTrigger("Show1");
}

}  // namespace tarnwick
