/*
 * Decides when the tutorial's current step is looked for again. The constructor first marks
 * lessons the player has already learnt, then sets up a check every second and listeners for
 * changes in equipment, items, the match token, sections, quests and coins. Both ways end in
 * CheckCurrGuide, and the choice itself is made by GuideTool.
 */
#include "game/home/GuideManager.h"

#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/TimeManager.h"
#include "game/equipment/EquipModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"

namespace tarnwick {

GuideManager::GuideManager() {
    CompleteWhatIsLearnt();
    // The timer also finds steps that open without any of the events below.
    TimeManager::Add(1.f, {this, &GuideManager::OnSecondUpdate}, true);

    const EventListener checkSoon{this, &GuideManager::CheckSoon};
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, checkSoon);
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, checkSoon);
    MatchTokenModel::inst()->AddListener(MatchTokenEvent::BUY_MATCH_TOKEN, checkSoon);
    BattleModel::inst()->AddListener(BattleEvent::SECTION_INFO_UPDATE, checkSoon);
    QuestModel::inst()->AddListener(QuestEvent::QUEST_STATE_CHANGE, checkSoon);
    EventCenter::AddListener(SelfEventType::UPDATECOIN, this, [this](int, bool) { CheckSoon(); });
}

void GuideManager::Dispose() { EndLife(); }

// The player may have found these before the tutorial came to them.
void GuideManager::CompleteWhatIsLearnt() {
    // Skipping completed keys matters because GuideTool::SetGuideComplete checks the whole chain
    // again on each call.
    const auto completeIf = [](bool learnt, const char* key) {
        if (learnt && !GuideModel::inst()->IsGuideComplete(key)) GuideTool::SetGuideComplete(key);
    };
    // Level 1 counts as untouched, so one worn piece at level 2 is enough.
    const auto isUpgraded = [](const Shared<EquipInfo>& piece) { return piece->equipLv > 1; };
    completeIf(TalentModel::inst()->talentTotalLv > 0, GuideKey::TALENT_UPGRADE);
    completeIf(EquipModel::inst()->GetWornEquipInfoList().Any(isUpgraded), GuideKey::EQUIP_UPGRADE);
}

// A burst of changes leads to one check.
void GuideManager::CheckSoon() {
    // Remove and CallLater get the same action, so of five events in a row only the last leaves a
    // call waiting.
    const Action check{this, &GuideManager::CheckCurrGuide};
    TimeManager::Remove(check, /*removeAll=*/true);
    TimeManager::CallLater(check);
}

void GuideManager::CheckCurrGuide() { GuideTool::CheckCurrGuide(); }

// A method of its own, so that CheckSoon does not remove the repeating timer.
void GuideManager::OnSecondUpdate() { CheckCurrGuide(); }

}  // namespace tarnwick
