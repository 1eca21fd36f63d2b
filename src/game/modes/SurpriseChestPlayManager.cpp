/*
 * Runs the surprise chest room from entry to exit. EnterSurprisePlay builds the room, sets out the
 * chests and listens for two messages: a chest picked, and the ad window closed. A pick starts
 * SelectChestHandle, which pays out, waits for the reward window and then either offers a second
 * chest or ends the phase. EndChestPhase opens the door and places the way out. The flag
 * openedWatchAd limits the room to one such offer, and LeaveSurprisePlay takes down what was
 * built.
 */
#include "game/modes/SurpriseChestPlayManager.h"

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleGuideObjects.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/DropItemManager.h"
#include "game/battle/runtime/FlyMoneyEffect.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/screens/BattleGuideDialogWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/modes/ExpeditionData.h"
#include "game/modes/SurpriseTransfers.h"
#include "game/modes/screens/SurpriseChestWindow.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

// FILLER_Z and AIR_WALL_Z are used with both signs, which places one piece on either side of the
// room's centre.
constexpr float FILLER_Z = 21.15f;
constexpr float AIR_WALL_Z = 11.95f;
constexpr float ARROW_HEIGHT = 0.01f;
constexpr int ARROW_LINES_FROM_FAR_EDGE = 7;
constexpr float CHEST_FIRST_X = 16.4f, CHEST_STEP_X = 3.6f, CHEST_Z = 5.4f;
constexpr float DROP_RANGE = 3;
constexpr int BURST_PARTICLES = 24;
constexpr float BURST_ANGLE = 3;
// What the chest held is named in the reward window, which opens two seconds after the pick, once
// it has flown to the hero, and closes by itself two seconds later: a glance away misses it.
constexpr float REWARD_CLOSE_DELAY = 2;
// Past this section a second chest may be offered.
constexpr int LAST_SECTION_WITH_ONE_CHEST = 2;

// Obstacles, arrow and exit are all measured from this one map, the first of its play type, so
// they agree on the room's size.
const BattleMapData& RoomMap() {
    return *BattleModel::inst()->dicSurpriseBattleMapData.At(SurprisePlayType::SURPRISE_CHEST)[0];
}

}  // namespace

// Chest 0 stands at x 16.4 and chest 1 at 20.0. Drops use the same formula, so they spring from
// the chest that was picked.
Vec3 SurpriseChestPlayManager::ChestPosition(int index) {
    return {CHEST_FIRST_X + CHEST_STEP_X * static_cast<float>(index), 0, CHEST_Z};
}

void SurpriseChestPlayManager::EnterSurprisePlay() {
    SurprisePlayManagerBase::EnterSurprisePlay();
    modelBattle->currSurpriseMapStartTime = Time::Now();
    modelBattle->currSurpriseMapDropedCoin = 0;
    modelBattle->currSurpriseMapPassed = false;
    // Cleared on each entry, so every room can make its own offer of a second chest.
    openedWatchAd = false;

    const std::string& texture =
        GameManager::inst()
            ->dicBattleMapSectionData.At(modelBattle->surpriseChestMapBattleMapDataSectionId)
            .battleMapTextureId;
    lstMap.Add(PlaceFloor(texture, SURPRISE_PLAY_MAP_SIZE_INDEX, 0, 0));
    for (const float z : {FILLER_Z, -FILLER_Z}) lstMap.Add(PlaceFloor(texture, 0, z, 0));
    lstObstacle = PlaceFileObstacles(RoomMap(), 0, 0, true);
    for (const float z : {AIR_WALL_Z, -AIR_WALL_Z}) {
        lstMapAirWall.Add(
            PlaceObstacle(MAP_AIR_WALL_PREFAB_PATH, {SURPRISE_PLAY_MAP_POS_X, 0, z}, 0, 0));
    }
    lstFog = CreateFogs();

    const float originZ = RoomMap().size().CellOffset(0, 0).z;
    const int lines = RoomMap().size().lines;
    const float arrowZ =
        originZ + static_cast<float>(lines - ARROW_LINES_FROM_FAR_EDGE) * MAP_GRID_SIZE;
    battleGuideArrow =
        PlaceObstacle(BATTLE_GUIDE_ARROW, {SURPRISE_PLAY_MAP_POS_X, ARROW_HEIGHT, arrowZ}, 0, 0);

    // The flag is saved at the moment of the pick, so coming back to an expedition room whose
    // chest was opened finds no chests. The phase then ends at once, before any window opens or
    // listener is added.
    const bool alreadyOpened = modelBattle->battleType == BattleType::EXPEDITION_BATTLE &&
                               Prefs::GetInt(PrefsKey::EXPEDITION_OPENED_SURPRISE_CHEST) != 0;
    if (alreadyOpened) return EndChestPhase();

    for (int index = 0; index < CHEST_COUNT; ++index) {
        lstChest.Add(
            PlaceObstacle(SURPRISE_CHEST_PREFAB_PATH, ChestPosition(index), FACING_HERO, 0));
    }
    // A saved guide count of 0 marks the player's first room, which adds the guide step and its
    // dialog to the usual window.
    const bool firstRoomEver = Prefs::GetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES) == 0;
    if (firstRoomEver) modelBattle->SetBattleGuideStep(BattleGuideStep::SURPRISE_CHEST);
    WindowManager::Open<SurpriseChestWindow>(firstRoomEver);
    if (firstRoomEver) WindowManager::Open<BattleGuideDialogWindow>();

    Message::AddListener(MsgType::SURPRISE_CHEST_SELECT, this,
                         &SurpriseChestPlayManager::OnSurpriseChestSelect);
    Message::AddListener(MsgType::CLOSE_SURPRISE_CHEST_WATCH_AD, this,
                         &SurpriseChestPlayManager::OnCloseSurpriseChestWatchAd);
}

void SurpriseChestPlayManager::OnSurpriseChestSelect(int index) {
    StartRoutine(SelectChestHandle(index));
}

// The waits are in game time, which stands still under the reward window.
Routine SurpriseChestPlayManager::SelectChestHandle(int index) {
    // Written before the first wait, so leaving the game during the animation does not bring the
    // chests back.
    if (modelBattle->battleType == BattleType::EXPEDITION_BATTLE) {
        Prefs::SetInt(PrefsKey::EXPEDITION_OPENED_SURPRISE_CHEST, 1);
    }
    const DropList drops = DropTool::RollDropInfos(DropTableId(), 1, true);
    CreateDropItems(drops, ChestPosition(index));
    battleAssets->PlaySound(SURPRISE_CHEST_OPEN_AUDIO_PATH);

    // An index outside the list gives null: the drops are still paid, and just the opening and
    // hiding of the chest are skipped.
    const Ref<SceneObject> chest = lstChest.HasIndex(index) ? lstChest[index] : nullptr;
    if (chest) chest->Get<SurpriseChestBehaviour>()->Open();
    // Decided once and kept for the whole routine, so that the chests, the windows and the ending
    // all follow the same branch.
    const bool secondChest = MayOpenSecondChest();
    if (!secondChest) WindowManager::Close<SurpriseChestWindow>();
    // The open chest stands while what it held springs out, and goes as that flies to the hero.
    co_await Seconds(1);
    // Without a second pick all the chests go. Otherwise just the opened one is hidden, and the
    // rest stay for the next pick.
    if (!secondChest) {
        RemoveChests();
    } else if (chest) {
        chest->SetActive(false);
    }
    EventCenter::Broadcast(SelfEventType::DropItemsFlyStart);
    co_await Seconds(1);
    WindowManager::Open<GetItemWindow>(drops, REWARD_CLOSE_DELAY);
    // Holds back the ad window or the opening of the door until the reward window is gone.
    co_await Until([] { return !WindowManager::IsOpenedOrOpening<GetItemWindow>(); });

    if (secondChest) {
        WindowManager::Open<SurpriseChestWatchAdWindow>();
        // Set as soon as the offer is made, accepted or not. The next pick then finds
        // MayOpenSecondChest false and ends the phase.
        openedWatchAd = true;
    } else {
        EndChestPhase();
    }
}

void SurpriseChestPlayManager::OnCloseSurpriseChestWatchAd(bool accepted) {
    // After acceptance the chests and the listener are still in place, so the second pick runs
    // SelectChestHandle again. A refusal ends the phase here instead.
    if (accepted) return;
    RemoveChests();
    EndChestPhase();
}

// Reached from three places: a room whose chest was already opened, a last pick and a refused ad.
void SurpriseChestPlayManager::EndChestPhase() {
    if (battleGuideArrow) battleGuideArrow->Get<BattleGuideArrowBehaviour>()->ShowGuideArrow();
    Message::Send(MsgType::OPEN_MAP_DOOR);
    CreateLeaveTransfer();
}

void SurpriseChestPlayManager::RemoveChests() {
    for (const auto& chest : lstChest) {
        if (!chest) continue;
        // The first opened chest may have been hidden while a second was on offer, so it is shown
        // again before it removes itself.
        chest->SetActive(true);
        chest->Get<ObstacleBehaviourBase>()->RemoveSelf();
    }
    // Emptying the list lets LeaveSurprisePlay call this again without removing a chest twice.
    lstChest.clear();
}

// In the expedition the chest is the grid being fought, one line past where the team stands.
int SurpriseChestPlayManager::DropTableId() const {
    if (const ExpeditionBattleData* grid = modelBattle->GetExpeditionBattleData()) {
        return grid->dropId;
    }
    return modelBattle->sectionData().surpriseDropId;
}

// A best section of 2 gives one chest; from 3 on a second may be offered, once per room.
bool SurpriseChestPlayManager::MayOpenSecondChest() const {
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE, false);
    return best > LAST_SECTION_WITH_ONE_CHEST && !openedWatchAd;
}

// Coins and diamonds join the battle's takings; anything else lands as a pick-up by the chest.
void SurpriseChestPlayManager::CreateDropItems(const DropList& drops, Vec3 dropPos) {
    // Amounts are summed first, so two coin drops of 50 give one spray, one sound and one event
    // for 100.
    int coins = 0;
    int diamonds = 0;
    for (const auto& drop : drops) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        // A drop whose id has no item data is passed over, and the others are still paid.
        if (!item) continue;
        if (item->itemType == ItemType::CURRENCY &&
            item->itemParam == static_cast<int>(CurrencyType::DIAMOND)) {
            diamonds += drop->dropItemCount;
        } else if (item->itemType == ItemType::CURRENCY &&
                   item->itemParam == static_cast<int>(CurrencyType::COIN)) {
            coins += drop->dropItemCount;
        } else {
            DropItemManager::inst()->CreateDropItem(drop, dropPos, DROP_RANGE);
        }
    }
    if (coins > 0) {
        FlyMoneyEffect::Spray(DROP_COIN_EFFECT_PATH, dropPos, BURST_PARTICLES, BURST_ANGLE);
        battleAssets->PlaySound(DROP_COIN_AUDIO_PATH);
        modelBattle->getedCoin += static_cast<float>(coins);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, coins,
                                              GAIN_MONEY_USAGE::SURPRISE_CHEST_GAIN);
        EventCenter::Broadcast(SelfEventType::UPDATECOINCOUNT);
    }
    if (diamonds > 0) {
        FlyMoneyEffect::Spray(DROP_DIAMOND_EFFECT_PATH, dropPos, BURST_PARTICLES, BURST_ANGLE);
        battleAssets->PlaySound(DROP_COIN_AUDIO_PATH);
        // The sum stops at the type's limit instead of wrapping round to a negative amount.
        modelBattle->getedDiamond = Math::SaturatingAdd(modelBattle->getedDiamond, diamonds);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND, diamonds,
                                              GAIN_MONEY_USAGE::SURPRISE_CHEST_GAIN);
        EventCenter::Broadcast(SelfEventType::UPDATECOINCOUNT);
    }
}

void SurpriseChestPlayManager::CreateLeaveTransfer() {
    // Half the room's depth less half a cell is the middle of the last line when the room is
    // centred on z 0. With 11 lines that is 5 cells from the centre.
    const float z =
        static_cast<float>(RoomMap().size().lines) * MAP_GRID_SIZE / 2 - MAP_GRID_SIZE / 2;
    PlaceObstacle(LEAVE_SURPRISE_MAP_TRANSFER_PREFAB_PATH, {SURPRISE_PLAY_MAP_POS_X, 0, z},
                  FACING_HERO, 0);
}

void SurpriseChestPlayManager::LeaveSurprisePlay() {
    // Listening stops first, so a late pick or ad answer cannot start work on a room that is being
    // taken down.
    StopListening();
    WindowManager::Close<SurpriseChestWindow>();
    RemoveChests();
    RemoveFloors(lstMap);
    RemoveObstacles(lstObstacle);
    RemoveObstacles(lstMapAirWall);
    RemoveFogs(lstFog);
    // An arrow that is already inactive is not asked to remove itself; the reference is dropped in
    // either case.
    if (battleGuideArrow && battleGuideArrow->activeSelf()) {
        battleGuideArrow->Get<ObstacleBehaviourBase>()->RemoveSelf();
    }
    battleGuideArrow = nullptr;
}

// Covers destruction without a regular exit: the listeners are registered with this object and
// must not outlive it.
void SurpriseChestPlayManager::OnDestroy() { StopListening(); }

void SurpriseChestPlayManager::StopListening() {
    Message::RemoveListener(MsgType::SURPRISE_CHEST_SELECT, this,
                            &SurpriseChestPlayManager::OnSurpriseChestSelect);
    Message::RemoveListener(MsgType::CLOSE_SURPRISE_CHEST_WATCH_AD, this,
                            &SurpriseChestPlayManager::OnCloseSurpriseChestWatchAd);
}

}  // namespace tarnwick
