#pragma once

#include "game/equipment/EquipPart.h"

namespace tarnwick {

struct HeroInfo;
struct PetInfo;

// Pops up the offers that are due, one at a time. Each Show… asks the offer's rule and, if it
// holds, queues the offer; a caller that gets true shows no fallback of its own.
class PurchaseWindowTool {
public:
    static void ResetPopupWindowData();
    static void ShowNextPopupWindow();
    static void OnPopupWindowClose();

    // All that is due on arriving at the home page: from another scene, or from another page.
    static void ShowMainPagePurchaseAutoPopupWindow(bool isOtherPageChange);

    static bool ShowPurchaseMatchTokenAutoPopupWindow();
    static bool ShowPurchaseSectionGiftAutoPopupWindow();
    static bool ShowPurchaseGoldAutoPopupWindow();
    static bool ShowPurchaseEquipAutoPopupWindow();
    static bool ShowPurchaseMaterialAutoPopupWindow(EquipPart part);
    static bool ShowPurchaseHeroUpgradeAutoPopupWindow(const HeroInfo& hero);
    static bool ShowPurchaseHeroAwakeAutoPopupWindow(const HeroInfo& hero);
    static bool ShowPurchasePetUpAutoPopupWindow(const PetInfo& pet);
    static bool ShowThemeGiftPurchaseAutoPopupWindow();
    static void ShowHeroGiftAutoPopupWindow();
    static void ShowPetGiftAutoPopupWindow();
    static void ShowEquipGiftAutoPopupWindow(bool isLoginPopup);
    static void ShowTimeRewardAutoPopupWindow();
    static bool ShowMemberSubscriptionLoginAutoPopupWindow();
    static bool ShowRemoveAdPurchasePassSectionAutoPopupWindow();
    static bool ShowPurchaseEquipChestGoldenPopupWindow(bool isOtherPageChange);
    static bool ShowImproveAbilityWayAutoPopupWindow(bool isOtherPageChange);
    static bool ShowSecondDayGiftAutoPopupWindow();
    // The reward of a summit season that has ended, after the offers of the login.
    static bool ShowExpedition2SeasonRewardAutoPopupWindow();

    // Works out which piece each equipment pack shows.
    static void InitEquipGiftEquipItemIdList();
};

}  // namespace tarnwick
