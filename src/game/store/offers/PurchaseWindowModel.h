#pragma once

#include "game/core/ModelBase.h"
#include "game/equipment/EquipPart.h"
#include "game/items/DropInfo.h"
#include "game/store/offers/PurchaseWindowDefine.h"
#include "game/store/offers/PurchaseWindowInfo.h"

namespace tarnwick {

struct GoodsData;

// Remembers when each offer was made, and judges whether it may pop up now. It opens no window.
class PurchaseWindowModel : public ModelBase, public Global<PurchaseWindowModel> {
public:
    void LoadPurchaseWindowInfo();
    void SavePurchaseWindowInfo() const;
    // Whoever changes the record also saves it.
    PurchaseWindowInfo& purchaseWindowInfo() { return _purchaseWindowInfo; }

    // --- Whether an offer may pop up now (PurchaseWindowModelRules.cpp) ---

    bool CanShowMatchTokenPurchaseWindow() const;
    bool CanShowSectionGiftPurchaseWindow() const;
    bool CanShowThemeGiftPurchaseWindow(int index) const;
    bool CanShowPurchaseGoldWindow() const;
    bool CanShowPurchaseEquipWindow() const;
    bool CanShowPurchaseMaterialWindow() const;
    bool CanShowPurchaseHeroUpgradeWindow() const;
    bool CanShowPurchaseHeroAwakeWindow() const;
    bool CanShowPurchasePetUpWindow() const;
    bool CanShowLoginAutoOpenMemberSubscriptionWindow() const;
    bool CanShowPassSectionAutoOpenMemberSubscriptionWindow() const;
    bool CanShowSecondDayGiftWindow() const;
    bool CanShowHeroGiftAutoPopupWindow(const GoodsData& goods) const;
    bool CanShowPetGiftAutoPopupWindow(const GoodsData& goods) const;
    bool CanShowEquipChestGoldenAutoPopupWindow() const;
    bool CanShowEquipGiftAutoPopupWindow(const GoodsData& goods, bool isLoginPopup) const;
    bool CanShowImproveAbilityWayAutoPopupWindow() const;

    // The section from which a hero's pack is on offer: one of the packs is held back.
    static int GetHeroGiftUnlockSection(const GoodsData& goods);
    // The pet that a pack holds, if any.
    static std::optional<int> GetPetGiftPetId(const GoodsData& goods);
    // The contents saved for an equipment pack, when they make one: items of the catalogue, each
    // counted at least once, and a first piece of equipment, the one shown, that the equipment
    // table holds. Nothing when they are absent; contents that make no pack are set aside, so that
    // the pack is rolled anew.
    static std::optional<DropList> LoadEquipGiftContents(const GoodsData& goods);
    // The index of the last theme gift that is open, or -1.
    int GetShowThemeGiftId() const;

    // --- The icons that offers leave on the home page ---

    bool CanShowPurchaseGoldIcon() const;
    bool CanShowPurchaseEquipIcon() const;
    bool CanShowPurchaseMaterialIcon() const;
    bool CanShowPurchaseHeroUpgradeIcon() const;
    bool CanShowPurchaseHeroAwakeIcon() const;
    bool CanShowPurchasePetUpIcon() const;
    std::string GetEquipIconDisplayItemId() const;

    // --- Stamps, which start a cool-down just before the window opens ---

    void UpdateMatchTokenPurchaseOpenTime();
    void UpdateThemeGiftPurchaseInfo(int index);
    void UpdateSectionGiftPurchaseOpenTime();
    void UpdatePurchaseGoldCoolTime();
    void UpdatePurchaseEquipOpenTime();
    void UpdatePurchaseMaterialOpenTime();
    void UpdatePurchaseHeroUpgradeOpenTime(const std::string& heroId);
    void UpdatePurchaseHeroAwakeOpenTime(const std::string& heroId);
    void UpdatePurchasePetUpOpenTime(int petId);
    void UpdateSupremeMemberSubscriptionOpenTime();
    void UpdateSecondDayGiftWindowOpenTime();
    void InitPurchaseMaterialId(EquipPart part);

    // The time from which an offer's cool-down runs.
    using Stamp = uint32_t PurchaseWindowInfo::*;
    // When the offer's window has closed: its cool-down runs again from then, so that one left
    // open past it is not back the next time it is asked for. Its icon keeps its opening's time.
    void RestartCoolDown(Stamp openTime);

    void ClearSectionGiftData();
    void ClearMaterialData();
    void ClearEquipIconEndTime();
    void ClearGoldIconEndTime();
    void ClearMaterialIconEndTime();
    void ClearHeroUpgradeIconEndTime();
    void ClearHeroAwakeIconEndTime();
    void ClearPetUpIconEndTime();

    // Since the main screen opened. Such a player is not also told how to grow stronger.
    bool boughtSectionGiftOrThemeGift = false;
    // Until the main screen has run its first pop-ups.
    bool isFirstLogin = true;
    // For analytics: the offer was opened from its icon; a pack was bought in its offer window.
    bool bReopen = false;
    bool isPurchaseWindow = false;

private:
    void StampNow(Stamp openTime);
    void StampWithIcon(Stamp openTime, Stamp iconEndTime);
    void Clear(Stamp time);

    PurchaseWindowInfo _purchaseWindowInfo;
};

}  // namespace tarnwick
