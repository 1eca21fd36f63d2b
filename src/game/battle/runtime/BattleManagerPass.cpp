// What follows a map's last enemy, and the way into and out of the surprise rooms.
#include "engine/core/Time.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameConfig.h"
#include "game/modes/SurpriseChestPlayManager.h"
#include "game/modes/SurpriseEnemyPlayManager.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

// In real seconds after a map is passed.
constexpr float PICKUPS_FLY_DELAY = 1;

BattleModel& battle() { return *BattleModel::inst(); }

void CollectPickups() {
    EventCenter::Broadcast(SelfEventType::DropItemsFlyStart);
    // Map indices start at 0: with five maps this holds at index 3, when one map is still ahead.
    const bool beforeLastMap = battle().lstBattleMapData.Count() == battle().currMapIndex + 2;
    if (battle().IsTutorial() && beforeLastMap) battle().SetBattleGuideStep(BattleGuideStep::END);
}

// Called once for each level gained, so two levels at once append a growing pet's skill twice.
// Each such pet needs its body in the scene by then, as the lookup gives null without one.
void ShowGrowingPets(const BattleManager& manager) {
    for (const auto& pet : battle().lstBattlePetInfo) {
        const PetData& row = PetModel::inst()->dicPetData.At(pet->petId);
        if (row.battleUpgradeAttackRatio <= 0) continue;
        manager.GetPetBehaviour(*pet)->AppendFlyTriggerSkill(row.passiveSkill2);
    }
}

}  // namespace

void BattleManager::TryOpenMapDoor() {
    if (BattleTool::CanOpenMapDoor()) Message::Send(MsgType::OPEN_MAP_DOOR);
}

// The guide's section earns no experience and asks for the door at once. Other battles add
// experience instead, which may leave skill choices waiting, and do not ask for the door here.
void BattleManager::PassEnemyMapHandle() {
    if (battle().IsSectionBattle() &&
        battle().sectionData().sectionGroup == SectionGroup::NEWBIE_GUIDE) {
        TryOpenMapDoor();
    } else {
        AddBattleExperienceHandle();
    }
    MarkMapPassed();
    if (battle().battleGuideStep() == BattleGuideStep::ATTACK &&
        battle().battleGuideState() != BattleGuideState::COMPLETE) {
        battle().SetBattleGuideState(BattleGuideState::COMPLETE);
    }
    TimeManager::Add(PICKUPS_FLY_DELAY, {this, CollectPickups}, false);
    // The save comes after experience, level, passed flag and guide state have their new values,
    // but before the pickups timer fires.
    battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
}

Routine BattleManager::WaitSendPassEvent() {
    co_await NextFrame();
    MarkMapPassed();
    TryOpenMapDoor();
}

// The flag and the end time are set before PASS_MAP goes out, so its listeners find them already
// changed.
void BattleManager::MarkMapPassed() {
    battle().currMapPassed = true;
    battle().dpsEndTime = Time::Now();
    SDKMgr::Instance()->killedEnemies = 0;
    Message::Send(MsgType::PASS_MAP);
    if (battle().IsSectionBattle()) SendMapPassEvent();
}

// Spends the points level by level and carries the rest over. Holding 30 with 50 per map, the 80
// pay for a step of 40, and the 40 left fall short of a next step of 60: one level and one skill
// choice gained.
void BattleManager::AddBattleExperienceHandle() {
    BattleModel& model = battle();
    const auto& ladder = GameManager::inst()->dicBattleLevelData.At(model.battleLevelDataId);
    model.currBattleExperience += GameConfig::inst()->battleExperiencePerMap;
    // The cap is tested before the ladder is read. At the cap nothing is spent, and points go on
    // piling up.
    while (model.currBattleLv < model.battleLvMax) {
        const int needed = ladder[model.currBattleLv].upgradeExperience;
        if (model.currBattleExperience < needed) break;
        model.currBattleExperience -= needed;
        ++model.currBattleLv;
        ++model.waitSelectSkillTimes;
        ShowGrowingPets(*this);
    }
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
}

void BattleManager::SendMapPassEvent() {
    AnalysticsUtil::CollectGameStageEvent();

    const int mapNumber = battle().GetCurMapNumber();
    SectionInfo& record = battle().GetSectionInfo(GameManager::inst()->Section);
    if (mapNumber < 1 || !battle().IsBossNow()) return;
    // A first pass counts only while the section has no win and the stage is beyond the record:
    // with passStage 10, a boss on map 10 changes nothing, one on map 20 does.
    if (record.successCount > 0 || record.passStage >= mapNumber) return;
    record.passStage = mapNumber;
    battle().UpdateSectionInfos();
    AnalysticsUtil::CollectGameStageFirstPassEvent();
}

void BattleManager::EnterSurprisePlay(SurprisePlayType type, bool showTransferEffect) {
    CloseSurpriseRoom();
    if (type == SurprisePlayType::SURPRISE_ENEMY) {
        _surprisePlayManager = object().Add<SurpriseEnemyPlayManager>();
    } else {
        _surprisePlayManager = object().Add<SurpriseChestPlayManager>();
    }
    _surprisePlayManager->EnterSurprisePlay();

    const Vec3 entry{BattleDefine::SURPRISE_PLAY_MAP_POS_X, 0, 0};
    battleCamera()->posX = entry.x;
    if (showTransferEffect) {
        StartRoutine(TransferHero(entry));
    } else {
        hero->SetPosition(entry);
    }
    // Pets are placed from the hero's position, so this follows the move, which TransferHero makes
    // before its first wait.
    SetPetsBesideHero();
    battle().isPlayerMoving = false;
}

void BattleManager::OnLeaveSurprisePlay() {
    if (!_surprisePlayManager) return;
    CloseSurpriseRoom();
    battleCamera()->posX = 0;
    StartRoutine(TransferHero(PlacedMap::Current().center));
    battle().isPlayerMoving = false;
}

void BattleManager::CloseSurpriseRoom() {
    if (!_surprisePlayManager) return;
    _surprisePlayManager->LeaveSurprisePlay();
    // LeaveSurprisePlay runs while the member is still set; the member is then emptied before the
    // component is destroyed.
    std::exchange(_surprisePlayManager, nullptr)->DestroyComponent();
}

}  // namespace tarnwick
