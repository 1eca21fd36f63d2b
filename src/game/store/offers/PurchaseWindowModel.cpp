/*
 * Keeps the saved record of the offers: when each was last made, until when its icon stays up, and
 * which items the open ones concern. Nearly every change ends in StampNow or Clear, which take a
 * pointer to the time field and then save the whole record, so other fields set just before go out
 * in the same save. A time of 0 means that a cool-down is not running or an icon is not up, and
 * clearing writes that value.
 */
#include "game/store/offers/PurchaseWindowModel.h"

#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"

namespace tarnwick {
namespace {

using Info = PurchaseWindowInfo;

// Strictly ahead, so an icon is gone in the very second its end time names, and an end time of 0
// never counts as ahead.
bool IsAhead(uint32_t time) { return TimeTool::GetUtcSecond() < time; }

}  // namespace

void PurchaseWindowInfo::InitData() {
    themeGiftShowIndex = sectionGiftSectionId = 0;
    matchTokenLastOpenTime = sectionGiftLastOpenTime = memberSubscriptionLastOpenTime = 0;
    purchaseGoldLastOpenTime = purchaseEquipLastOpenTime = purchaseMaterialLastOpenTime = 0;
    purchaseHeroUpgradeLastOpenTime = purchaseHeroAwakeLastOpenTime = purchasePetUpLastOpenTime = 0;
    goldIconEndTime = equipIconEndTime = materialIconEndTime = 0;
    equipList.clear();
    materialList.clear();
}

void PurchaseWindowModel::LoadPurchaseWindowInfo() {
    _purchaseWindowInfo = LoadSavedOrNew<Info>(PrefsKey::PURCHASE_WINDOW_INFO);
}

void PurchaseWindowModel::SavePurchaseWindowInfo() const {
    SaveJson(PrefsKey::PURCHASE_WINDOW_INFO, _purchaseWindowInfo);
}

bool PurchaseWindowModel::CanShowPurchaseGoldIcon() const {
    return IsAhead(_purchaseWindowInfo.goldIconEndTime);
}
bool PurchaseWindowModel::CanShowPurchaseEquipIcon() const {
    return IsAhead(_purchaseWindowInfo.equipIconEndTime);
}
bool PurchaseWindowModel::CanShowPurchaseMaterialIcon() const {
    return IsAhead(_purchaseWindowInfo.materialIconEndTime);
}
bool PurchaseWindowModel::CanShowPurchaseHeroUpgradeIcon() const {
    return IsAhead(_purchaseWindowInfo.heroUpgradeIconEndTime);
}
bool PurchaseWindowModel::CanShowPurchaseHeroAwakeIcon() const {
    return IsAhead(_purchaseWindowInfo.heroAwakeIconEndTime);
}
bool PurchaseWindowModel::CanShowPurchasePetUpIcon() const {
    return IsAhead(_purchaseWindowInfo.petUpIconEndTime);
}

// An empty id when no item has been listed; otherwise the first item stands for the whole offer.
std::string PurchaseWindowModel::GetEquipIconDisplayItemId() const {
    return _purchaseWindowInfo.equipList.empty() ? "" : _purchaseWindowInfo.equipList.front();
}

// Saves the whole record, not just the stamped field. The Update methods rely on this: they change
// a hero id, a pet id or a list first and leave the saving to the stamp.
void PurchaseWindowModel::StampNow(Stamp openTime) {
    _purchaseWindowInfo.*openTime = TimeTool::GetUtcSecond();
    SavePurchaseWindowInfo();
}

void PurchaseWindowModel::StampWithIcon(Stamp openTime, Stamp iconEndTime) {
    // Set before StampNow, whose save then carries both times. An offer made at 10000 shows its
    // icon until 11800.
    _purchaseWindowInfo.*iconEndTime =
        TimeTool::GetUtcSecond() + PurchaseWindowDefine::MAIN_PAGE_SHOW_ICON_TIME;
    StampNow(openTime);
}

// Moves the opening time alone; going through StampWithIcon here would give the icon another half
// hour at each close.
void PurchaseWindowModel::RestartCoolDown(Stamp openTime) { StampNow(openTime); }

void PurchaseWindowModel::Clear(Stamp time) {
    _purchaseWindowInfo.*time = 0;
    SavePurchaseWindowInfo();
}

void PurchaseWindowModel::UpdateMatchTokenPurchaseOpenTime() {
    StampNow(&Info::matchTokenLastOpenTime);
}
void PurchaseWindowModel::UpdateSectionGiftPurchaseOpenTime() {
    StampNow(&Info::sectionGiftLastOpenTime);
}
void PurchaseWindowModel::UpdateSupremeMemberSubscriptionOpenTime() {
    StampNow(&Info::memberSubscriptionLastOpenTime);
}
void PurchaseWindowModel::UpdateSecondDayGiftWindowOpenTime() {
    StampNow(&Info::secondDayGiftLastOpenTime);
}

void PurchaseWindowModel::UpdateThemeGiftPurchaseInfo(int index) {
    // Rules out this gift and every one before it: after gift 2 the index is 3, so
    // CanShowThemeGiftPurchaseWindow refuses 0 to 2 and accepts 3.
    _purchaseWindowInfo.themeGiftShowIndex = index + 1;
    SavePurchaseWindowInfo();
}

void PurchaseWindowModel::UpdatePurchaseGoldCoolTime() {
    StampWithIcon(&Info::purchaseGoldLastOpenTime, &Info::goldIconEndTime);
}

void PurchaseWindowModel::UpdatePurchaseEquipOpenTime() {
    _purchaseWindowInfo.equipList.clear();
    StampWithIcon(&Info::purchaseEquipLastOpenTime, &Info::equipIconEndTime);
}

void PurchaseWindowModel::UpdatePurchaseMaterialOpenTime() {
    // The old item must go with the old offer. InitPurchaseMaterialId has to be called after this,
    // or the item it sets would be wiped here.
    _purchaseWindowInfo.materialList.clear();
    StampWithIcon(&Info::purchaseMaterialLastOpenTime, &Info::materialIconEndTime);
}

void PurchaseWindowModel::UpdatePurchaseHeroUpgradeOpenTime(const std::string& heroId) {
    _purchaseWindowInfo.purchaseHeroUpgradeLastOpenHeroId = heroId;
    StampWithIcon(&Info::purchaseHeroUpgradeLastOpenTime, &Info::heroUpgradeIconEndTime);
}

void PurchaseWindowModel::UpdatePurchaseHeroAwakeOpenTime(const std::string& heroId) {
    _purchaseWindowInfo.purchaseHeroAwakeLastOpenHeroId = heroId;
    StampWithIcon(&Info::purchaseHeroAwakeLastOpenTime, &Info::heroAwakeIconEndTime);
}

void PurchaseWindowModel::UpdatePurchasePetUpOpenTime(int petId) {
    _purchaseWindowInfo.purchasePetUpLastOpenPetId = petId;
    StampWithIcon(&Info::purchasePetUpLastOpenTime, &Info::petUpIconEndTime);
}

// Replaces the list with a single item. A part that has no upgrade material of its own falls back
// to the weapon's, and the id must be numeric text, since std::stoi throws on anything else.
void PurchaseWindowModel::InitPurchaseMaterialId(EquipPart part) {
    std::string materialId = EquipModel::inst()->GetEquipUpgradeMaterialId(part);
    if (materialId.empty())
        materialId = EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID.At(EquipPart::WEAPON);
    _purchaseWindowInfo.materialList = {std::stoi(materialId)};
    SavePurchaseWindowInfo();
}

// Both fields go together: the offer needs a section above 0 and a stamp of 0, so a stamp left
// behind would block the pack of the next section.
void PurchaseWindowModel::ClearSectionGiftData() {
    _purchaseWindowInfo.sectionGiftSectionId = 0;
    Clear(&Info::sectionGiftLastOpenTime);
}

// Forgets the cool-down as well as the icon, so the material offer may come up again at once.
// ClearMaterialIconEndTime alone leaves the day's wait running.
void PurchaseWindowModel::ClearMaterialData() {
    _purchaseWindowInfo.purchaseMaterialLastOpenTime = 0;
    ClearMaterialIconEndTime();
}

// The list is emptied with the icon, so that GetEquipIconDisplayItemId does not go on naming an
// item of an offer that has ended.
void PurchaseWindowModel::ClearEquipIconEndTime() {
    _purchaseWindowInfo.equipList.clear();
    Clear(&Info::equipIconEndTime);
}

void PurchaseWindowModel::ClearMaterialIconEndTime() {
    _purchaseWindowInfo.materialList.clear();
    Clear(&Info::materialIconEndTime);
}

// This and the three below take down the icon only. The opening time stays, so the offer still has
// to wait out its cool-down.
void PurchaseWindowModel::ClearGoldIconEndTime() { Clear(&Info::goldIconEndTime); }
void PurchaseWindowModel::ClearHeroUpgradeIconEndTime() { Clear(&Info::heroUpgradeIconEndTime); }
void PurchaseWindowModel::ClearHeroAwakeIconEndTime() { Clear(&Info::heroAwakeIconEndTime); }
void PurchaseWindowModel::ClearPetUpIconEndTime() { Clear(&Info::petUpIconEndTime); }

}  // namespace tarnwick
