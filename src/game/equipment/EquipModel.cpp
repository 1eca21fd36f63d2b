/*
 * Loads the equipment tables and the player's pieces, and makes the changes to the slots and the
 * bag. The tables and the item catalogue must be there before LoadEquipInfo, which checks saved
 * pieces against them. A change edits the shared pieces or the two lists, sends EQUIP_INFO_UPDATE
 * and saves what it touched. Moving a piece touches both lists, so those changes end in Commit,
 * while a level change saves just the list that holds the piece.
 */
#include "game/equipment/EquipModel.h"

#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipDefine.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

namespace {

EquipList SlotsOfNewGame() {
    EquipList slots(EquipDefine::LST_EQUIP_SLOT_PART.size());
    // If the catalogue lacks the default weapon, the new game starts with all slots empty.
    if (const ItemData* weapon = ItemModel::inst()->GetItemData(EquipDefine::DEFAULT_WEAPON_ID)) {
        slots[EquipDefine::WEAPON_SLOT_INDEX] =
            EquipInfo::CreateDefaultEquipInfo(weapon->itemId, weapon->equipId());
    }
    return slots;
}

void ReportFirstPutOn() {
    // A missing key reads as 1, meaning not yet reported; 0 is stored after the report, so it goes
    // out once.
    if (Prefs::GetInt(PrefsKey::PUT_ON_EQUIP_FIRST_TIME, 1) != 1) return;
    AnalysticsUtil::CollectFirstEquip();
    Prefs::SetInt(PrefsKey::PUT_ON_EQUIP_FIRST_TIME, 0);
}

}  // namespace

void EquipModel::LoadEquipData(std::string_view dataPath) {
    dicEquipData = LoadTable<Map<std::string, EquipData>>(dataPath);
}

void EquipModel::LoadEquipUpgradeData(std::string_view dataPath) {
    lstEquipUpgradeData = LoadTable<List<EquipUpgradeData>>(dataPath);
}

void EquipModel::LoadEquipInfo() {
    const auto slots =
        LoadSaved<EquipList>(PrefsKey::EQUIPED_EQUIP_INFO_LIST).value_or(SlotsOfNewGame());
    const auto bag = LoadSavedOrNew<EquipList>(PrefsKey::UNEQUIPED_EQUIP_INFO_LIST);
    // Cleared before both lists are read, since Admit adds to it from either one and a second load
    // would otherwise double the entries.
    _unknownPieces.clear();
    lstUnequippedEquipInfo = bag.Where([&](const auto& piece) { return piece && Admit(piece); });
    // Must follow the filling of the bag, because FillSlots appends to it the pieces that have no
    // slot.
    if (!FillSlots(slots)) {
        // Were only one of the lists written later, a moved piece would be lost or doubled.
        SaveEquippedEquipInfos();
        SaveUnequippedEquipInfos();
    }
}

// False if some piece could not keep its saved place.
bool EquipModel::FillSlots(const EquipList& saved) {
    // Sized by the slot table and not by the save: a shorter save leaves the remaining slots
    // empty, and a longer one has its extra pieces moved to the bag.
    lstEquippedEquipInfo = EquipList(EquipDefine::LST_EQUIP_SLOT_PART.size());
    bool allInPlace = true;
    for (int slot = 0; slot < saved.Count(); ++slot) {
        if (!saved[slot]) continue;
        const bool known = Admit(saved[slot]);
        if (known && lstEquippedEquipInfo.HasIndex(slot)) {
            lstEquippedEquipInfo[slot] = saved[slot];
            continue;
        }
        // Either way the piece leaves the slot list: an unknown one is now held aside and a known
        // one goes to the bag. Answering false makes the caller save both lists.
        allInPlace = false;
        if (!known) continue;
        Log::Warning("the piece {0} was saved beyond the last slot", saved[slot]->itemId);
        lstUnequippedEquipInfo.Add(saved[slot]);
    }
    return allInPlace;
}

// Readies a saved piece for use, or holds it aside and answers false.
bool EquipModel::Admit(const Shared<EquipInfo>& piece) {
    // Both ids are checked because EquipInfo::data() needs the equipment row and quality() the
    // item row.
    if (!GetEquipData(piece->equipId) || !ItemModel::inst()->GetItemData(piece->itemId)) {
        Log::Warning("the saved piece {0} is not in the tables", piece->itemId);
        _unknownPieces.Add(piece);
        return false;
    }
    if (piece->equipLv < 1) {
        Log::Warning("the saved piece {0} has the level {1}", piece->itemId, piece->equipLv);
        piece->equipLv = 1;
    }
    // Marks last for one session, whatever was saved.
    piece->isNew = false;
    piece->isViewed = true;
    return true;
}

void EquipModel::SaveEquippedEquipInfos() const {
    SaveJson(PrefsKey::EQUIPED_EQUIP_INFO_LIST, lstEquippedEquipInfo);
}

void EquipModel::SaveUnequippedEquipInfos() const {
    // Works on a copy, so that unknown pieces are written back without ever showing up in the bag.
    EquipList pieces = lstUnequippedEquipInfo;
    pieces.AddRange(_unknownPieces);
    SaveJson(PrefsKey::UNEQUIPED_EQUIP_INFO_LIST, pieces);
}

// For changes that may touch both lists. Listeners are told before anything is written.
void EquipModel::Commit(EquipOperation operation) const {
    SendEvent(EquipEvent::EQUIP_INFO_UPDATE, operation);
    SaveEquippedEquipInfos();
    SaveUnequippedEquipInfos();
}

Shared<EquipInfo> EquipModel::GetNewEquip(const std::string& itemId, const std::string& equipId) {
    // The bag holds this same handle, so what the caller does to the returned piece happens to the
    // owned one.
    const auto piece = EquipInfo::CreateDefaultEquipInfo(itemId, equipId);
    GetNewEquips({piece});
    return piece;
}

void EquipModel::GetNewEquips(EquipList pieces) {
    // An empty list neither saves nor sends an event.
    if (pieces.empty()) return;
    for (const auto& piece : pieces) {
        lstUnequippedEquipInfo.Add(piece);
        TryUnlockNewEquipGrid(piece->equipId);
    }
    // New pieces go only to the bag, so the slots need no saving.
    SaveUnequippedEquipInfos();
    SendEvent(EquipEvent::EQUIP_INFO_UPDATE, EquipOperation::GET_NEW);
}

void EquipModel::EquipPutOn(Shared<EquipInfo> piece, int slotIndex) {
    // The slot index must be in range, and nothing here checks that the slot takes this part.
    const auto replaced = std::exchange(lstEquippedEquipInfo[slotIndex], piece);
    if (replaced) lstUnequippedEquipInfo.Add(replaced);
    // Removing after adding matters when a piece is put on in the slot it already fills: it enters
    // the bag as the replaced one and leaves it again.
    lstUnequippedEquipInfo.Remove(piece);
    Commit(EquipOperation::PUT_ON);
    ReportFirstPutOn();
}

void EquipModel::EquipTakeOff(int slotIndex) {
    const auto piece = std::exchange(lstEquippedEquipInfo[slotIndex], nullptr);
    if (piece) lstUnequippedEquipInfo.Add(piece);
    Commit(EquipOperation::TAKE_OFF);
}

void EquipModel::ExchangeEquipLv(Shared<EquipInfo> first, Shared<EquipInfo> second) {
    std::swap(first->equipLv, second->equipLv);
    // Either piece may be worn or in the bag, so both lists are saved.
    Commit(EquipOperation::EXCHANGE_LEVEL);
}

void EquipModel::EquipReset(Shared<EquipInfo> piece) { SetLevel(piece, 1, EquipOperation::RESET); }

void EquipModel::UpgradeEquip(Shared<EquipInfo> piece, int targetLv) {
    // Set before SetLevel, which sends the event whose listeners read it. Going from level 5 to 8
    // stores 3.
    lastUpgradeEquipAddLv = targetLv - piece->equipLv;
    SetLevel(piece, targetLv, EquipOperation::UPGRADE);
}

void EquipModel::SetLevel(const Shared<EquipInfo>& piece, int level, EquipOperation operation) {
    piece->equipLv = level;
    SendEvent(EquipEvent::EQUIP_INFO_UPDATE, operation);
    // A level change moves nothing, so one list is enough.
    if (IsEquipped(piece)) {
        SaveEquippedEquipInfos();
    } else {
        SaveUnequippedEquipInfos();
    }
}

void EquipModel::CompoundEquip(EquipList sources, Shared<EquipInfo> result) {
    OnceCompoundEquip({std::move(result)}, std::move(sources));
}

void EquipModel::OnceCompoundEquip(EquipList results, EquipList sources) {
    // Sources may be worn or in the bag. The results go to the bag even when a source was worn,
    // which leaves that slot empty.
    for (const auto& source : sources) RemoveEquip(source);
    lstUnequippedEquipInfo.AddRange(results);
    Commit(EquipOperation::COMPOUND);
}

// The piece must be in one of the two lists. A slot is emptied and not erased, because positions
// stand for slots.
void EquipModel::RemoveEquip(const Shared<EquipInfo>& piece) {
    if (lstUnequippedEquipInfo.Remove(piece)) return;
    lstEquippedEquipInfo[lstEquippedEquipInfo.IndexOf(piece)] = nullptr;
}

void EquipModel::ClearAllNewTag() {
    // The combined list is temporary, but its handles are shared, so the marks change on the owned
    // pieces.
    for (const auto& piece : GetAllEquipInfoList()) piece->isNew = false;
    SendEvent(EquipEvent::EQUIP_INFO_UPDATE, EquipOperation::CLEAR_NEW_TAG);
}

void EquipModel::SetAllEquipViewed() {
    for (const auto& piece : GetAllEquipInfoList()) piece->isViewed = true;
}

int EquipModel::unlockedEquipPartFlag() const {
    return Prefs::GetInt(PrefsKey::UNLOCKED_EQUIP_PART_FLAG, BASIC_PARTS_FLAG);
}

void EquipModel::SetUnlockedEquipPartFlag(int flag) {
    Prefs::SetInt(PrefsKey::UNLOCKED_EQUIP_PART_FLAG, flag);
    SendEvent(EquipEvent::UNLOCKED_EQUIP_PART_CHANGE);
}

void EquipModel::TryUnlockNewEquipGrid(const std::string& equipId) {
    // Once the bit is set there is nothing left to unlock, and the table lookup is skipped.
    if (unlockedEquipPartFlag() & NECKLACE_AND_RING_FLAG) return;
    const EquipPart part = dicEquipData.At(equipId).equipPart;
    if (part != EquipPart::NECKLACE && part != EquipPart::RING) return;
    // Necklaces and rings share one bit, so the first of either unlocks both: 1 becomes 3.
    SetUnlockedEquipPartFlag(unlockedEquipPartFlag() | NECKLACE_AND_RING_FLAG);
}

}  // namespace tarnwick
