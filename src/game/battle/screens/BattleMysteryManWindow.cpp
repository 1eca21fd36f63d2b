/*
 * Runs a healing offer whose page, held in ctrlUse, decides what the player can do: watch a video,
 * drink a potion from the stock or buy more. Every way of healing ends in RestoreAllHpHandle, and
 * those that use up a potion reach it through DrinkPotion, which also saves. A purchase is only
 * started by its button; its effect comes later, when the PROCESS_PURCHASE message reaches
 * OnProcessPurchase. The _used flag keeps a later purchase from drinking another potion.
 */
#include "game/battle/screens/BattleMysteryManWindow.h"

#include <fmt/format.h>

#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/core/CommonAssets.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float FIGURE_SCALE = 100;
constexpr const char* ORB_PATH = "Perfabs/GlowOrbBlue";
constexpr float ORB_SCALE = 400;
constexpr float GRID_LIGHT_SCALE = 80;
constexpr float CLOSE_DELAY = 1;

BattleHeroInfo& MainHero() { return *BattleModel::inst()->mainHeroInfo; }

// The store's price, in the player's currency.
std::string PriceOf(const GoodsData& goods) {
    return IAPCenter::inst()->GetIapPrice(goods.goodsId);
}

void ShowLight(const Ref<Graph>& holder) {
    // Without the light prefab the holder is simply left as it is.
    if (const Template* light = CommonAssets::inst()->equipGridBgEffectPrefab) {
        ShowInHolder(holder, light, GRID_LIGHT_SCALE);
    }
}

}  // namespace

// The count of skipped offers starts again each day.
BattleMysteryManWindow::BattleMysteryManWindow() : CharacterWindow(FULL_SCREEN) {
    const std::optional<DateTime> last = LoadSavedDate(PrefsKey::LAST_OPEN_MYSTERY_MAN_TIME);
    // The old date has to be read before the new one is saved below, or the two would always match
    // and the count would never be reset. A missing date counts as a new day.
    if (!last || !TimeTool::IsSameDay(*last, Clock::Now())) {
        Prefs::SetInt(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION, 0);
    }
    SaveDate(PrefsKey::LAST_OPEN_MYSTERY_MAN_TIME, Clock::Now());
}

void BattleMysteryManWindow::InitModel() {
    const auto& goods =
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::MYSTERY_MAN_RESTORE_HP_POTION);
    // These pointers are borrowed from the store and must stay valid while the window is open. A
    // store with fewer than two goods leaves the rest null, which ShowGoods and OnProcessPurchase
    // both check.
    if (goods.Count() > 0) _goodsData1 = goods[0];
    if (goods.Count() > 1) _goodsData2 = goods[1];
}

void BattleMysteryManWindow::InitView() {
    ShowCharacter(*skin()->mysteryManHolder, BattleDefine::ADD_HP_MYSTERY_MAN_PREFAB_PATH,
                  FIGURE_SCALE);
    skin()->frmHeroHp->ShowMainHero();
    ShowInHolder(skin()->frmRestoreHp->effectHolder, Template::Load(ORB_PATH), ORB_SCALE);
    for (const auto& grid : {skin()->frmBuyPotion1, skin()->frmBuyPotion2, skin()->frmHasPotion}) {
        ShowLight(grid->effectHolder);
    }
    ShowGoods(_goodsData1, *skin()->frmBuyPotion1, *skin()->btnBuyPotion1, *skin()->txtPotion1Count,
              GameText::RESTORE_HP_POTION1_COUNT);
    ShowGoods(_goodsData2, *skin()->frmBuyPotion2, *skin()->btnBuyPotion2, *skin()->txtPotion2Count,
              GameText::RESTORE_HP_POTION2_COUNT);
    RefreshHasRestoreHpPotionCount();
    // Potions already in stock come first: one is enough to open on the stock page, and the video
    // is considered only at zero.
    skin()->ctrlUse->SetSelectedIndex(
        GameManager::inst()->GetRestoreHpPotionCount() >= 1 ? STOCK : VideoPage());
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    AnalysticsUtil::CollectUIShowMysteryManAddHpEvent(_video.IsReady());
}

void BattleMysteryManWindow::InitControl() {
    using Self = BattleMysteryManWindow;
    skin()->btnAccept->onClick.Add(this, &Self::OnAcceptBtnClick);
    skin()->btnUsePotion->onClick.Add(this, &Self::OnUsePotionBtnClick);
    // The goods are dereferenced without a check in this handler and the next. That relies on
    // ShowGoods having hidden the button of any goods that are null.
    skin()->btnBuyPotion1->onClick.Add(this, [this] { OnBuyPotionBtnClick(*_goodsData1); });
    skin()->btnBuyPotion2->onClick.Add(this, [this] { OnBuyPotionBtnClick(*_goodsData2); });
    skin()->btnRemoveAdSubscribe->onClick.Add(this, &BattleVideo::OfferMembership);
    skin()->btnClose->onClick.Add(this, &Self::OnCloseBtnClick);
    Message::AddListener(MsgType::PROCESS_PURCHASE, this, &Self::OnProcessPurchase);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &Self::OnSupremeMemberSubscriptionUpdate);
}

// Goods that the store lacks are not offered.
void BattleMysteryManWindow::ShowGoods(const GoodsData* goods, UIRestoreHpPotionGrid& grid,
                                       UIMysteryManBuyBtn& button, TextField& count,
                                       const SourceText& countText) {
    grid.SetVisible(goods != nullptr);
    button.SetVisible(goods != nullptr);
    count.SetVisible(goods != nullptr);
    if (!goods) return;
    grid.txtCount->SetText(GameTool::CountText(goods->itemCount));
    count.SetText(countText(goods->itemCount));
    button.txtPrice->SetText(PriceOf(*goods));
}

void BattleMysteryManWindow::RefreshHasRestoreHpPotionCount() {
    const int stock = GameManager::inst()->GetRestoreHpPotionCount();
    skin()->frmHasPotion->txtCount->SetText(GameTool::CountText(stock));
    skin()->txtHasPotionCount->SetText(GameText::LEFT_RESTORE_HP_POTION_COUNT(stock));
}

void BattleMysteryManWindow::RestoreAllHpHandle(UsePotionType type) {
    const BattleHeroInfo& hero = MainHero();
    // The ratio is taken before the healing, since afterwards it would no longer tell how hurt the
    // hero was. The cast to double keeps the fraction: 30 of 120 hit points is reported as 0.25.
    const float ratio = static_cast<float>(static_cast<double>(hero.currHp) / hero.hpMax);
    AnalysticsUtil::CollectAcceptBattleMysteryManEvent(ratio, type);
    BattleManager::inst()->hero->Get<HeroBehaviour>()->ReplyBloodValue(hero.hpMax - hero.currHp);
    skin()->frmHeroHp->frmHpBar->barTop->SetValue(static_cast<float>(MainHero().currHp));
}

// The window saves the battle as it closes, but it may stay open a while after a drink, and a
// battle cut short before then goes on without the mystery man: the potion would be gone, and the
// hit points with it.
void BattleMysteryManWindow::DrinkPotion(UsePotionType type) {
    // Nothing here checks the stock, so callers must know that a potion is there: the stock page
    // opens with at least one, and a purchase has just added some. The save comes last so that it
    // holds both the smaller stock and the healed hero.
    GameManager::inst()->ChangeRestoreHpPotionCount(-1);
    RestoreAllHpHandle(type);
    _used = true;
    SaveBattleProgress();
}

void BattleMysteryManWindow::OnAcceptBtnClick() {
    // A skipped video heals and closes in this very call; otherwise both wait for the callback
    // below. Neither path touches the potion stock.
    if (_video.IsSkipped()) {
        _video.CountIfSkipped();
        RestoreAllHpHandle(UsePotionType::AD);
        return Close();
    }
    _video.WatchOnTap({this, [this] {
                           RestoreAllHpHandle(UsePotionType::AD);
                           Close();
                       }});
}

void BattleMysteryManWindow::OnUsePotionBtnClick() {
    DrinkPotion(UsePotionType::LEFT);
    // The window stays open for CLOSE_DELAY, and a second tap in that time would drink another
    // potion.
    skin()->btnUsePotion->SetEnabled(false);
    skin()->frmHasPotion->tCountChange->Play({this, [this] { RefreshHasRestoreHpPotionCount(); }});
    CloseAfter(CLOSE_DELAY);
}

// The store announces a delivered purchase.
void BattleMysteryManWindow::OnBuyPotionBtnClick(const GoodsData& goods) {
    IAPCenter::inst()->BuyGoods(goods);
}

void BattleMysteryManWindow::OnProcessPurchase(const std::string& productId) {
    // Purchases of any other product are ignored.
    if (_goodsData1 && productId == _goodsData1->currencyId()) return BuyPotionSuccessHandle(1);
    if (_goodsData2 && productId == _goodsData2->currencyId()) return BuyPotionSuccessHandle(2);
}

// The store has already added the potions to the stock. The first purchase drinks one of them.
void BattleMysteryManWindow::BuyPotionSuccessHandle(int which) {
    const bool first = which == 1;
    (first ? _boughtPotion1 : _boughtPotion2) = true;
    // This must be read before DrinkPotion sets _used, because the heap's remaining count below
    // depends on it.
    const bool drinks = !_used;
    if (drinks) DrinkPotion(first ? UsePotionType::GOODS_1 : UsePotionType::GOODS_2);
    const GoodsData& goods = first ? *_goodsData1 : *_goodsData2;
    const Ref<UIRestoreHpPotionGrid> grid = first ? skin()->frmBuyPotion1 : skin()->frmBuyPotion2;
    const Ref<TextField> count = first ? skin()->txtPotion1Count : skin()->txtPotion2Count;
    (first ? skin()->btnBuyPotion1 : skin()->btnBuyPotion2)->SetEnabled(false);
    // What is left of the heap is what was not drunk.
    const int left = goods.itemCount - (drinks ? 1 : 0);
    // A first purchase of 5 potions leaves 4 and a second one of 5 leaves all 5. A first purchase
    // of a single potion leaves 0, which blanks the label. The callback outlives this call, so it
    // captures its values by copy.
    grid->tCountChange->Play(
        {this, [grid, count, left] {
             grid->txtCount->SetText(GameTool::CountText(left));
             count->SetText(left == 0 ? "" : GameText::LEFT_RESTORE_HP_POTION_COUNT(left));
         }});
    // After one purchase the window stays open so that the other goods can still be bought. Only
    // when both are sold does it turn to the stock page, with drinking disabled, and close by
    // itself.
    if (!(_boughtPotion1 && _boughtPotion2)) return;
    skin()->ctrlUse->SetSelectedIndex(STOCK);
    skin()->tShow->Play();
    skin()->btnUsePotion->SetEnabled(false);
    RefreshHasRestoreHpPotionCount();
    CloseAfter(CLOSE_DELAY);
}

// Leaving the potion offer without buying goes back to the video, once.
void BattleMysteryManWindow::OnCloseBtnClick() {
    // Only an offer page with nothing bought is held back. Turning to another page below means
    // that the next press on close gets past this test.
    if (skin()->ctrlUse->selectedIndex() != OFFER || _boughtPotion1 || _boughtPotion2)
        return Close();
    Saved<int>(PrefsKey::JUMP_MYSTERY_MAN_BUY_RESTORE_HP_POTION) += 1;
    skin()->ctrlUse->SetSelectedIndex(_video.IsSkipped() ? FREE : VIDEO_WITH_MEMBERSHIP_OFFER);
    skin()->tShow->Play();
}

void BattleMysteryManWindow::OnSupremeMemberSubscriptionUpdate() {
    skin()->ctrlUse->SetSelectedIndex(_video.IsSkipped() ? FREE : VIDEO_WITH_MEMBERSHIP_OFFER);
}

BattleMysteryManWindow::Page BattleMysteryManWindow::VideoPage() const {
    // With the subscription closed the plain video page is used even if the video is skipped;
    // OnAcceptBtnClick makes its own check for that.
    if (!GameTool::IsRemoveAdSubscribeOpen()) return VIDEO;
    return _video.IsSkipped() ? FREE : VIDEO_WITH_MEMBERSHIP_OFFER;
}

void BattleMysteryManWindow::CloseAfter(float seconds) {
    // This calls Close directly rather than OnCloseBtnClick, so a timed close cannot be turned
    // back to the video page.
    TimeManager::Add(seconds, {this, [this] { Close(); }}, false);
}

}  // namespace tarnwick
