#pragma once

#include <string>

namespace tarnwick {

struct GoodsData;
class Graph;

// What the store's cards share: the purchase centre's price texts and purchase, how often a goods
// was bought, and the effects that they glow with.
namespace StoreCards {

// Unless the holder shows one already; `scale` stage units to one of the effect's.
void ShowEffect(Graph& holder, const char* path, float scale);

std::string IapPrice(const GoodsData& goods);
std::string IapInvalidPrice(const GoodsData& goods);
int BuyGoodsCount(const GoodsData& goods);
// A chapter's pack by its chapter's number, "Chapter 3 Adventure Pack", or that of a heroic
// chapter; empty for a pack of no chapter.
std::string ChapterPackName(const GoodsData& goods);
void BuyGoods(const GoodsData& goods);

}  // namespace StoreCards
}  // namespace tarnwick
