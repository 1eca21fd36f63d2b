/*
 * Shows the sheets on which the player answers the local services: a purchase, an advert and the
 * choice of a profile. Each method raises a sheet on the stage's top layer, fills it in and
 * returns at once; the answer comes later through the callback, when a button is clicked or the
 * advert's time runs out. The handlers hold the sheet's `Ref`, and once it tests false a further
 * answer is ignored.
 */
#include "app/ServiceSheets.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/StoreCards.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

template <class Sheet>
Ref<Sheet> Raise() {
    const Ref<Sheet> sheet = Sheet::CreateInstance();
    Stage::inst()->topLayer()->AddChild(sheet);
    return sheet;
}

// Takes the sheet away and answers, once.
template <class Sheet, class... Args>
auto Answering(const Ref<Sheet>& sheet, Callback<Args...> answer) {
    // The test of `sheet` is what makes the answer single, since the confirm and cancel handlers
    // share this function. The sheet goes before the callback runs, so a callback that raises
    // another sheet does not find this one still up.
    return [sheet, answer](Args... arguments) {
        if (!sheet) return;
        sheet->Dispose();
        answer(arguments...);
    };
}

const GoodsData* GoodsSoldAs(const std::string& productId) {
    // Gives null when there is no store yet or nothing in it sells under this id, so callers must
    // be ready for an unknown product. Goods that cost no money are passed over, and the first
    // match wins.
    if (!StoreModel::inst()) return nullptr;
    for (const auto& [goodsId, goods] : StoreModel::inst()->dicGoodsData) {
        if (goods.costsMoney() && goods.currencyId() == productId) return &goods;
    }
    return nullptr;
}

// The page of `ctrlPlan` for goods that are no item of the bag.
int PlanOf(GoodsGroup group) {
    // Several groups may share a page while `NameOf` still tells them apart: both diamond groups
    // give page 1 but have different names. Page 0 stands for a group without a page of its own.
    switch (group) {
        case GoodsGroup::DIAMOND_MEMBER:
        case GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION: return 1;
        case GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION: return 2;
        case GoodsGroup::MATCH_TOKEN:
        case GoodsGroup::MATCH_TOKEN_2: return 3;
        case GoodsGroup::BOUNTY_TOKEN: return 4;
        case GoodsGroup::EQUIP_CHEST_GOLEND: return 5;
        default: return 0;
    }
}

// A product has one name, that of the window that sells it, which is its item's unless the goods
// are a plan, a chest of a currency or a chapter's pack, which the pack's window names by its
// chapter.
std::string NameOf(const GoodsData& goods) {
    switch (goods.goodsGroup) {
        case GoodsGroup::SECTION_GIFT:
        case GoodsGroup::HERO_SECTION_GIFT:
            // A pack without a chapter name falls through to its item's name.
            if (std::string name = StoreCards::ChapterPackName(goods); !name.empty()) return name;
            break;
        case GoodsGroup::DIAMOND_MEMBER: return GameText::_("Diamond Club");
        case GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION: return GameText::_("Diamond Member");
        case GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION: return GameText::_("Supreme Member");
        case GoodsGroup::MATCH_TOKEN:
        case GoodsGroup::MATCH_TOKEN_2: return GameText::_("Wild Pass");
        case GoodsGroup::BOUNTY_TOKEN: return GameText::_("Bounty");
        case GoodsGroup::EQUIP_CHEST_GOLEND: return GameText::_("Legend Chest");
        case GoodsGroup::PURCHASE_WINDOW_GOLD: return GameText::_("Coin Chest");
        default: break;
    }
    return ItemModel::inst()->GetItemName(goods.itemId);
}

}  // namespace

void ServiceSheets::ConfirmPurchase(const PurchaseOffer& offer, Callback<bool> confirmed) {
    const Ref<UIPurchaseSheet> sheet = Raise<UIPurchaseSheet>();
    const GoodsData* goods = GoodsSoldAs(offer.productId);
    if (goods) sheet->txtName->SetText(NameOf(*goods));
    // There are three cases: goods without an item show a plan's page, goods with one show the
    // item and its count, and a product that the store does not know hides the item frame and
    // shows its bare id as the name.
    if (goods && goods->itemId.empty()) {
        sheet->ctrlPlan->SetSelectedIndex(PlanOf(goods->goodsGroup));
    } else if (goods) {
        sheet->frmItem->SetItem(goods->itemId, goods->itemCount);
    } else {
        sheet->frmItem->SetVisible(false);
        sheet->txtName->SetText(offer.productId);
    }
    sheet->txtPrice->SetText(offer.priceText);
    // A period makes the offer a subscription. With 30 days and a trial of 3, page 1 is selected
    // and the trial line shows; with 0 and 0, page 0 is selected and the trial line is hidden.
    sheet->ctrlKind->SetSelectedIndex(offer.periodDays > 0 ? 1 : 0);
    sheet->txtRenews->SetVar("Days", offer.periodDays);
    sheet->txtTrial->SetVar("Days", offer.trialDays);
    sheet->txtTrial->SetVisible(offer.trialDays > 0);
    const auto answer = Answering(sheet, confirmed);
    sheet->btnConfirm->onClick.Add(sheet, [answer] { answer(true); });
    sheet->btnCancel->onClick.Add(sheet, [answer] { answer(false); });
}

void ServiceSheets::ShowAd(float seconds, Callback<bool> watched) {
    const Ref<UIAdCard> card = Raise<UIAdCard>();
    const auto answer = Answering(card, watched);
    // Shared, because the update handler counts down the same number that `show` reads through its
    // own copy of the pointer.
    const auto left = std::make_shared<float>(seconds);
    const auto show = [card, left, seconds] {
        // A length of 0 would divide by zero, so the fill is then 0, and the first update answers.
        card->imgCountdown->SetFillAmount(seconds > 0 ? *left / seconds : 0);
        // Rounded up, so that 0 appears only when the time is over: with 4.2 of 5 seconds left the
        // text is 5. The last update may overshoot below 0, which the text must not show.
        card->txtSeconds->SetText(ToText(static_cast<int>(std::ceil(std::max(*left, 0.f)))));
    };
    show();
    // Real time, as the game's time stands still while an ad plays.
    Stage::inst()->onUpdate.Add(card, [left, show, answer] {
        *left -= Time::UnscaledDelta();
        show();
        if (*left <= 0) answer(true);
    });
    card->btnSkip->onClick.Add(card, [answer] { answer(false); });
}

void ServiceSheets::ChooseProfile(const List<std::string>& names,
                                  Callback<const std::optional<std::string>&> chosen) {
    const Ref<UIProfileSheet> sheet = Raise<UIProfileSheet>();
    // Takes the name by value, so that it remains valid after `Dispose` even if the handler
    // holding the list goes with the sheet.
    const auto answer = [sheet, chosen](std::optional<std::string> name) {
        if (!sheet) return;
        sheet->Dispose();
        chosen(name);
    };
    sheet->lstProfile->SetItemRenderer<Button>(
        sheet, [names](int index, Button& row) { row.SetText(names[index]); });
    sheet->lstProfile->SetItemCount(names.Count());
    sheet->lstProfile->SetVisible(!names.empty());
    sheet->txtNone->SetVisible(names.empty());
    sheet->lstProfile->onClickItem.Add(sheet, [names, answer](int index) { answer(names[index]); });
    sheet->btnNew->onClick.Add(sheet, [sheet, answer] {
        const std::string name(Text::Trim(sheet->inputName->text()));
        // A name of nothing but spaces is empty once trimmed; the sheet then stays open for
        // another try.
        if (name.empty()) return sheet->inputName->PlayEffect("shake");
        answer(name);
    });
    // No name at all tells the caller that the player backed out.
    sheet->btnCancel->onClick.Add(sheet, [answer] { answer(std::nullopt); });
}

}  // namespace tarnwick
