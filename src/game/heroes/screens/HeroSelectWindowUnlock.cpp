/*
 * Decides how the viewed hero can be unlocked, draws the two unlock buttons to match, and carries
 * out a press on either of them. GetHeroUnlockType answers for both RefreshUnlockButton and
 * TryMeetUnlockCondition, so the way shown on the button is also the way that is paid. Both click
 * handlers keep one order: check, pay, unlock through HeroModel, then open NewHeroWindow. A hero
 * marked freeUnlock skips the price in both places.
 */
#include "engine/core/Format.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// The furthest normal section reached; 0 before the first.
int CurrentSectionNumber() {
    const SectionData* section = GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE);
    return section ? section->section : 0;
}

}  // namespace

// A hero that goes on sale after a section is sold like any other once that is passed.
HeroUnlockType HeroSelectWindow::GetHeroUnlockType(const HeroData& hero) {
    // The section must be beyond unlockCondition2, not equal to it. With unlockCondition2 at 10, a
    // player whose furthest section is 10 still gets the section type, and at 11 the hero turns
    // into an IN_APP_PURCHASE.
    if (hero.heroUnlockType == HeroUnlockType::PASS_SECTION_OPEN_APP_PURCHASE &&
        CurrentSectionNumber() > hero.unlockCondition2) {
        return HeroUnlockType::IN_APP_PURCHASE;
    }
    return hero.heroUnlockType;
}

// unlockCondition means something different for each type: a section number, a price in coins or
// diamonds, or the key of a goods row. It must be read together with the type.
void HeroSelectWindow::RefreshUnlockButton() {
    const HeroData& hero = viewedData();
    UIHeroBtnUnlock& button = *page().btnUnlockHero;
    const HeroUnlockType type = GetHeroUnlockType(hero);
    page().ctrlOnlyDebrisUnlock->SetSelectedIndex(type == HeroUnlockType::ONLY_DEBRIS ? 1 : 0);
    const auto showPage = [&button](const char* pageName, const std::string& text) {
        button.ctrlUnlockType->SetSelectedPage(pageName);
        // Clears the mark that a coin or diamond hero viewed earlier may have left on the same
        // button.
        button.ctrlOutOfMoney->SetSelectedIndex(0);
        button.txtUnlock2->SetText(text);
    };
    // Tested ahead of the type, as in TryMeetUnlockCondition, so a free hero never shows a price
    // that a press would not take.
    if (viewedInfo().freeUnlock) return showPage("free", "");
    using enum HeroUnlockType;
    switch (type) {
        case PASS_SECTION:
            return showPage("pass_section", GameText::PASS_SECTION_UNLOCK(hero.unlockCondition));
        case COIN:
        case DIAMOND: {
            button.ctrlUnlockType->SetSelectedPage(type == COIN ? "coin" : "diamond");
            button.txtUnlock->SetText(std::to_string(hero.unlockCondition));
            const int owned =
                type == COIN ? GameManager::inst()->GetCoin() : GameManager::inst()->GetDiamond();
            // Having exactly the price is enough: at a price of 500, owning 500 gives 0 and owning
            // 499 gives 1. The button is not disabled here, because a press while short opens the
            // store popup.
            button.ctrlOutOfMoney->SetSelectedIndex(owned < hero.unlockCondition ? 1 : 0);
            return;
        }
        case IN_APP_PURCHASE: {
            const GoodsData& goods =
                StoreModel::inst()->dicGoodsData.At(std::to_string(hero.unlockCondition));
            return showPage("in_app_purchase", IAPCenter::inst()->GetIapPrice(goods.goodsId));
        }
        case SUPER_ROLL: return showPage("pass_section", GameText::SUPER_ROLL_UNLOCK());
        // Reached only until the section is passed; after that GetHeroUnlockType reports
        // IN_APP_PURCHASE and the store price shows instead.
        case PASS_SECTION_OPEN_APP_PURCHASE:
            return showPage("pass_section",
                            GameText::PASS_SECTION_OPEN_APP_PURCHASE(hero.unlockCondition2));
        case SECOND_DAY_GIFT: return showPage("second_gift", GameText::SECOND_GIFT_UNLOCK());
        case ONLY_DEBRIS:
        case DEFALULT: return;
    }
}

// The count shows also when it is enough, so that no other hero's count stays on the button.
void HeroSelectWindow::RefreshDebrisButton() {
    const HeroData& hero = viewedData();
    UIHeroDebrisUnlockBtn& button = *page().btnDebrisUnlockHero;
    const int owned = ItemModel::inst()->GetItemCount(hero.debrisItemId);
    button.SetEnabled(owned >= hero.unlockNeedDebrisCount);
    button.imgDebrisIcon->SetUrl(ItemModel::inst()->GetItemIcon(hero.debrisItemId));
    button.txtDebrisCount->SetText(Format("{0}/{1}", owned, hero.unlockNeedDebrisCount));
}

void HeroSelectWindow::OnUnlockBtnClick() {
    // The unlocked test must come first, because TryMeetUnlockCondition spends the money as it
    // checks; the other way round, a hero already owned would be paid for again.
    if (viewedInfo().unlocked || !TryMeetUnlockCondition()) return;
    // The price came from viewedData() while the unlock goes by _selectedHeroId, so both must
    // stand for the same hero.
    HeroModel::inst()->UnlockNewHero(_selectedHeroId);
    PresentViewedHero();
}

// Pays what the hero's way of unlocking asks. False when the hero is not to be unlocked now,
// also while a purchase of real money goes on, whose end unlocks it elsewhere.
bool HeroSelectWindow::TryMeetUnlockCondition() {
    const HeroData& hero = viewedData();
    if (viewedInfo().freeUnlock) return true;
    GameManager& game = *GameManager::inst();
    const int price = hero.unlockCondition;
    using enum HeroUnlockType;
    switch (GetHeroUnlockType(hero)) {
        case PASS_SECTION: return CurrentSectionNumber() > hero.unlockCondition;
        case COIN:
            // The balance is checked before it is changed, so a refused press costs nothing and
            // sends no analytics event.
            if (game.GetCoin() < price) {
                GameTool::CoinNotEnoughPopupStoreWindow();
                return false;
            }
            game.ChangeCoin(-price);
            AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_GOLD, price,
                                                USE_GOLD_USAGE::USE_GOLD_USAGE_COIN_BUY_HERO);
            return true;
        case DIAMOND:
            if (game.GetDiamond() < price) {
                GameTool::DiamondNotEnoughPopupStoreWindow(0);
                return false;
            }
            game.ChangeDiamond(-price);
            AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                                USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_BUY_HERO);
            return true;
        case IN_APP_PURCHASE:
            IAPCenter::inst()->BuyGoods(StoreModel::inst()->dicGoodsData.At(std::to_string(price)));
            return false;
        // Shard, gift and super roll heroes, and those still waiting for their section to go on
        // sale, cannot be had through this button.
        default: return false;
    }
}

void HeroSelectWindow::OnDebrisUnlockBtnClick() {
    const HeroData& hero = viewedData();
    // The button is enabled only with enough shards; a press that slips through spends nothing.
    if (viewedInfo().unlocked ||
        ItemModel::inst()->GetItemCount(hero.debrisItemId) < hero.unlockNeedDebrisCount) {
        return;
    }
    ItemModel::inst()->UseItem(hero.debrisItemId, hero.unlockNeedDebrisCount);
    AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_HERO_SUMMON,
                                            hero.debrisItemId, hero.unlockNeedDebrisCount);
    HeroModel::inst()->UnlockNewHero(_selectedHeroId);
    // The guide step is completed on the shard path; OnUnlockBtnClick leaves it as it is.
    GuideTool::CompleteIfCurrent(GuideKey::UNLOCK_NEW_HERO);
    PresentViewedHero();
}

void HeroSelectWindow::PresentViewedHero() {
    WindowManager::Open<NewHeroWindow>(_selectedHeroId, false);
}

}  // namespace tarnwick
