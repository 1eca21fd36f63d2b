/*
 * Lays the maps of one room end to end, runs a timed fight on the map at index FIGHT_MAP, and
 * takes the room down again. EnterSurprisePlay places floors, obstacles and fogs and then opens
 * the door of the entry map. When an ENTER_MAP message finds the hero on the fight map, OnEnterMap
 * starts WaitPassMap, which waits out the limit, ends the remaining enemies, reports the coins and
 * opens the door again. The map index, the passed flag and the coin count are shared with other
 * battle code through the battle model.
 */
#include "game/modes/SurpriseEnemyPlayManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/Enemy20001CreateTransfer.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/items/ItemDefine.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

// The wall stands this far before the near edge of the entry map, on the side of lower z.
constexpr float AIR_WALL_BEHIND = 2.5f;
// Of the fight map, from its near edge: where the fight begins.
// From the centre of the map's first line of cells.
constexpr float START_TRIGGER_Z = MAP_GRID_SIZE;
// Replaces only the z size of the trigger's box; its width and height stay as the prefab has them.
constexpr float START_TRIGGER_DEPTH = 1;
constexpr float FLY_WAIT = 1;

// This list runs parallel to RoomPositions(): the same index means the same map in both, and every
// loop here relies on it.
const List<const BattleMapData*>& RoomMaps() {
    return BattleModel::inst()->dicSurpriseBattleMapData.At(SurprisePlayType::SURPRISE_ENEMY);
}

const List<float>& RoomPositions() {
    return BattleModel::inst()->dicSurpriseMapPosZ.At(SurprisePlayType::SURPRISE_ENEMY);
}

// Positions are map centres, so an edge lies this far to either side. A map 20 long with its
// centre at z 30 reaches from 20 to 40.
float HalfLength(int index) { return RoomMaps()[index]->size().length() / 2; }

}  // namespace

// The base must run first, as it fills in modelBattle, which OnEnterMap reads.
void SurpriseEnemyPlayManager::OnWake() {
    SurprisePlayManagerBase::OnWake();
    Message::AddListener(MsgType::ENTER_MAP, this, &SurpriseEnemyPlayManager::OnEnterMap);
}

void SurpriseEnemyPlayManager::OnDestroy() {
    Message::RemoveListener(MsgType::ENTER_MAP, this, &SurpriseEnemyPlayManager::OnEnterMap);
}

// The entry map counts as passed, so that its door opens at once.
void SurpriseEnemyPlayManager::EnterSurprisePlay() {
    // Sets the current map index to 0, which the fogs created below take as their starting map.
    SurprisePlayManagerBase::EnterSurprisePlay();
    modelBattle->currSurpriseMapStartTime = Time::Now();
    modelBattle->currSurpriseMapDropedCoin = 0;
    modelBattle->currSurpriseMapPassed = true;

    const std::string& texture =
        GameManager::inst()
            ->dicBattleMapSectionData.At(modelBattle->battleMapDataSectionId)
            .battleMapTextureId;
    // One spare floor closes each end of the room. Its centre lies half its own length beyond the
    // edge, so that the floors meet without a gap: with a first map 20 long at z 0 and a filler of
    // 10, the edge is -10 and the filler's centre -15. The indices -1 and last + 1 keep the spares
    // outside the room's own range.
    const float filler = LST_MAP_SIZE[0].length();
    lstMap.Add(PlaceFloor(texture, 0, RoomPositions()[0] - HalfLength(0) - filler / 2, -1));
    for (int index = 0; index < RoomMaps().Count(); ++index) BuildMap(index, texture);
    const int last = RoomMaps().Count() - 1;
    lstMap.Add(
        PlaceFloor(texture, 0, RoomPositions()[last] + HalfLength(last) + filler / 2, last + 1));

    // The fogs must exist before the door message goes out, because the forward fog moves on to
    // the next map when it hears it.
    lstFog = CreateFogs();
    Message::Send(MsgType::OPEN_MAP_DOOR);
}

void SurpriseEnemyPlayManager::BuildMap(int index, const std::string& texture) {
    const BattleMapData& map = *RoomMaps()[index];
    const float centerZ = RoomPositions()[index];
    const float nearEdge = centerZ - HalfLength(index);
    // Centre of the first line of cells, half a cell in from the edge. The start trigger is set
    // one more cell on, so it lies one and a half cells inside the map.
    const float firstLine = nearEdge + MAP_GRID_SIZE / 2;
    if (index == 0) {
        lstMapAirWall.Add(PlaceObstacle(MAP_AIR_WALL_PREFAB_PATH,
                                        {SURPRISE_PLAY_MAP_POS_X, 0, nearEdge - AIR_WALL_BEHIND}, 0,
                                        0));
    }
    for (const auto& object : PlaceFileObstacles(map, centerZ, index, false)) {
        lstObstacle.Add(object);
        if (const auto source = object->Find<Enemy20001CreateTransfer>())
            enemy20001CreateTransfer = source;
        if (const auto exit = object->Find<Enemy20001LeaveTransfer>())
            enemy20001LeaveTransfer = exit;
    }
    // The two ends may come from different maps, so the link is tried after each map and made once
    // both are known.
    if (enemy20001CreateTransfer && enemy20001LeaveTransfer) {
        enemy20001CreateTransfer->leaveTransferTransform = enemy20001LeaveTransfer->object();
    }
    // The entry and exit maps get no trigger. With three maps only index 1 does, which is
    // FIGHT_MAP.
    if (index > 0 && index < RoomMaps().Count() - 1) {
        // It removes itself as the hero passes it.
        const auto trigger =
            PlaceObstacle(BATTLE_MAP_START_TRIGGER_PREFAB_PATH,
                          {SURPRISE_PLAY_MAP_POS_X, 0, firstLine + START_TRIGGER_Z}, 0, index);
        if (trigger) {
            const auto box = trigger->Get<BoxCollider>();
            box->SetSize({box->size().x, box->size().y, START_TRIGGER_DEPTH});
        }
    }
    lstMap.Add(PlaceFloor(texture, map.mapSizeIndex, centerZ, index));
}

// ENTER_MAP is also sent for other maps, so all but the fight map of this room are ignored. The
// fight map starts with a fresh clock, no coins and the passed flag down, which undoes what
// EnterSurprisePlay set for the entry map.
void SurpriseEnemyPlayManager::OnEnterMap() {
    if (modelBattle->currMapSurpriseType != SurprisePlayType::SURPRISE_ENEMY ||
        modelBattle->currSurpriseMapIndex != FIGHT_MAP) {
        return;
    }
    modelBattle->currSurpriseMapStartTime = Time::Now();
    modelBattle->currSurpriseMapDropedCoin = 0;
    modelBattle->currSurpriseMapPassed = false;
    StartRoutine(WaitPassMap());
}

// The coins were counted into the battle's as they dropped; the window only reports them.
Routine SurpriseEnemyPlayManager::WaitPassMap() {
    // The whole limit is waited out, even if no enemy is left before then.
    co_await Seconds(SURPRISE_ENEMY_LIMIT_TIME);
    const auto survivors = battleManager->enemys->Children();
    for (int index = 0; index < survivors.Count(); ++index) {
        const auto enemy = survivors[index]->Get<EnemyBehaviour>();
        if (!enemy->isDead) enemy->SetSelfeDie(false, index == survivors.Count() - 1);
    }
    // The coin total is read only after the live count has reached zero and the flying drops have
    // had their time, so coins counted during the last deaths are included.
    co_await Until([this] { return battleManager->liveEnemyCount <= 0; });
    EventCenter::Broadcast(SelfEventType::DropItemsFlyStart);
    co_await Seconds(FLY_WAIT);

    // Cuts off a fraction: 12.9 is reported as 12.
    const int coins = Math::TruncateToInt(modelBattle->currSurpriseMapDropedCoin);
    WindowManager::Open<GetItemWindow>(DropList{DropInfo::Create(ItemDefine::COIN_ITEM_ID, coins)});
    // Set before the messages, so that their listeners already find the map passed.
    modelBattle->currSurpriseMapPassed = true;
    Message::Send(MsgType::PASS_MAP);
    Message::Send(MsgType::OPEN_MAP_DOOR);
}

// The helpers empty the lists as well. The two transfers are cleared because BuildMap would
// otherwise link a new room to obstacles of the old one.
void SurpriseEnemyPlayManager::LeaveSurprisePlay() {
    RemoveFloors(lstMap);
    RemoveObstacles(lstObstacle);
    RemoveObstacles(lstMapAirWall);
    RemoveFogs(lstFog);
    enemy20001CreateTransfer = nullptr;
    enemy20001LeaveTransfer = nullptr;
}

}  // namespace tarnwick
