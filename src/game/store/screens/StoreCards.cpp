/*
 * Answers the store cards' questions about price, purchase count and purchase by passing them to
 * the purchase centre, and builds an effect or a chapter pack's title itself. No state is kept
 * here, so each call asks anew.
 */
#include "game/store/screens/StoreCards.h"

#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/AssetManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/store/IAPCenter.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/UiEffect.h"
#include "widgets/Graph.h"

namespace tarnwick::StoreCards {

void ShowEffect(Graph& holder, const char* path, float scale) {
    // A filled holder returns before the template is loaded, so refreshing a card neither loads
    // nor stacks a second effect.
    if (holder.object()) return;
    ShowInHolder(Ref<Graph>(&holder), AssetManager::Load<Template>(path), scale);
}

std::string IapPrice(const GoodsData& goods) {
    return IAPCenter::inst()->GetIapPrice(goods.goodsId);
}

std::string IapInvalidPrice(const GoodsData& goods) {
    return IAPCenter::inst()->GetIapInvalidPrice(goods.goodsId);
}

int BuyGoodsCount(const GoodsData& goods) {
    return IAPCenter::inst()->GetBuyGoodsCount(goods.goodsId);
}

std::string ChapterPackName(const GoodsData& goods) {
    const SectionData* section = GameManager::inst()->GetSectionData(goods.unlockSection);
    if (!section) return {};
    // The number shown is the section's logic sequence number, not `unlockSection`, which only
    // finds the section.
    const int chapter = section->logicSequenceNumber();
    return section->sectionGroup == SectionGroup::HERO_MODE
               ? GameText::SECTION_GIFT_TITLE3(chapter)
               : GameText::SECTION_GIFT_TITLE2(chapter);
}

void BuyGoods(const GoodsData& goods) { IAPCenter::inst()->BuyGoods(goods); }

}  // namespace tarnwick::StoreCards
