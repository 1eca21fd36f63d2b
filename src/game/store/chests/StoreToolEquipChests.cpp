/*
 * Opens the equipment chests: it rolls a piece, takes the payment, hands the piece over, shows it
 * and reports the open. The blue and the purple chest share one set of routines, fed by a constant
 * table for each, while the golden chest has a path of its own with several rolls, paid in
 * diamonds alone. Saved counters in StoreModel choose the drop id of a roll, so they move only
 * after a roll has given a piece. A short balance or an empty roll ends the open before anything
 * is spent.
 */
#include <optional>

#include "engine/core/Random.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/Message.h"
#include "game/equipment/EquipModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/chests/ChestRules.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/StoreEquipChestWindows.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

using namespace ChestRules;
using namespace StoreDefine;

namespace {

// One piece out of a chest, not yet the player's.
struct Draw {
    Shared<DropInfo> drop;
    const ItemData* item;
};

// Only the first drop of a roll counts, and only if it is equipment.
std::optional<Draw> DrawPiece(int dropId) {
    const DropList drops = DropTool::RollDropInfos(dropId);
    if (drops.empty()) return {};
    const ItemData* item = ItemModel::inst()->GetItemData(drops.front()->dropItemId);
    if (!item || item->itemType != ItemType::EQUIP) return {};
    return Draw{drops.front(), item};
}

EquipList GivePieces(const List<Draw>& draws) {
    EquipList pieces;
    for (const Draw& draw : draws) {
        pieces.Add(EquipInfo::CreateDefaultEquipInfo(draw.item->itemId, draw.item->equipId()));
    }
    EquipModel::inst()->GetNewEquips(pieces);
    return pieces;
}

// What the blue and the purple chest differ in, apart from their draws and their free opens.
struct KeyChest {
    StoreChestType type;
    BoxId boxId;
    int cost;
    int continuousOpenCost;
    USE_GOLD_USAGE diamondUsage;
    const char* keyItemId;
    OPEN_BOX_TYPE keyOpenType;
    int (AchievementRewardModel::*getKeyCount)() const;
    void (AchievementRewardModel::*setKeyCount)(int);
    Saved<int> StoreModel::* openTimes;
    MsgType successMessage;
    // Rolls without moving a counter, so a refused open leaves the next roll unchanged.
    std::optional<Draw> (*drawNext)();
    // Moves the counters that choose the next draw.
    void (*countDraw)(const Draw&);

    int Price(bool isDiscount) const { return isDiscount ? continuousOpenCost : cost; }
    int keyCount() const { return (AchievementRewardModel::inst()->*getKeyCount)(); }

    void SpendKeys(int count) const {
        (AchievementRewardModel::inst()->*setKeyCount)(keyCount() - count);
        AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_OPEN_BOX, keyItemId,
                                                count);
    }

    // With a key if the player has one.
    OPEN_BOX_TYPE Pay(bool isDiscount) const {
        if (keyCount() > 0) {
            SpendKeys(1);
            return keyOpenType;
        }
        // This branch tests no balance itself: without a key, the caller must already have passed
        // CheckDiamonds for this same price.
        PayDiamonds(Price(isDiscount), diamondUsage);
        return OPEN_BOX_TYPE::DIAMOND;
    }

    void Announce(OPEN_BOX_TYPE openType, int count) const {
        // The total is read after countDraw has run, so it includes the opens being reported: a
        // player's first single open reports a total of 1, not 0.
        AnalysticsUtil::CollectGameOpenBoxEvent(boxId, openType, count,
                                                StoreModel::inst()->*openTimes);
        Message::Send(successMessage);
    }

    void Give(const Draw& draw, OPEN_BOX_TYPE openType) const {
        countDraw(draw);
        const Shared<EquipInfo> piece =
            EquipModel::inst()->GetNewEquip(draw.item->itemId, draw.item->equipId());
        WindowManager::Open<StoreEquipChestOpenOneWindow>(piece, type,
                                                          openType == OPEN_BOX_TYPE::DIAMOND);
        Announce(openType, 1);
    }

    void OpenWithAllKeys() const {
        // Read once, so that the rolls, the spending and the log agree on the number. With no key
        // the loop does not run, and the open is refused as empty.
        const int keys = keyCount();
        List<Draw> draws;
        DropList drops;
        for (int key = 0; key < keys; ++key) {
            const std::optional<Draw> draw = drawNext();
            if (!draw) continue;
            // Counted inside the loop because the next roll reads these counters. A purple run
            // with many keys can reach a guaranteed draw midway; counting after the loop would
            // give each roll the same drop id.
            countDraw(*draw);
            draws.Add(*draw);
            drops.Add(draw->drop);
        }
        if (draws.empty()) {
            RefuseEmptyOpen();
            return;
        }
        GivePieces(draws);
        SpendKeys(keys);
        WindowManager::Open<GetItemWindow>(drops);
        Announce(keyOpenType, keys);
    }
};

std::optional<Draw> DrawBlue() { return DrawPiece(StoreTool::GetChestBlueCurrDropId(false)); }

void CountBlueDraw(const Draw&) { StoreModel::inst()->chestBlueOpenTimes += 1; }

std::optional<Draw> DrawPurple() {
    const int left = StoreModel::inst()->chestPurpleGuaranteedLeftOpenTimes();
    return DrawPiece(StoreTool::GetChestPurpleCurrDrop(IsGuaranteed(left), false));
}

void CountPurpleDraw(const Draw& draw) {
    StoreModel& store = *StoreModel::inst();
    // The value that this draw was rolled with. It is read first because the last step overwrites
    // it, and the guaranteed count may rise only if this very draw was guaranteed.
    const int left = store.chestPurpleGuaranteedLeftOpenTimes();
    store.chestPurpleOpenTimes += 1;
    store.SetChestPurpleIsFirstOpen(false);
    if (IsGuaranteed(left)) store.chestPurpleGuaranteedDropTime += 1;
    store.SetChestPurpleGuaranteedLeftOpenTimes(
        LeftAfterDraw(left, draw.item->itemQuality, CHEST_PURPLE_GUARANTEED_NEED_OPEN_TIMES));
}

constexpr KeyChest BLUE_CHEST = {
    .type = StoreChestType::BLUE,
    .boxId = BoxId::BLUE,
    .cost = CHEST_BLUE_COST,
    .continuousOpenCost = CHEST_BLUE_CONTINUOUS_OPEN_COST,
    .diamondUsage = USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_BLUE_BOX,
    .keyItemId = ItemDefine::BLUE_KEY_ID,
    .keyOpenType = OPEN_BOX_TYPE::BLUE_KEY,
    .getKeyCount = &AchievementRewardModel::blueKeyCount,
    .setKeyCount = &AchievementRewardModel::SetBlueKeyCount,
    .openTimes = &StoreModel::chestBlueOpenTimes,
    .successMessage = MsgType::OPEN_EQUIP_CHEST_BLUE_SUCCESS,
    .drawNext = DrawBlue,
    .countDraw = CountBlueDraw,
};

constexpr KeyChest PURPLE_CHEST = {
    .type = StoreChestType::PURPLE,
    .boxId = BoxId::PURPLE,
    .cost = CHEST_PURPLE_COST,
    .continuousOpenCost = CHEST_PURPLE_CONTINUOUS_OPEN_COST,
    .diamondUsage = USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_PURPLR_BOX,
    .keyItemId = ItemDefine::PURPLE_KEY_ID,
    .keyOpenType = OPEN_BOX_TYPE::PURPLE_KEY,
    .getKeyCount = &AchievementRewardModel::purpleKeyCount,
    .setKeyCount = &AchievementRewardModel::SetPurpleKeyCount,
    .openTimes = &StoreModel::chestPurpleOpenTimes,
    .successMessage = MsgType::OPEN_EQUIP_CHEST_PURPLE_SUCCESS,
    .drawNext = DrawPurple,
    .countDraw = CountPurpleDraw,
};

void GiveFreeBlue(const Draw& draw, OPEN_BOX_TYPE openType) {
    // Set when the piece is given, not on the tap, so a video that is closed early leaves the free
    // open unused.
    StoreModel::inst()->SetChestBlueLastFreeOpenTime(Clock::Now());
    BLUE_CHEST.Give(draw, openType);
}

bool TryOpenFreeBlue() {
    const StoreVideo video(CHEST_BLUE_AD_SCENE);
    if (!video.IsSkipped() && !video.CheckAvailableOnTap()) return false;
    // Rolled before the video starts, so that an empty roll is refused before the player has
    // watched anything. The counters wait until Give.
    const std::optional<Draw> draw = DrawBlue();
    if (!draw) return RefuseEmptyOpen();
    if (video.IsSkipped()) {
        video.CountSkipped();
        GiveFreeBlue(*draw, OPEN_BOX_TYPE::FREE);
        return true;
    }
    // The draw is captured by value because the callback can run after this function has returned.
    video.Show([draw] {
        AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_AD, 0,
                                            USE_GOLD_USAGE::USE_GOLD_USAGE_AD_BLUE_BOX);
        GiveFreeBlue(*draw, OPEN_BOX_TYPE::AD);
    });
    return true;
}

}  // namespace

bool StoreTool::TryOpenEquipChestBlue(bool isDiscount, bool inStoreWindow) {
    StoreModel& store = *StoreModel::inst();
    const bool hasKey = BLUE_CHEST.keyCount() > 0;
    if (!hasKey && store.isChestBlueFree()) return TryOpenFreeBlue();
    if (!hasKey && !CheckDiamonds(BLUE_CHEST.Price(isDiscount), inStoreWindow)) return false;
    const std::optional<Draw> draw = DrawBlue();
    if (!draw) return RefuseEmptyOpen();

    // A new player, who has just used the starting key, soon has a reason to come back.
    if (hasKey && store.chestBlueOpenTimes == 0) {
        // Dates the last free open back, so that only the shorter first interval is left to wait.
        // If the usual interval were 1000 seconds and the first one 100, the stored time would lie
        // 900 seconds in the past, leaving 100. This has to come before Give, which raises the
        // open count tested above.
        store.SetChestBlueLastFreeOpenTime(Clock::Now().AddSeconds(
            CHEST_BLUE_FREE_INTERVAL_FIRST_TIME - CHEST_BLUE_FREE_INTERVAL));
    }
    // Pay runs first, being an argument, so the key or the diamonds are taken before Give grants
    // the piece.
    BLUE_CHEST.Give(*draw, BLUE_CHEST.Pay(isDiscount));
    return true;
}

bool StoreTool::TryOpenEquipChestPurple(bool isDiscount, bool inStoreWindow) {
    StoreModel& store = *StoreModel::inst();
    // Kept in a variable because storing the new free-open time below can change the answer before
    // the way of paying is chosen.
    const bool isFree = store.isChestPurpleFree();
    const bool costsDiamonds = !isFree && PURPLE_CHEST.keyCount() <= 0;
    if (costsDiamonds && !CheckDiamonds(PURPLE_CHEST.Price(isDiscount), inStoreWindow)) {
        return false;
    }
    const std::optional<Draw> draw = DrawPurple();
    if (!draw) return RefuseEmptyOpen();

    if (isFree) store.SetChestPurpleLastFreeOpenTime(Clock::Now());
    PURPLE_CHEST.Give(*draw, isFree ? OPEN_BOX_TYPE::FREE : PURPLE_CHEST.Pay(isDiscount));
    return true;
}

bool StoreTool::TryOpenEquipChestPurpleGolden(bool inStoreWindow) {
    if (!CheckDiamonds(CHEST_PURPLE_GOLDEN_COST, inStoreWindow)) return false;
    // The roll with this index uses the guaranteed drop id, so at most one roll of an open does.
    const int guaranteedIndex = Random::Range(0, CHEST_PURPLE_GOLDEN_DROP_TIMES);
    List<Draw> draws;
    for (int index = 0; index < CHEST_PURPLE_GOLDEN_DROP_TIMES; ++index) {
        const int dropId = GetChestPurpleGoldenCurrDropId(index == guaranteedIndex, false);
        if (const std::optional<Draw> draw = DrawPiece(dropId)) draws.Add(*draw);
    }
    if (draws.empty()) return RefuseEmptyOpen();

    StoreModel& store = *StoreModel::inst();
    // The purple chest reads and raises this count too, so a guaranteed draw in either chest moves
    // both along the same one-time list. Raising it after the loop is soon enough, as no two rolls
    // of one open use it.
    store.chestPurpleGuaranteedDropTime += 1;
    store.chestPurpleGoldenOpenTimes += 1;
    const EquipList pieces = GivePieces(draws);
    PayDiamonds(CHEST_PURPLE_GOLDEN_COST, USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_PURPLE_GOLDEN_BOX);
    WindowManager::Open<StoreEquipChestOpenMultiWindow>(StoreChestType::PURPLE_GOLDEN, pieces);
    AnalysticsUtil::CollectGameOpenBoxEvent(BoxId::PURPLE_GOLDEN, OPEN_BOX_TYPE::DIAMOND, 1,
                                            store.chestPurpleGoldenOpenTimes);
    Message::Send(MsgType::OPEN_EQUIP_CHEST_PURPLE_GOLDEN_SUCCESS);
    return true;
}

void StoreTool::OnceOpenEquipChestBlue() { BLUE_CHEST.OpenWithAllKeys(); }

void StoreTool::OnceOpenEquipChestPurple() { PURPLE_CHEST.OpenWithAllKeys(); }

int StoreTool::GetChestBlueCurrDropId(bool ignoreOnce) {
    const int usual = DropIdOfBestSection(DIC_CHEST_BLUE_SECTION_DROP_ID);
    if (ignoreOnce) return usual;
    // The count rises only after a draw, so the first open asks with 0 and the second with 1. The
    // usual id is passed along as the fallback.
    return DropIdOfDraw(CHEST_BLUE_ONCE_DROP_IDS, StoreModel::inst()->chestBlueOpenTimes, usual);
}

int StoreTool::GetChestPurpleCurrDrop(bool isGuaranteed, bool ignoreOnce) {
    const StoreModel& store = *StoreModel::inst();
    const int usual = DropIdOfBestSection(isGuaranteed ? DIC_CHEST_PURPLE_SECTION_GUARANTEED_DROP_ID
                                                       : DIC_CHEST_PURPLE_SECTION_DROP_ID);
    if (ignoreOnce) return usual;
    // Guaranteed draws have their own list and count, and are tested first: a first open that is
    // also guaranteed does not take the first-open drop.
    if (isGuaranteed) {
        return DropIdOfDraw(CHEST_PURPLE_ONCE_GUARANTEED_DROP_ID,
                            store.chestPurpleGuaranteedDropTime, usual);
    }
    return store.chestPurpleIsFirstOpen() ? CHEST_PURPLE_ONCE_DROP_ID.front() : usual;
}

int StoreTool::GetChestPurpleGoldenCurrDropId(bool isGuaranteed, bool /*ignoreOnce*/) {
    // The guaranteed roll borrows the purple chest's guaranteed drops, one-time ones included; the
    // other rolls use the golden chest's own table.
    return isGuaranteed ? GetChestPurpleCurrDrop(true, false)
                        : DropIdOfBestSection(DIC_CHEST_PURPLE_GOLDEN_SECTION_DROP_ID);
}

}  // namespace tarnwick
