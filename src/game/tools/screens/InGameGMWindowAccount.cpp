/*
 * Account half of the GM window: it connects the buttons to handlers that change the player's
 * stored progress, such as currency, heroes, pets, quests, shops and expedition records.
 * InitAccountControl does the wiring, and a click then reads its input box, parses the text and
 * calls the game model that owns the data. A number that does not parse ends the click before
 * anything is changed. Handlers hold no state of their own; what they change lives in the shared
 * model instances, and feedback goes to the window's log or, for the drop test, to a result label.
 * Two handlers, the rank upload and the ad test, finish in a callback.
 */
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "game/ads/AdLabor.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipData.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/liveops/QuestData.h"
#include "game/liveops/QuestModel.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionRankTool.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/online/IZorvFirebaseAuth.h"
#include "game/online/ThirdSDK.h"
#include "game/pets/PetData.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/tools/screens/InGameGMWindow.h"

namespace tarnwick {
namespace {

// The readiness check and the playback both use this id, so the answer of the first applies to the
// second.
constexpr const char* AD_TEST_SCENE = "scn_video_baoxiang";
constexpr double DAY_SECONDS = 86400;
constexpr const char* DROP_SEPARATOR = "      ";

// A number that is out of range, or a floor below 1, counts as not typed.
std::optional<int> Floor(const std::string& text) {
    // Callers subtract 1 to get a zero-based index, so the lower bound keeps that index from going
    // negative: "1" passes and becomes 0, while "0" is refused.
    const std::optional<int> floor = TryParseInt(text);
    return floor && *floor >= 1 ? floor : std::nullopt;
}

}  // namespace

// Handlers read their input boxes at the time of the click, so this needs to run only to attach
// them and does not depend on what the boxes hold.
void InGameGMWindow::InitAccountControl() {
    UIInGameGMFrame& frame = *skin();
    frame.btnDebugTest->onClick.Add(this, &InGameGMWindow::OnDebugTestBtnClick);
    frame.btnGetItem->onClick.Add(this, &InGameGMWindow::OnGetItemBtnClick);
    frame.btnSetPassRecord->onClick.Add(this, &InGameGMWindow::OnSetPassRecordBtnClick);
    frame.btnAddExperience->onClick.Add(this, &InGameGMWindow::OnAddExperienceBtnClick);
    // The sign is not restricted: a typed -50 is passed on as a change of -50. Text that does not
    // parse changes nothing and logs nothing.
    frame.btnAddDiamond->onClick.Add(this, [this] {
        if (const auto diamond = TryParseInt(skin()->inputAddDiamond->text())) {
            GameManager::inst()->ChangeDiamond(*diamond);
            ShowLog(Format("增加钻石 {0}", *diamond));
        }
    });
    frame.btnAddCoin->onClick.Add(this, [this] {
        if (const auto coin = TryParseInt(skin()->inputAddCoin->text())) {
            GameManager::inst()->ChangeCoin(*coin);
            ShowLog(Format("增加金币 {0}", *coin));
        }
    });
    frame.btnGetHero->onClick.Add(this, &InGameGMWindow::OnGetHeroBtnClick);
    frame.btnGetPet->onClick.Add(this, &InGameGMWindow::OnGetPetBtnClick);
    frame.btnTestDrop->onClick.Add(this, &InGameGMWindow::OnTestDropBtnClick);
    frame.btnSuperRouletteCount->onClick.Add(this, &InGameGMWindow::OnSuperRouletteCountBtnClick);
    // Needs neither input nor the window, so the lambda captures nothing and writes no log line.
    frame.btnResetExpedition->onClick.Add(this, [] { ExpeditionModel::inst()->ResetExpedition(); });
    frame.btnResetPurchaseWindow->onClick.Add(this, &InGameGMWindow::OnResetPurchaseWindowBtnClick);
    frame.btnSwitchActivitySection->onClick.Add(this,
                                                &InGameGMWindow::OnSwitchActivitySectionBtnClick);
    frame.btnChangeExpeditionFloor->onClick.Add(this,
                                                &InGameGMWindow::OnChangeExpeditionFloorBtnClick);
    frame.btnSetExpeditionRankRecord->onClick.Add(
        this, &InGameGMWindow::OnSetExpeditionRankRecordBtnClick);
    frame.btnCompleteAllMainQuest->onClick.Add(this,
                                               &InGameGMWindow::OnCompleteAllMainQuestBtnClick);
    frame.btnResetMainShopGoods->onClick.Add(this, &InGameGMWindow::OnResetMainShopGoodsBtnClick);
    frame.btnResetPokerPlayedTimes->onClick.Add(
        this, [] { TexasHoldemPokerModel::inst()->SetPlayedTimesToday(0); });
    frame.btnAdTest->onClick.Add(this, &InGameGMWindow::OnAdTestBtnClick);
}

void InGameGMWindow::OnGetItemBtnClick() {
    const std::string itemId(Text::Trim(skin()->inputItemId->text()));
    const std::string countText = skin()->inputItemCount->text();
    // An empty box means one piece, but text that is not a number ends the click: "" gives 1, "5"
    // gives 5, "abc" gives nothing.
    const std::optional<int> count = countText.empty() ? 1 : TryParseInt(countText);
    if (!count) return;
    // Looked up before giving, so an unknown id is reported instead of reaching ItemTool; the row
    // also supplies the type and name for the log line.
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    if (!item) return ShowLog("无效的物品id");
    ItemTool::GiveItem(DropInfo::Create(itemId, *count));
    ShowLog(
        Format(item->itemType == ItemType::EQUIP ? "获得装备 {0}, {1}件" : "获得物品 {0}, {1}个",
               item->itemName_t(), *count));
}

void InGameGMWindow::OnSetPassRecordBtnClick() {
    const std::optional<int> section = TryParseInt(skin()->inputNowSection->text());
    GameManager& game = *GameManager::inst();
    // An unparsed number and an unknown section both end as a null row, so the single test below
    // covers both. Past it, section surely holds a value, which the search lambda relies on.
    const SectionData* row = section ? game.dicSectionData.Find(*section) : nullptr;
    if (!row) return;
    const List<const SectionData*>& group = game.dicGroupSectionData.At(row->sectionGroup);
    // Progress is saved by position within the group, not by section number. In a group holding
    // sections 11, 12 and 13, typing 12 saves index 1.
    const int index =
        group.FindIndex([&](const SectionData* other) { return other->section == *section; });
    game.SaveSectionPassInfo(row->sectionGroup, index, 0, 0);
    // The selected section follows the new record only in these two modes; for another group just
    // the pass record changes.
    if (row->sectionGroup == SectionGroup::HERO_MODE) game.SetSelectSectionIndexHeroMode(index);
    if (row->sectionGroup == SectionGroup::NORMAL_MODE) game.SetSelectSectionIndex(index);
    ShowLog("过关记录设置完毕");
}

void InGameGMWindow::OnAddExperienceBtnClick() {
    const std::optional<int> added = TryParseInt(skin()->inputAddExp->text());
    if (!added) return;
    GameManager& game = *GameManager::inst();
    // Both terms are int, so adding them in 64 bits cannot overflow however large the typed amount
    // is.
    int64_t experience = int64_t{game.Getexperience()} + *added;
    int level = game.GetPlayerLv();
    // Each pass pays the cost of the current level and moves up one. With costs of 100 for level 3
    // and 150 for level 4, 270 points at level 3 become 170 at level 4 and then 20 at level 5. The
    // level only climbs: a negative amount lowers the experience but never takes a level back.
    while (level < game.GetPlayerMaxLv() && experience >= game.GetExperienceMax(level)) {
        experience -= game.GetExperienceMax(level);
        ++level;
    }
    // What stays above the last level is kept, as far as a counter holds.
    experience = std::clamp<int64_t>(experience, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max());
    // Level and experience are written together after the loop, which works on local copies, so
    // the intermediate levels are never stored.
    game.SetPlayerLv(level);
    game.SetExperience(static_cast<int>(experience));
}

void InGameGMWindow::OnGetHeroBtnClick() {
    const std::optional<int> number = TryParseInt(skin()->inputHeroId->text());
    // The smallest int has no positive counterpart, so std::abs on it would overflow.
    if (!number || *number == std::numeric_limits<int>::min()) return;
    // The sign picks the action and the magnitude names the hero: 12 unlocks hero "12", -12
    // removes hero "12".
    const std::string heroId = std::to_string(std::abs(*number));
    HeroModel& heroes = *HeroModel::inst();
    if (!heroes.GetHeroData(heroId)) return ShowLog("无效的英雄id");
    const bool unlocked = heroes.IsHeroUnlocked(heroId);
    if (*number >= 1) {
        if (unlocked) return ShowLog("已解锁的英雄id");
        heroes.UnlockNewHero(heroId);
        return ShowLog("英雄解锁成功");
    }
    // Reached for numbers below 1. A hero that is not unlocked has nothing to remove, so only a
    // message is shown.
    if (!unlocked) return ShowLog("已删除对应英雄");
    heroes.RemoveHero(heroId);
    ShowLog("英雄删除成功");
}

void InGameGMWindow::OnGetPetBtnClick() {
    const std::optional<int> petId = TryParseInt(skin()->inputPetId->text());
    if (!petId) return;
    PetModel& pets = *PetModel::inst();
    // -1 stands for every pet. The flags are set in memory first and saved once after the loop.
    if (*petId == -1) {
        for (const auto& [id, pet] : pets.dicPetInfo) pet->unlocked = true;
        pets.SavePetInfos();
        return ShowLog("获得所有宠物");
    }
    // Both lookups must succeed: the player's record is what gets unlocked, and the data row
    // supplies the name for the log.
    const Shared<PetInfo>* pet = pets.dicPetInfo.Find(*petId);
    const PetData* row = pets.dicPetData.Find(*petId);
    if (!pet || !row) return ShowLog("无效的宠物id");
    (*pet)->unlocked = true;
    pets.SavePetInfos();
    ShowLog(Format("获得宠物 {0}", row->petName_t()));
}

// Rolls the drop once and prints the outcome. The handler itself hands nothing to the player,
// unlike OnGetItemBtnClick, which goes through ItemTool::GiveItem.
void InGameGMWindow::OnTestDropBtnClick() {
    const std::optional<int> dropId = TryParseInt(skin()->inputTestDropId->text());
    if (!dropId) return;
    const DropList drops = DropTool::RollDropInfos(*dropId, 1, false);
    if (drops.empty()) return skin()->txtTestDropResult->SetText("未掉落物品");
    std::string result;
    for (const Shared<DropInfo>& drop : drops) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        // A drop without an item row is still listed, under its raw id.
        const std::string name = item ? item->itemName_t() : drop->dropItemId;
        // Equipment also shows its quality in brackets, as in "name(quality) *1"; other drops read
        // "name *3".
        if (item && item->itemType == ItemType::EQUIP) {
            result +=
                Format("{0}({1}) *{2}", name,
                       ItemTool::GetItemQualityDesc(item->itemQuality, false), drop->dropItemCount);
        } else {
            result += Format("{0} *{1}", name, drop->dropItemCount);
        }
        result += DROP_SEPARATOR;
    }
    skin()->txtTestDropResult->SetText(result);
}

void InGameGMWindow::OnSuperRouletteCountBtnClick() {
    const std::optional<int> count = TryParseInt(skin()->inputRouletteCount->text());
    if (!count) return;
    // Assigned directly and not range-checked, so zero and negative counts are stored as typed.
    RouletteModel::inst()->superTempRouletteUseCnt = *count;
    ShowLog("转动次数设定成功");
}

void InGameGMWindow::OnResetPurchaseWindowBtnClick() {
    GameManager& game = *GameManager::inst();
    const DateTime now = Clock::Now();
    // Only an account younger than a day is moved back. One first entered two hours ago becomes
    // exactly 24 hours old; one from three days ago keeps its time.
    if ((now - game.firstEnterTime()).totalSeconds() < DAY_SECONDS)
        game.SetFirstEnterTime(now.AddSeconds(-DAY_SECONDS));
    PurchaseWindowModel& offers = *PurchaseWindowModel::inst();
    // Every cool-down, also those of the offers that the record's own reset leaves.
    PurchaseWindowInfo& info = offers.purchaseWindowInfo();
    // The fields below are zeroed after this reset and before the save, so the stored record
    // carries both changes.
    info.InitData();
    info.heroUpgradeIconEndTime = info.heroAwakeIconEndTime = info.petUpIconEndTime = 0;
    info.secondDayGiftLastOpenTime = 0;
    offers.SavePurchaseWindowInfo();
    ShowLog("重置内购弹窗冷却成功");
}

// Today's sweep count and this week's entry count are zeroed along with the section info, so
// attempts already used do not carry over.
void InGameGMWindow::OnSwitchActivitySectionBtnClick() {
    ActivitySectionModel::inst()->ResetActivitySectionInfo();
    GameModel::inst()->SetSweepedCountToday(0);
    Expedition2Model::inst()->SetEnteredTimesThisWeek(0);
    ShowLog("切换开启的活动副本成功");
}

void InGameGMWindow::OnChangeExpeditionFloorBtnClick() {
    const std::optional<int> floor = Floor(skin()->inputExpeditionFloor->text());
    if (!floor) return;
    ExpeditionModel& expedition = *ExpeditionModel::inst();
    // The typed floor counts from 1 and the index from 0. Typing 5 gives index 4 and a passed
    // floor of 4, meaning the four floors below it count as done.
    expedition.currFloorIndex = *floor - 1;
    expedition.SaveExpeditionInfo();
    expedition.ResetExpeditionGridInfo();
    expedition.passedFloor = *floor - 1;
    // Only the floor differs in this record; the two battle times are handed back with the values
    // the model already holds.
    expedition.UpdateExpeditionRecord(*floor - 1, expedition.usedExpeditionBattleTime,
                                      expedition.lastPassedFinalBossFloorUsedBattleTime);
    ShowLog("远征层数切换成功");
}

// Checks run in order, each with its own message, and nothing is uploaded until floor, time and
// rank id are all present.
void InGameGMWindow::OnSetExpeditionRankRecordBtnClick() {
    const std::optional<int> floor = TryParseInt(skin()->inputExpeditionRankFloor->text());
    if (!floor) return ShowLog("请设置层数");
    const std::optional<int> passTime = TryParseInt(skin()->inputExpeditionRankPasstime->text());
    if (!passTime) return ShowLog("请设置通过时间");
    // 0 is the default when no rank id has been stored, and anything below 1 stops the upload.
    const int rankId = static_cast<int>(Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID, 0));
    if (rankId < 1) return ShowLog("请先通过当前远征层");
    ShowLog("记录上传中");
    // Plain copies for the callback to capture by value, since it may run after this method has
    // returned and its locals are gone.
    const int flr = *floor;
    const int pstm = *passTime;
    ExpeditionRankTool::_UploadPassData(
        rankId, flr, pstm, {this, [this, flr, pstm](bool succeeded) {
                                // A failed upload leaves the locally stored best record as it was;
                                // only a success overwrites it with the values just sent.
                                if (!succeeded) return ShowLog("远征排行榜记录切换失败");
                                ShowLog("远征排行榜记录切换成功");
                                const uint32_t now = TimeManager::GetAnyUtcTime();
                                SaveJson(PrefsKey::EXPEDITION_RANK_BEST_RECORD,
                                         RemoteExpeditionBestRecord{flr, pstm, now, now});
                            }});
}

void InGameGMWindow::OnCompleteAllMainQuestBtnClick() {
    QuestModel& quests = *QuestModel::inst();
    for (const QuestData& quest : quests.lstQuestData) {
        if (quest.questGroup != QuestGroup::MAIN) continue;
        // Quests already at REWARDED are skipped, so their state change is not triggered again.
        // The others jump straight to REWARDED from whatever state they are in.
        if (quests.GetQuestInfo(quest.questId).questState == QuestState::REWARDED) continue;
        quests.ChangeQuestState(quest.questId, QuestState::REWARDED);
    }
}

void InGameGMWindow::OnResetMainShopGoodsBtnClick() {
    for (const int shopId : StoreDefine::LST_MAIN_SHOP_ID)
        StoreModel::inst()->RefreshShopInfo(shopId, Clock::Now());
}

// Takes comma-separated text whose first part picks the action. At least two parts are required
// although only the first is read: "3,0" signs out when a Google or Apple provider is linked,
// "4,0" signs out without that condition, and "3" alone does nothing.
void InGameGMWindow::OnDebugTestBtnClick() {
    const List<std::string> parts = Text::Split(skin()->inputDebugParam->text(), ',');
    if (parts.Count() < 2) return;
    IZorvFirebaseAuth& auth = *ThirdSDK::GetAuthInterface();
    if (parts[0] == "3") {
        if (auth.HasProvider(FIREBASE_PROVIDER_ID::GOOGLE) ||
            auth.HasProvider(FIREBASE_PROVIDER_ID::APPLE))
            auth.SignOut();
    } else if (parts[0] == "4") {
        auth.SignOut();
    }
}

void InGameGMWindow::OnAdTestBtnClick() {
    if (!AdLabor::IsAvaiable(AD_TEST_SCENE, false)) return ShowLog(GameText::AD_NOT_READY());
    ShowLog("开始播放广告");
    // The callback reports whether a reward was earned; it only logs the result and grants
    // nothing.
    AdLabor::ShowVideoAd(AD_TEST_SCENE, {this, [this](bool rewarded) {
                                             ShowLog(std::string("关闭广告，是否有奖励：") +
                                                     (rewarded ? "True" : "False"));
                                         }});
}

}  // namespace tarnwick
