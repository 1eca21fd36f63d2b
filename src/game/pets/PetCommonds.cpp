/*
 * Carries out what the player does with a pet: summon, upgrade, awaken and reset. The first three
 * check their conditions and return false, with nothing changed by the command itself, if one is
 * not met. After that they change the model, report to analytics and, except for the upgrade, open
 * a result window. Reset has no condition and hands back what was spent.
 */
#include "game/pets/PetCommonds.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/Shortage.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/NewPetWindow.h"
#include "game/pets/screens/PetStarUpSuccessWindow.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

PetCommond::PetCommond(int petId)
    : _petId(petId), _petInfo(PetModel::inst()->dicPetInfo.At(petId)) {}

// Shared by upgrade and awakening. A false result must end the command, since the model may change
// only after payment.
bool PetCommond::TryPay(const Price& price) const {
    return price.TryPay(
        [&] { return PurchaseWindowTool::ShowPurchasePetUpAutoPopupWindow(*_petInfo); });
}

bool PetSummonCommond::Excute() {
    constexpr int NEEDED = PetDefine::PET_SUMMON_NEED_DEBRIS_COUNT;
    const PetData& row = PetModel::inst()->dicPetData.At(_petId);
    // Leaves before anything is changed if there are too few debris.
    if (Shortage::OfItem(row.petDebrisId, NEEDED)) return false;

    const int owned = ItemModel::inst()->GetItemCount(row.petDebrisId);
    // Debris beyond the needed number turn into crystals: 5 spare ones at 3 each give 15. The
    // product is taken in 64 bits, as it could overflow an int, and then saturated to fit one.
    const int crystals =
        Math::Saturate(int64_t{owned - NEEDED} * row.petDebrisConvertStarUpMaterialCount);
    PetModel::inst()->UnlockPet(_petId, /*isNew=*/false, /*isViewed=*/true);
    if (owned > NEEDED) {
        ItemTool::GiveItem(DropInfo::Create(PetDefine::PET_AWAKE_MATERIAL_ID, crystals),
                           GAIN_MONEY_USAGE::NONE,
                           GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PET_SUMMON_CONVERT);
    }
    // Takes all the debris and not just the needed number, because the surplus has already been
    // paid out as crystals. The count was read before this, so it still holds for the report.
    ItemModel::inst()->UseItem(row.petDebrisId, owned);
    AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_PET_SUMMON,
                                            row.petDebrisId, owned);
    WindowManager::Open<NewPetWindow>(_petId, owned > NEEDED ? crystals : 0);
    return true;
}

bool PetUpgradeCommond::Excute() {
    PetModel& model = *PetModel::inst();
    const int level = _petInfo->petLv;
    if (level >= model.GetPetLvMax()) {
        GameTool::ShowGameTip(GameText::LEVEL_MAX());
        return false;
    }
    // A pet may reach the player's level but not pass it: with the player at 10, a pet at 9 can go
    // up and one at 10 is refused.
    if (level >= GameManager::inst()->GetPlayerLv()) {
        GameTool::ShowGameTip(GameText::REACH_MAX_PET_LEVEL_LIMIT());
        return false;
    }
    // The row is indexed by the present level, so it holds the star needed for the step to level +
    // 1.
    const int needStar = model.lstPetUpgradeData[level].needPetStar;
    if (_petInfo->petStar < needStar) {
        GameTool::ShowGameTip(GameText::NEED_AWAKE_PET_TIP(needStar));
        return false;
    }
    // The price is fixed before PetUpgrade changes the level, so the report below tells what was
    // paid and not the cost of the next step.
    const Price price = PetTool::GetUpgradePrice(*_petInfo);
    if (!TryPay(price)) return false;

    model.PetUpgrade(_petId, level + 1);
    price.Report(USE_GOLD_USAGE::USE_GOLD_USAGE_PET_UPGRADE,
                 USE_MATERIAL_TYPE::MATERIAL_USE_PET_UPGRADE);
    AnalysticsUtil::CollectPetUpgrade(_petId, level + 1);
    return true;
}

bool PetAwakeCommond::Excute() {
    PetModel& model = *PetModel::inst();
    // Copied before PetStarUp, so star + 1 below still names the new star once the record has
    // changed.
    const int star = _petInfo->petStar;
    const int needLevel = model.lstPetAwakeCostData[star].needPetLv;
    if (_petInfo->petLv < needLevel) {
        GameTool::ShowGameTip(GameText::NEED_UPGRADE_PET_TIP(needLevel), GameTipBgStyle::Dark);
        return false;
    }
    if (star >= PetDefine::PET_STAR_MAX) {
        GameTool::ShowGameTip(GameText::STAR_MAX());
        return false;
    }
    const Price price = PetTool::GetAwakePrice(*_petInfo);
    if (!TryPay(price)) return false;

    model.PetStarUp(_petId, star + 1);
    WindowManager::Open<PetStarUpSuccessWindow>(_petInfo);
    price.Report(USE_GOLD_USAGE::USE_GOLD_USAGE_PET_STAR_UP,
                 USE_MATERIAL_TYPE::MATERIAL_USE_PET_STAR_UP);
    AnalysticsUtil::CollectPetStarUp(_petId, star + 1);
    return true;
}

bool PetResetCommond::Excute() {
    // Must come before PetReset, since the refund depends on the progress that the reset clears.
    const PetResetRefund refund = PetTool::GetResetReturnItemCount(_petId);
    PetModel::inst()->PetReset(_petId);

    DropList materials = {
        DropInfo::Create(PetDefine::PET_UPGRADE_MATERIAL_ID, refund.upgradeMaterialCount),
        DropInfo::Create(PetDefine::PET_AWAKE_MATERIAL_ID, refund.awakeMaterialCount),
    };
    // A pet that used none of a material would otherwise put an entry with a count of 0 in the
    // window.
    materials.RemoveIf([](const auto& drop) { return drop->dropItemCount == 0; });
    ItemTool::GetAllDropItems(materials, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_PET_RESET,
                              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PET_RESET);
    WindowManager::Open<GetItemWindow>(materials);
    // Coins are paid apart from the materials, so they are not in the list that the window shows.
    GameManager::inst()->ChangeCoin(refund.coinCount, /*showEffect=*/true);
    return true;
}

}  // namespace tarnwick
