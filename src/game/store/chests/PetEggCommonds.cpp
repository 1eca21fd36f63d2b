/*
 * Opens green and purple pet eggs: settles how the open is paid, rolls the drops, then grants,
 * shows and announces them. Green eggs are drawn without touching a counter, and Give moves the
 * counters once the payment is settled, which for a video is in its reward callback. Purple eggs
 * move their counters inside each draw, because the next egg of a batch depends on the guarantee
 * left by the one before. An open that draws nothing is refused before diamonds are charged.
 */
#include "game/store/chests/PetEggCommonds.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/Extensions.h"
#include "game/core/Message.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/PetConverter.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/chests/ChestRules.h"
#include "game/store/screens/StorePetEggWindows.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

using namespace ChestRules;
using namespace StoreDefine;

namespace {

// Clones each record, since a copied list alone would still share its records with the original.
DropList CopyOf(const DropList& drops) {
    DropList copies;
    for (const auto& drop : drops) copies.Add(drop->Clone());
    return copies;
}

// The first draws walk through `dropIds`, and the last entry then repeats: with three ids, the
// fifth draw (`drawsMade` 4) takes the third. The list must not be empty.
DropList RollEgg(std::span<const int> dropIds, int drawsMade) {
    return DropTool::RollDropInfos(DropIdOfDraw(dropIds, drawsMade, dropIds.back()));
}

// NONE for anything but a whole pet.
ItemQuality PetQualityOf(const DropInfo& drop) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    if (!item || item->itemType != ItemType::PET) return ItemQuality::NONE;
    const PetData* pet = PetModel::inst()->dicPetData.Find(item->itemParam);
    return pet ? pet->petQuality : ItemQuality::NONE;
}

// Draws once and moves the counters, unless the draw is empty.
DropList DrawPurple() {
    StoreModel& store = *StoreModel::inst();
    const int left = store.petEggPurpleGuaranteedLeftOpenTimes();
    // Guaranteed draws have their own list and their own counter, so they step through it
    // independently of the other draws.
    const DropList drops =
        IsGuaranteed(left)
            ? RollEgg(PET_EGG_PURPLE_GUARANTEED_DROP_IDS, store.petEggPurpleGuaranteedOpenTimes)
            : RollEgg(PET_EGG_PURPLE_DROP_IDS, store.petEggPurpleOpenTimes);
    // Leaving the counters alone keeps a guaranteed draw due for the next egg.
    if (drops.empty()) return {};
    store.petEggPurpleOpenTimes += 1;
    if (IsGuaranteed(left)) store.petEggPurpleGuaranteedOpenTimes += 1;
    // Only the first drop is judged. With 4 left, a pet below purple leaves 3, and a purple one
    // brings back the full count.
    store.SetPetEggPurpleGuaranteedLeftOpenTimes(LeftAfterDraw(
        left, PetQualityOf(*drops.front()), PET_EGG_PURPLE_GUARANTEED_NEED_OPEN_TIMES));
    return drops;
}

// `totalOpenTimes` includes the eggs just opened, so the counters must move before this call.
void Announce(BoxId boxId, OPEN_BOX_TYPE openType, bool multiOpen, int totalOpenTimes) {
    AnalysticsUtil::CollectGameOpenPetEgg(boxId, openType, OpenCount(multiOpen), totalOpenTimes);
    Message::Send(MsgType::OPEN_PET_EGG_SUCCESS, multiOpen);
}

}  // namespace

int OpenPetEggCommondBase::CountConvertedMaterial(const DropList& lstDropInfo) {
    const auto crystals = [](const DropList& drops) {
        int count = 0;
        for (const auto& drop : drops) {
            if (drop->dropItemId == PetConverter::CRYSTAL_ITEM_ID) {
                count = Math::SaturatingAdd(count, drop->dropItemCount);
            }
        }
        return count;
    };
    // Converts copies and takes the difference, so crystals drawn as such do not count: 5 before
    // and 25 after give 20.
    DropList converted = CopyOf(lstDropInfo);
    PetConverter().ConvertDrops(converted);
    return crystals(converted) - crystals(lstDropInfo);
}

void OpenPetEggCommondBase::GetPetOrItem(const DropList& lstDropInfo,
                                         StoreChestType storeChestType) {
    // Must come before the grant, as records already converted would add nothing to the
    // difference.
    const int materialCount = CountConvertedMaterial(lstDropInfo);
    // The grant rewrites the records that it converts.
    DropList shown = CopyOf(lstDropInfo);
    const auto gainType = storeChestType == StoreChestType::PET_EGG_GREEN
                              ? GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PET_EGG_GREEN
                              : GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PET_EGG_PURPLE;
    ItemTool::GetAllDropItems(lstDropInfo, GAIN_MONEY_USAGE::NONE, gainType, false, 0, false);
    // Goes by the number of drops, not of eggs: a single egg that gives two drops is shown in the
    // multi window.
    if (shown.Count() == 1) {
        WindowManager::Open<StoreOpenOnePetEggWindow>(
            Must(ItemModel::inst()->GetItemData(shown.front()->dropItemId)),
            shown.front()->dropItemCount, materialCount, storeChestType);
        return;
    }
    Extensions::Shuffle(shown);
    WindowManager::Open<StoreOpenMultiPetEggWindow>(storeChestType, shown, materialCount);
}

bool OpenPetEggGreenCommond::Excute() {
    const StoreModel& store = *StoreModel::inst();
    // Only a single open can be free. Once it is, its answer is final: without a video it fails
    // and does not fall back to diamonds.
    if (!_multiOpen && (store.petEggGreenOpenTimes == 0 || store.isPetEggGreenFree())) {
        return TryOpenFree();
    }
    const int price = _multiOpen ? PET_EGG_GREEN_MULTI_OPEN_COST : PET_EGG_GREEN_COST;
    if (!CheckDiamonds(price, false)) return false;
    const DropList drops = Draw();
    if (drops.empty()) return RefuseEmptyOpen();
    PayDiamonds(price, USE_GOLD_USAGE::USE_GOLD_USAGE_PET_EGG_GREEN);
    Give(drops, OPEN_BOX_TYPE::DIAMOND);
    return true;
}

bool OpenPetEggGreenCommond::TryOpenFree() const {
    const StoreVideo video(PET_EGG_GREEN_AD_SCENE);
    const bool isFirst = StoreModel::inst()->petEggGreenOpenTimes == 0;
    // The first egg needs neither a video nor a membership.
    const bool needsVideo = !isFirst && !video.IsSkipped();
    if (needsVideo && !video.CheckAvailableOnTap()) return false;
    // Drawn ahead of the video, so that nobody watches one for an empty egg.
    const DropList drops = Draw();
    if (drops.empty()) return RefuseEmptyOpen();

    if (needsVideo) {
        // Holds copies of the command and the drops, because the video may end after this object
        // is gone.
        video.Show([command = *this, drops] {
            AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_AD, 0,
                                                USE_GOLD_USAGE::USE_GOLD_USAGE_PET_EGG_GREEN);
            command.Give(drops, OPEN_BOX_TYPE::AD);
        });
        // True means that the video was asked for; the drops follow only if it is rewarded.
        return true;
    }
    if (!isFirst) video.CountSkipped();
    Give(drops, OPEN_BOX_TYPE::FREE);
    return true;
}

DropList OpenPetEggGreenCommond::Draw() const {
    const int opened = StoreModel::inst()->petEggGreenOpenTimes;
    DropList drops;
    for (int egg = 0; egg < OpenCount(_multiOpen); ++egg) {
        // The counter stands still until Give, so each egg adds its place in the batch: after 3
        // opened eggs, the batch draws as 3, 4, 5 and so on.
        drops.AddRange(RollEgg(PET_EGG_GREEN_DROP_IDS, Math::SaturatingAdd(opened, egg)));
    }
    return drops;
}

void OpenPetEggGreenCommond::Give(const DropList& drops, OPEN_BOX_TYPE openType) const {
    StoreModel& store = *StoreModel::inst();
    store.petEggGreenOpenTimes += OpenCount(_multiOpen);
    // An egg paid with diamonds leaves the clock of the free one alone.
    if (openType != OPEN_BOX_TYPE::DIAMOND) store.SetPetEggGreenLastFreeOpenTime(Clock::Now());
    GetPetOrItem(drops, StoreChestType::PET_EGG_GREEN);
    Announce(BoxId::PET_EGG_GREEN, openType, _multiOpen, store.petEggGreenOpenTimes);
}

bool OpenPetEggPurpleCommond::Excute() {
    const int price = _multiOpen ? PET_EGG_PURPLE_MULTI_OPEN_COST : PET_EGG_PURPLE_COST;
    if (!CheckDiamonds(price, false)) return false;
    DropList drops;
    for (int egg = 0; egg < OpenCount(_multiOpen); ++egg) drops.AddRange(DrawPurple());
    // Refused only when all draws were empty, and those moved no counter, so there is nothing to
    // undo.
    if (drops.empty()) return RefuseEmptyOpen();

    PayDiamonds(price, USE_GOLD_USAGE::USE_GOLD_USAGE_PET_EGG_PURPRLE);
    GetPetOrItem(drops, StoreChestType::PET_EGG_PURPLE);
    Announce(BoxId::PET_EGG_PURPLE, OPEN_BOX_TYPE::DIAMOND, _multiOpen,
             StoreModel::inst()->petEggPurpleOpenTimes);
    return true;
}

}  // namespace tarnwick
