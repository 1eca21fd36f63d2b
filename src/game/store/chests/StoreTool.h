#pragma once

#include "engine/core/List.h"
#include "game/store/chests/StoreChestType.h"
#include "game/store/goods/GoodsData.h"

namespace tarnwick {

class Graph;
struct ThemeGiftData;

// Opens the store's chests. An open is true when it was carried out, or its video has begun; when
// it is false nothing was spent. On a lack of diamonds, `inStoreWindow` scrolls the store page to
// the diamond packs; elsewhere they pop up.
class StoreTool {
public:
    // `isDiscount` is for opening again from the result of an open that cost diamonds.
    // A blue chest takes a key before its free open, a purple chest the other way round.
    static bool TryOpenEquipChestBlue(bool isDiscount, bool inStoreWindow);
    static bool TryOpenEquipChestPurple(bool isDiscount, bool inStoreWindow);
    static bool TryOpenEquipChestPurpleGolden(bool inStoreWindow);
    // With all the keys that the player holds.
    static void OnceOpenEquipChestBlue();
    static void OnceOpenEquipChestPurple();

    // `ignoreOnce` passes over the drops that a player's first opens are given.
    static int GetChestBlueCurrDropId(bool ignoreOnce);
    static int GetChestPurpleCurrDrop(bool isGuaranteed, bool ignoreOnce);
    static int GetChestPurpleGoldenCurrDropId(bool isGuaranteed, bool ignoreOnce);

    static bool DebrisChestUnlocked();
    static bool TryOpenEquipUpgradeDebrisChest(bool inStoreWindow, bool multiOpen);
    static bool TryOpenHeroDebrisChest(bool inStoreWindow, bool multiOpen);
    static int GetCurrEquipUpgradeDebrisChestDropId();

    // The caller offers only gifts that are on sale.
    static bool TryOpenThemeGift(const ThemeGiftData& themeGiftData, bool isPurchaseWindow,
                                 bool inStoreWindow);

    // Whether the gift pack of a section is still for sale. Each is sold once.
    static bool IsCanBuySectionGoods(int sectionId);
    // The positions in their group of the packs to show; with `bCheckExist` only the first.
    static List<int> GetCanBuyGoodsIndexList(GoodsGroup goodsGroup, bool bCheckExist);

    static void ShowBtnStarsEffect(Graph& holder);
    // The value badge of a discount: 0.8 off is "5X"; none is "0X".
    static std::string ValueBadge(float discount);
};

}  // namespace tarnwick
