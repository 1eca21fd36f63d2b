/*
 * Brings a whole account to the strength described by a test profile chosen by character level.
 * OnAttributeLevelBtnClick fetches the profile and applies it in turn to the player level, heroes,
 * pets, talents and equipment, through one helper for each of the last four. The helpers write to
 * the shared models, and those for heroes and equipment also save and send events themselves.
 * OnAttributeSectionChanged only helps with input, by showing which levels a section covers.
 */
#include "engine/core/Format.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/pets/PetModel.h"
#include "game/tools/TestModel.h"
#include "game/tools/screens/InGameGMWindow.h"

namespace tarnwick {
namespace {

constexpr const char* STARTING_WEAPON = "1001";

// A part without an entry gives 0.
int DropIdOf(EquipPart part) {
    switch (part) {
        case EquipPart::WEAPON: return 70201;
        case EquipPart::HAT: return 70202;
        case EquipPart::CLOTHES: return 70203;
        case EquipPart::BADGE: return 70204;
        case EquipPart::BOOTS: return 70205;
        case EquipPart::NECKLACE: return 70206;
        case EquipPart::RING: return 70207;
        default: return 0;
    }
}

void ApplyToHeroes(const TestCharLevelAttribute& profile) {
    HeroModel& heroes = *HeroModel::inst();
    for (const Shared<HeroInfo>& hero : heroes.GetHeroInfoList(true)) {
        // The level goes through the model, but star and rank are assigned directly, which is why
        // their events are sent by hand. Saving waits until all heroes are done.
        heroes.UpdateHeroLevel(hero->heroId, profile.heroLevel);
        hero->heroStar = profile.heroStarLevel;
        hero->heroRank = profile.heroStarRank;
        heroes.SendEvent(HeroEvent::HERO_STAR_UP, hero->heroId);
        heroes.SendEvent(HeroEvent::HERO_RANK_UP, hero->heroId);
    }
    heroes.SaveHeroInfos();
}

void ApplyToPets(const TestCharLevelAttribute& profile) {
    PetModel& pets = *PetModel::inst();
    for (const auto& [petId, pet] : pets.dicPetInfo) {
        if (!pet->unlocked) continue;
        pets.PetUpgrade(petId, profile.petLevel);
        pets.PetStarUp(petId, profile.petStar);
    }
}

// False when the talents ran out before the profile's count.
bool ApplyToTalents(const TestCharLevelAttribute& profile) {
    TalentModel& talents = *TalentModel::inst();
    // Cleared first so that the loop counts from nothing and ends with exactly talentLevel
    // upgrades.
    talents.ClearTalentInfo();
    for (int step = 0; step < profile.talentLevel; ++step) {
        // No random pick is asked for once the total level is at its maximum; -1 then ends the
        // loop as a failure.
        const int index =
            talents.talentTotalLv < talents.GetMaxTotalLv() ? talents.RandomCanUpgradeTalent() : -1;
        if (index < 0) return false;
        talents.UpgradeTalent(index);
    }
    return true;
}

void ApplyToEquipment(const TestCharLevelAttribute& profile) {
    EquipModel& equipment = *EquipModel::inst();
    EquipList& slots = equipment.lstEquippedEquipInfo;
    // Removed before the filled slots are counted, so slot 0 can be refilled with a rolled weapon
    // when the target allows.
    if (slots[0] && slots[0]->itemId == STARTING_WEAPON && profile.equipQuality >= 1)
        equipment.EquipTakeOff(0);

    // A profile cannot ask for more pieces than there are slots.
    const int target = std::min(profile.equipNeedCount, slots.Count());
    int filled = equipment.GetEquipSlotCount();
    if (filled > target) {
        List<int> order;
        for (int slot = 1; slot < slots.Count(); ++slot) order.Add(slot);
        Extensions::Shuffle(order);
        // Slot 0 is added after the shuffle, so it is emptied last. With five pieces on, slot 0
        // among them, and a target of two, three random others come off and slot 0 stays.
        order.Add(0);
        for (const int slot : order) {
            if (filled <= target) break;
            if (!slots[slot]) continue;
            equipment.EquipTakeOff(slot);
            --filled;
        }
    }
    for (int slot = 0; slot < slots.Count() && filled < target; ++slot) {
        if (slots[slot]) continue;
        const DropList drops =
            DropTool::RollDropInfos(DropIdOf(EquipDefine::LST_EQUIP_SLOT_PART[slot]), 1, false);
        // An empty roll leaves the slot bare and is not counted, so later slots may still make up
        // the number.
        if (drops.empty()) continue;
        const ItemData& item = Must(ItemModel::inst()->GetItemData(drops.front()->dropItemId));
        equipment.EquipPutOn(equipment.GetNewEquip(item.itemId, item.equipId()), slot);
        ++filled;
    }
    for (const Shared<EquipInfo>& piece : slots) {
        if (!piece) continue;
        piece->equipLv = profile.equipLevel;
        // A quality that the catalogue lacks leaves the piece as it was.
        if (const ItemData* item =
                InGameGMWindow::ItemOfQuality(piece->itemId, profile.equipQuality)) {
            piece->itemId = item->itemId;
            piece->equipId = item->equipId();
        }
    }
    equipment.SaveEquippedEquipInfos();
    equipment.SendEvent(EquipEvent::EQUIP_INFO_UPDATE, EquipOperation::PUT_ON);
}

}  // namespace

// The last digit of an item id is its quality plus 1. For "1001" and quality 3 the digit is 1, so
// the result is 1001 + 3 + 1 - 1 = 1004. Null means that the id is not a number, the quality
// already matches or no such item exists.
const ItemData* InGameGMWindow::ItemOfQuality(const std::string& itemId, int quality) {
    const std::optional<int> number = TryParseInt(itemId);
    if (!number || itemId.empty()) return nullptr;
    const int digit = itemId.back() - '0';
    if (digit == quality + 1) return nullptr;
    return ItemModel::inst()->GetItemData(std::to_string(*number + quality + 1 - digit));
}

void InGameGMWindow::OnAttributeSectionChanged() {
    const std::optional<int> section = TryParseInt(skin()->inputAttributeSection->text());
    if (!section) return;
    const auto rows = TestModel::inst()->GetestCharLevelAttrsBySection(*section);
    // The tip below takes its range from the first and last row, so an empty list has to stop
    // here.
    if (rows.empty()) return ShowLog("请输入正确的章节id");
    skin()->inputAttributeLevel->SetTip(
        Format("{0} - {1}", rows.front()->charLevel, rows.back()->charLevel));
}

void InGameGMWindow::OnAttributeLevelBtnClick() {
    const std::optional<int> level = TryParseInt(skin()->inputAttributeLevel->text());
    if (!level) return ShowLog("请输入角色等级");
    const TestCharLevelAttribute* profile = TestModel::inst()->GetTestCharLevelAttr(*level);
    if (!profile) return ShowLog("无效的角色等级");
    GameManager::inst()->SetPlayerLv(*level);
    ApplyToHeroes(*profile);
    ApplyToPets(*profile);
    // When the talents run out, equipment is not touched, while the level, heroes and pets applied
    // before keep their new values.
    if (!ApplyToTalents(*profile)) return ShowLog("错误的天赋索引");
    ApplyToEquipment(*profile);
}

}  // namespace tarnwick
