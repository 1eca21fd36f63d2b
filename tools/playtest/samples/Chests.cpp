/*
 * Builds sample contents for the windows that open equipment chests and pet eggs. The helpers make
 * pieces and drops afresh from fixed ids, and nothing here hands them to the player.
 */
#include "game/equipment/EquipInfo.h"
#include "game/items/ItemModel.h"
#include "game/store/StoreDefine.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/store/screens/StoreEquipChestWindows.h"
#include "game/store/screens/StorePetEggWindows.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

Shared<EquipInfo> Piece(const std::string& id) { return EquipInfo::CreateDefaultEquipInfo(id, id); }

List<Shared<EquipInfo>> GoldenSet() {
    List<Shared<EquipInfo>> pieces;
    for (const char* id : {"1016", "2016", "3016", "2025", "1035", "3024", "2014", "1015"}) {
        pieces.Add(Piece(id));
    }
    return pieces;
}

// Ten drops, with 12001, 12003 and 114 each listed twice.
DropList TenEggs() {
    DropList drops;
    for (const char* id :
         {"12005", "12001", "114", "12003", "12002", "12006", "114", "12004", "12001", "12003"}) {
        // The id is made a std::string because == on two char pointers would compare addresses.
        // Each 114 counts 20 and the others 1, so the two together make the 40 passed to the
        // window below.
        drops.Add(DropInfo::Create(id, std::string(id) == "114" ? 20 : 1));
    }
    return drops;
}

}  // namespace

SAMPLE_WINDOW(StoreEquipChestOpenOneWindow, Piece("1014"), StoreChestType::PURPLE, true);
SAMPLE_WINDOW(StoreEquipChestOpenMultiWindow, StoreChestType::GOLDEN, GoldenSet());
// This window takes the item's data rather than its id, hence the lookup.
SAMPLE_WINDOW(StoreOpenOnePetEggWindow, Must(ItemModel::inst()->GetItemData("12005")), 1, 20,
              StoreChestType::PET_EGG_PURPLE);
SAMPLE_WINDOW(StoreOpenMultiPetEggWindow, StoreChestType::PET_EGG_GREEN, TenEggs(), 40);
SAMPLE_WINDOW(StoreEquipChestShowWindow, StoreChestType::THEME_GIFT, 43010, "1014", 7);

}  // namespace tarnwick
