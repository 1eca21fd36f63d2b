/*
 * Lists the purchase offers as samples. Some are picked by an id, some by a flag or a number, and
 * the last three by the hero or pet they are for, which is looked up in the models.
 */
#include "game/heroes/HeroModel.h"
#include "game/liveops/screens/MatchTokenWindows.h"
#include "game/pets/PetModel.h"
#include "game/store/offers/screens/PurchaseGiftWindows.h"
#include "game/store/offers/screens/PurchaseHeroGiftWindow.h"
#include "game/store/offers/screens/PurchaseTierWindows.h"
#include "game/store/offers/screens/StoreOfferWindows.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

SAMPLE_WINDOW(PurchaseHeroGiftWindow, "4305");
SAMPLE_WINDOW(PurchaseWindowEquipGiftWindow, "4651");
SAMPLE_WINDOW(PurchaseWindowPetGiftWindow, "4601");
SAMPLE_WINDOW(PurchaseWindowGoldWindow, false);
SAMPLE_WINDOW(PurchaseThemeGiftWindow, 0);
SAMPLE_WINDOW(BuyMatchTokenWindow, OpenBuyMatchTokenType::MATCH_TOKEN_WINDOW);
SAMPLE_WINDOW(PurchaseWindowMaterialWindow, false);
SAMPLE_WINDOW(PurchaseWindowEquipWindow, false);
SAMPLE_WINDOW(PurchaseWindowHeroUpgradeWindow, HeroModel::inst()->GetHeroInfo("1003"));
SAMPLE_WINDOW(PurchaseWindowHeroAwakeWindow, HeroModel::inst()->GetHeroInfo("1003"));
// Pets are keyed by whole numbers, while the heroes above are looked up by strings.
SAMPLE_WINDOW(PurchaseWindowPetUpWindow, PetModel::inst()->dicPetInfo.At(2001));

}  // namespace tarnwick
