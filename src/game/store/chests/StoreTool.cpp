/*
 * Opens the debris chests and theme gifts for diamonds, and answers which section packs are on
 * offer. Both opens take the same path: check the balance, roll and grant, then charge, move the
 * saved counters and report, so a roll that gives nothing costs nothing. The two debris chests
 * share one routine and differ in their constants and in the StoreModel counter that these point
 * to. The pack queries only read the goods table, the player's progress and the purchase counts.
 */
#include "game/store/chests/StoreTool.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/AssetManager.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/liveops/QuestModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/ChestRules.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "widgets/Graph.h"

namespace tarnwick {

using namespace ChestRules;
using namespace StoreDefine;

namespace {

constexpr Vec3 STARS_POSITION = {0, 0, 2000};
constexpr float STARS_SCALE = 100;

// Grants and shows what the rolls give; false when that is nothing.
bool TryGiveRolls(int dropId, int rolls, GAIN_MATERIAL_TYPE gainType) {
    // Gathers all rolls of a multi open, so that they are granted together and shown in one
    // window.
    DropList drops;
    for (int roll = 0; roll < rolls; ++roll) drops.AddRange(DropTool::RollDropInfos(dropId));
    if (drops.empty()) return false;
    [[maybe_unused]] const GiveItemResult result =
        ItemTool::GetAllDropItems(drops, GAIN_MONEY_USAGE::NONE, gainType);
    WindowManager::Open<GetItemWindow>(result);
    return true;
}

// One debris chest as data, with the open that works on it. The counter is reached through a
// getter and a setter of StoreModel, so a change goes through the same setter that other code
// would use.
struct DebrisChest {
    BoxId boxId;
    int cost;
    int multiOpenCost;
    int freeOpenTimes;  // the first single opens of a game
    GAIN_MATERIAL_TYPE gainType;
    USE_GOLD_USAGE diamondUsage;
    int (StoreModel::*getOpenTimes)() const;
    void (StoreModel::*setOpenTimes)(int);

    bool TryOpen(int dropId, bool inStoreWindow, bool multiOpen) const {
        StoreModel& store = *StoreModel::inst();
        // A negative count is read as 0, as it would otherwise lengthen the free opens: with 2
        // free ones, -3 would give five.
        const int opened = std::max((store.*getOpenTimes)(), 0);
        // With `freeOpenTimes` at 2, single opens are free at counts 0 and 1 and paid from 2 on. A
        // multi open is always paid, but its count still uses up the free ones.
        const bool isFree = !multiOpen && opened < freeOpenTimes;
        const int price = multiOpen ? multiOpenCost : cost;
        const int count = OpenCount(multiOpen);
        if (!isFree && !CheckDiamonds(price, inStoreWindow)) return false;
        // The items are granted here, ahead of the charge, so the balance check must stay above
        // this line.
        if (!TryGiveRolls(dropId, count, gainType)) return false;

        if (!isFree) PayDiamonds(price, diamondUsage);
        const int total = Math::SaturatingAdd(opened, count);
        (store.*setOpenTimes)(total);
        AnalysticsUtil::CollectGameOpenBoxEvent(
            boxId, isFree ? OPEN_BOX_TYPE::FREE : OPEN_BOX_TYPE::DIAMOND, count, total);
        Message::Send(MsgType::OPEN_DEBRIS_CHEST_SUCCESS, multiOpen);
        return true;
    }
};

constexpr DebrisChest EQUIP_UPGRADE_DEBRIS_CHEST = {
    .boxId = BoxId::EQUIP_UPGRADE_DEBRIS,
    .cost = EQUIP_UPGRADE_DEBRIS_CHEST_COST_DIAMOND,
    .multiOpenCost = EQUIP_UPGRADE_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND,
    .freeOpenTimes = EQUIP_UPGRADE_DEBRIS_CHEST_FREE_OPEN_TIMES,
    .gainType = GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EQUIP_UPGRADE_DEBRIS_CHEST,
    .diamondUsage = USE_GOLD_USAGE::USE_GOLD_USAGE_OPEN_EQUIP_UPGRADE_DEBRIS_CHEST,
    .getOpenTimes = &StoreModel::equipUpgradeDebrisChestOpenTimes,
    .setOpenTimes = &StoreModel::SetEquipUpgradeDebrisChestOpenTimes,
};

// With no free opens the count, which is read as at least 0, can never pass the free test, so each
// open is paid.
constexpr DebrisChest HERO_DEBRIS_CHEST = {
    .boxId = BoxId::HERO_DEBRIS,
    .cost = HERO_DEBRIS_CHEST_COST_DIAMOND,
    .multiOpenCost = HERO_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND,
    .freeOpenTimes = 0,
    .gainType = GAIN_MATERIAL_TYPE::MATERAIL_GAIN_HERO_DEBRIS_CHEST,
    .diamondUsage = USE_GOLD_USAGE::USE_GOLD_USAGE_OPEN_HERO_DEBRIS_CHEST,
    .getOpenTimes = &StoreModel::heroDebrisChestOpenTimes,
    .setOpenTimes = &StoreModel::SetHeroDebrisChestOpenTimes,
};

bool WasBought(const GoodsData& goods) {
    return IAPCenter::inst()->GetBuyGoodsCount(goods.goodsId) != 0;
}

}  // namespace

bool StoreTool::DebrisChestUnlocked() {
    return QuestModel::inst()->IsQuestReceived(STORE_DEBRIS_CHEST_UNLOCK_QUEST_ID);
}

bool StoreTool::TryOpenEquipUpgradeDebrisChest(bool inStoreWindow, bool multiOpen) {
    // The drop id is looked up at each open, so the contents follow the best section reached by
    // then; all rolls of a multi open share it.
    return EQUIP_UPGRADE_DEBRIS_CHEST.TryOpen(GetCurrEquipUpgradeDebrisChestDropId(), inStoreWindow,
                                              multiOpen);
}

bool StoreTool::TryOpenHeroDebrisChest(bool inStoreWindow, bool multiOpen) {
    return HERO_DEBRIS_CHEST.TryOpen(HERO_DEBRIS_CHEST_DROP_ID, inStoreWindow, multiOpen);
}

int StoreTool::GetCurrEquipUpgradeDebrisChestDropId() {
    return DropIdOfBestSection(DIC_EQUIP_UPGRADE_DEBRIS_CHEST_SECTION_DROP_ID);
}

bool StoreTool::TryOpenThemeGift(const ThemeGiftData& themeGiftData, bool isPurchaseWindow,
                                 bool inStoreWindow) {
    if (!CheckDiamonds(THEME_GIFT_COST, inStoreWindow)) return false;
    // A reference, because the changes below must land in the record that SaveThemeGiftInfo
    // writes.
    ThemeGiftInfo& gift = StoreModel::inst()->dicThemeGiftInfo.At(themeGiftData.id);
    const int reportedId = ParseInt(themeGiftData.id);
    // Chosen before the counter moves: the purchase made while it stands at 1 gets the guaranteed
    // drop.
    const int dropId = IsGuaranteed(gift.guaranteedLeftOpenTimes) ? themeGiftData.guaranteedDropId
                                                                  : themeGiftData.dropId;
    if (!TryGiveRolls(dropId, 1, GAIN_MATERIAL_TYPE::MATERIAL_GAIN_THEME_GIFT)) return false;

    GameManager::inst()->ChangeDiamond(-THEME_GIFT_COST);
    // Nothing here starts the count over: from 3, the third purchase is the guaranteed one, and
    // those made at 0 and below roll the ordinary drop again.
    gift.guaranteedLeftOpenTimes = Math::SaturatingAdd(gift.guaranteedLeftOpenTimes, -1);
    gift.totalBuyCount = Math::SaturatingAdd(gift.totalBuyCount, 1);
    // One save covers both counters, so it has to follow both changes.
    StoreModel::inst()->SaveThemeGiftInfo();
    PurchaseWindowModel::inst()->boughtSectionGiftOrThemeGift = true;
    // Once all is saved: the box that was bought, then what it cost.
    AnalysticsUtil::CollectBuyBoxEvent(BOX_TYPE::THEME_GIFT, themeGiftData.id, gift.totalBuyCount);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, THEME_GIFT_COST,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_BUY_THEME_GIFT, reportedId);
    if (isPurchaseWindow) AnalysticsUtil::CollectPurchaseThemeGiftBuyEvent();
    return true;
}

bool StoreTool::IsCanBuySectionGoods(int sectionId) {
    const SectionData* section = GameManager::inst()->GetSectionData(sectionId);
    if (!section) return false;
    const bool isHeroMode = section->sectionGroup == SectionGroup::HERO_MODE;
    // Sections outside the normal and hero modes have no packs to look for.
    if (!isHeroMode && section->sectionGroup != SectionGroup::NORMAL_MODE) return false;
    const GoodsList& packs = StoreModel::inst()->GetGoodsDataByGroup(
        isHeroMode ? GoodsGroup::HERO_SECTION_GIFT : GoodsGroup::SECTION_GIFT);
    // A pack belongs to the section that unlocks it; a section without a pack ends up as false.
    const GoodsData* pack =
        packs.FindOrEmpty([&](const GoodsData* each) { return each->unlockSection == sectionId; });
    return pack && !WasBought(*pack);
}

// Gives positions in the group's table, not ids, and leaves out what was bought. With packs for
// sections 5, 10 and 15, the first bought and only section 5 unlocked, the answer is just index 1:
// its predecessor was bought, while index 2 still waits for its section.
List<int> StoreTool::GetCanBuyGoodsIndexList(GoodsGroup goodsGroup, bool bCheckExist) {
    const GoodsList& packs = StoreModel::inst()->GetGoodsDataByGroup(goodsGroup);
    List<int> offered;
    for (int index = 0; index < packs.Count(); ++index) {
        if (WasBought(*packs[index])) continue;
        // Buying a pack brings the next one on sale ahead of its section.
        const bool isDue = GameManager::inst()->IsSectionUnlocked(packs[index]->unlockSection) ||
                           (index > 0 && WasBought(*packs[index - 1]));
        if (!isDue) continue;
        offered.Add(index);
        // One entry is enough for a caller that only asks whether anything is on offer.
        if (bCheckExist) break;
    }
    return offered;
}

void StoreTool::ShowBtnStarsEffect(Graph& holder) {
    const Template* effect = AssetManager::Load<Template>(CHEST_PURPLE_GOLDEN_BTN_EFFECT);
    // Without the effect the holder keeps what it has.
    if (!effect) return;
    const Ref<SceneObject> stars = effect->Instantiate();
    // Position, rotation and scale are all set, so the template's own placement does not matter.
    stars->SetLocalPosition(STARS_POSITION);
    stars->SetLocalEulerAngles(Vec3(0));
    stars->SetLocalScale(STARS_SCALE);
    holder.SetObject(stars);
}

// Turns the fraction taken off into a multiple of value: 0.5 gives "2X" and 0.75 gives "4X".
// `discount` must stay below 1, where the divisor reaches 0.
std::string StoreTool::ValueBadge(float discount) {
    constexpr float NO_DISCOUNT = 0.00001f;
    // The formula would give "1X" here, so no discount is answered apart; the tolerance takes in
    // float values that are almost 0.
    if (std::abs(discount) < NO_DISCOUNT) return "0X";
    return Format("{0}X", Math::RoundToInt(1 / (1 - discount)));
}

}  // namespace tarnwick
