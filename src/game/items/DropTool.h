#pragma once

#include <string>

#include "game/equipment/EquipPart.h"
#include "game/items/DropData.h"
#include "game/items/DropInfo.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// Rolls, previews and retargets rewards. It changes no state: ItemTool grants what it rolls.
// Rows that ask for a higher player level or a later section count nowhere.
class DropTool {
public:
    // What an offer sells when the player wears nothing of the part in question.
    static constexpr const char* FALLBACK_EQUIP_ITEM_ID = "1024";

    // Empty for a drop id without rows. The ratio scales every count, and a fraction rounds up with
    // its own chance, so a count can come out as 0.
    static DropList RollDropInfos(int dropId, float dropAddRatio = 1, bool rollGiftItems = false);
    // Replaces every gift by its contents, rolled once for each of its count.
    static void OpenGifts(DropList& lstDropInfo);

    // One weighted draw; empty when there is no weight to draw from.
    static const DropData* RollDropDataFromDropDataGroup(const List<DropData>& lstDropData);
    static Shared<DropInfo> RollDropInfoFromDropData2(List<DropData2>& lstDropData2,
                                                      bool removeAfterRoll);

    // Copies of the item lists that the drop's own rows draw from.
    static List<List<DropData2>> GetAllDropDataLv2(int dropId);
    // Each item that the drop or its children can give, once, with the range of a single draw.
    static List<PreviewDropInfo> GetAllCanDropItems(int dropId);
    // What each of the drop's own open rows pays in all, in their order: its item when it draws
    // from a list of one, else no item id (a pick from a pool), with the range of every draw and
    // multiple together.
    static List<PreviewDropInfo> GetRowTotals(int dropId);

    // These gather all hero shards, or all equipment materials, into one drop at the list's end.
    static DropList ReplaceAllAwakeItemToTargetHero(const DropList& dropInfos,
                                                    const std::string& heroId);
    static DropList ReplaceAllEquipUpItemToTargetPart(const DropList& dropInfos,
                                                      EquipPart equipPart);

    // Copies the drops, turning the first random piece of a part into the line that is worn there.
    static DropList ReplaceRandomEquipToEquipedEquip(const DropList& lstDropInfo);
    static std::string GetSameAsEquipedEquipItemId(ItemQuality itemQuality, EquipPart equipPart);
    // Whether one draw of the drop or its children, adapted to what is worn as above, can give so
    // many of that item.
    static bool CanRollAdapted(int dropId, const DropInfo& drop);
    // The most entries that one roll of the drop and its children can give, at today's level and
    // section; adapting a roll to what is worn changes none of its entries' number.
    static int MostEntriesOfOneRoll(int dropId);
};

}  // namespace tarnwick
