// The steps that rewrite equipment, heroes and items.

#include <array>

#include "game/data/migration/DataVersionUpdates.h"
#include "game/data/migration/Rewrite.h"

namespace tarnwick {
namespace {

// These versions wrote a missing text as null.
using NullableText = std::optional<std::string>;

struct EquipInfo_ForUpdate1 {
    NullableText itemId;
    NullableText equipId;
    int equipLv = 0;
    bool isNew = false;
    JSON_FIELDS(itemId, equipId, equipLv, isNew)
};

struct HeroInfoNew_ForUpdate1 {
    NullableText heroId;
    int heroLv = 0;
    bool unlocked = false;
    bool freeUnlock = false;
    JSON_FIELDS(heroId, heroLv, unlocked, freeUnlock)
};

struct ItemInfo_ForUpdate1 {
    NullableText itemId;
    int itemCount = 0;
    JSON_FIELDS(itemId, itemCount)
};

struct MaterialInfo_ForUpdate1 {
    NullableText materialId;
    int materialCount = 0;
    JSON_FIELDS(materialId, materialCount)
};

using EquipList = List<std::optional<EquipInfo_ForUpdate1>>;
using ItemBag = Map<std::string, ItemInfo_ForUpdate1>;

// Position of the weapon in the list of worn equipment, counted from 0.
constexpr int WEAPON_SLOT = 1;
constexpr const char* DEFAULT_FREE_HERO = "1001";
constexpr const char* STARTING_HERO = "1003";
constexpr const char* REVALUED_ITEM = "110";

// An old weapon's id is "20", its kind from 1 to 9 and its quality from 1 to 6.
struct OldWeapon {
    char newKind;
    const char* heroId;
};

// Indexed by the old kind minus 1. Nine kinds shrink to four, so kinds 1 and 5 both become '1' but
// lead to different heroes. The hero therefore has to be looked up from the old id.
constexpr std::array<OldWeapon, 9> OLD_WEAPONS = {{{'1', "1001"},
                                                   {'2', "1001"},
                                                   {'3', "1001"},
                                                   {'4', "1007"},
                                                   {'1', "1006"},
                                                   {'2', "1001"},
                                                   {'3', "1005"},
                                                   {'4', "1002"},
                                                   {'3', "1004"}}};

// Gives null for whatever is not an old weapon, including ids already renumbered, which start with
// "60". The range checks also keep the table index within 0 to 8.
const OldWeapon* FindOldWeapon(const std::string& id) {
    if (id.size() != 4 || !id.starts_with("20")) return nullptr;
    if (id[2] < '1' || id[2] > '9' || id[3] < '1' || id[3] > '6') return nullptr;
    return &OLD_WEAPONS[id[2] - '1'];
}

// Null entries stay in the list, so the other pieces keep their slot positions.
void RenumberEquipment(EquipList& pieces) {
    for (std::optional<EquipInfo_ForUpdate1>& piece : pieces) {
        if (!piece) continue;
        // This matters for pieces that are not old weapons; a weapon has both ids overwritten
        // below.
        if (piece->itemId.value_or("").empty()) piece->itemId = piece->equipId;
        const std::string oldId = piece->equipId.value_or("");
        if (const OldWeapon* weapon = FindOldWeapon(oldId)) {
            // The quality digit is carried over: "2053" is kind 5, whose new kind is '1', and
            // becomes "6013".
            piece->itemId = piece->equipId = std::string{'6', '0', weapon->newKind, oldId.back()};
            piece->isNew = true;
        }
    }
}

// Expects the list before renumbering. An empty slot, a missing slot or an id that is not an old
// weapon gives the default hero.
std::string HeroOfWornWeapon(const EquipList& worn) {
    if (!worn.HasIndex(WEAPON_SLOT) || !worn[WEAPON_SLOT]) return DEFAULT_FREE_HERO;
    const OldWeapon* weapon = FindOldWeapon(worn[WEAPON_SLOT]->equipId.value_or(""));
    return weapon ? weapon->heroId : DEFAULT_FREE_HERO;
}

void GrantFreeHero(const std::string& heroId) {
    using Heroes = Map<std::string, HeroInfoNew_ForUpdate1>;
    Rewrite<Heroes>("HeroInfoDictionary", [&](Heroes& heroes) {
        // If the starting hero is present, the other heroes are dropped; otherwise the map is left
        // as it is. The pointer leads into the map being replaced, but the new contents copy the
        // record before the assignment.
        if (const auto* starter = heroes.Find(STARTING_HERO)) heroes = {{STARTING_HERO, *starter}};
        heroes.Set(heroId, {.heroId = heroId, .heroLv = 1, .freeUnlock = true});
    });
    Prefs::SetString("NotifyHeroFunctionOnline", heroId);
}

void ForgetSuperSkillGuide() {
    auto guides = LoadSaved<Map<std::string, bool>>("GuideInfo");
    // Writes the guides back only if the entry was there to remove.
    if (guides && guides->Remove("EquipFirstSuperSkill")) SaveJson("GuideInfo", *guides);
}

// Adds to what the bag already holds: 3 of an item and 5 of the material with the same id make 8.
void MoveMaterialsIntoBag() {
    const auto materials = LoadSaved<Map<std::string, MaterialInfo_ForUpdate1>>("MaterialInfo");
    if (!materials) return;
    ItemBag items = LoadSavedOrNew<ItemBag>("ItemInfo");
    for (const auto& [id, material] : *materials) {
        // A new entry starts at a count of zero and carries its own id, so the sum below works for
        // it too.
        if (!items.Contains(id)) items.Set(id, {.itemId = id});
        items[id].itemCount = Math::SaturatingAdd(items[id].itemCount, material.materialCount);
    }
    SaveJson("ItemInfo", items);
    Prefs::DeleteKey("MaterialInfo");
}

}  // namespace

void DataVersionUpdate1::Update() {
    ForgetSuperSkillGuide();
    // Stays in force if the rewrite below does not get to run its function.
    std::string freeHeroId = DEFAULT_FREE_HERO;
    Rewrite<EquipList>("EquipEquipInfoList", [&](EquipList& worn) {
        // The hero must be found before the ids change, because the lookup knows only the old
        // ones.
        freeHeroId = HeroOfWornWeapon(worn);
        RenumberEquipment(worn);
    });
    Rewrite<EquipList>("UnequipEquipInfoList", RenumberEquipment);
    GrantFreeHero(freeHeroId);
    MoveMaterialsIntoBag();
}

// Called from this step's Update, which stands with the plain keys. Each run doubles the count
// again, so the step must run once per save. The sum saturates instead of overflowing.
void DataVersionUpdate11::DoubleRevaluedItem() {
    Rewrite<ItemBag>("ItemInfo", [](ItemBag& items) {
        if (ItemInfo_ForUpdate1* stack = items.Find(REVALUED_ITEM)) {
            stack->itemCount = Math::SaturatingAdd(stack->itemCount, stack->itemCount);
        }
    });
}

}  // namespace tarnwick
