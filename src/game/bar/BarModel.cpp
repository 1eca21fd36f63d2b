/*
 * Keeps the bar's tables and saved progress, and sends events when the day's entry count or the
 * guide step is set. LoadBarInfo has to run before EnterBar: EnterBar stamps the count with the
 * present time, so a count of 4 left from yesterday would become today's 5 instead of 1. Loading
 * the dialog table builds the openings that GetFirstDialogData searches, and ShowDialog takes a
 * line out of that search, in later sessions too.
 */
#include "game/bar/BarModel.h"

#include "engine/core/Log.h"
#include "game/data/PrefsKey.h"
#include "game/data/Tables.h"

namespace tarnwick {

void BarModel::LoadBarNpcDialogData(std::string_view dataPath) {
    dicNpcDialogData = LoadKeyed(dataPath, &BarNpcDialogData::dialogId);
    // The lists hold pointers into the rows just loaded, so entries from an earlier load must go
    // before they are filled again.
    dicNpcFirstDialogData.clear();
    for (const auto& [id, row] : dicNpcDialogData) {
        if (row.isFirstDialog) dicNpcFirstDialogData[row.barNpcType].Add(&row);
    }
}

void BarModel::LoadBarMysteryShopData(std::string_view dataPath) {
    dicMysteryShopData = LoadKeyed(dataPath, &BarMysteryShopData::section);
}

void BarModel::LoadBarInfo() {
    const auto stamp = LoadSavedDate(PrefsKey::BAR_ENTER_COUNT_LAST_UPDATE_TIME);
    if (!stamp || stamp->dayOfYear() != Clock::Now().dayOfYear()) SetBarEnterCountToday(0);
    dicShowedDialogId = LoadSavedOrNew<Map<std::string, int>>(PrefsKey::BAR_NPC_SHOWED_DIALOG);
}

bool BarModel::barUnlocked() const { return Prefs::HasKey(PrefsKey::BAR_UNLOCKED); }

void BarModel::UnlockBar() { UnlockOnce(PrefsKey::BAR_UNLOCKED, BarEvent::UNLOCK_BAR); }

void BarModel::EnterBar() {
    SetBarEnterCountToday(Math::SaturatingAdd(barEnterCountToday(), 1));
    dicNpcTalked.clear();
    isHeroMoving = false;
    heroMoveDirection = Vec3(0);
    const bool guided = Prefs::GetInt(PrefsKey::BAR_GUIDE_COMPLETE) != 0;
    // Set without an event: BarManager::ShowHero reads the step itself once the hero appears.
    _barGuideStep = guided ? BarGuideStep::NONE : BarGuideStep::MOVE;
}

int BarModel::barEnterCountToday() const { return Prefs::GetInt(PrefsKey::BAR_ENTER_COUNT_TODAY); }

void BarModel::SetBarEnterCountToday(int count) {
    Prefs::SetInt(PrefsKey::BAR_ENTER_COUNT_TODAY, count);
    SaveDate(PrefsKey::BAR_ENTER_COUNT_LAST_UPDATE_TIME, Clock::Now());
    SendEvent(BarEvent::BAR_ENTER_COUNT_TODAY_CHANGE);
}

void BarModel::SetBarGuideStep(BarGuideStep step) {
    // Listeners read barGuideStep() back, so the step is stored before the event goes out.
    _barGuideStep = step;
    SendEvent(BarEvent::BAR_GUIDE_STEP_CHANGE);
}

// BarNpcBehaviour::OnUpdate names the same two characters itself, so a change here is needed there
// too.
bool BarModel::IsUnlimitedTaklTimeNpc(BarNpcType npcType) {
    return npcType == BarNpcType::POKER_PLAYER1 || npcType == BarNpcType::ROULETTE_PLAYER;
}

const BarNpcDialogData* BarModel::GetFirstDialogData(BarNpcType npcType) const {
    const auto* openings = dicNpcFirstDialogData.Find(npcType);
    if (!openings) {
        Log::Error("Npc {0} 没有第一个对话数据", npcType);
        return nullptr;
    }
    return openings->FindOrEmpty(
        [&](const BarNpcDialogData* line) { return !dicShowedDialogId.Contains(line->dialogId); });
}

void BarModel::ShowDialog(const std::string& dialogId) {
    dicShowedDialogId.Set(dialogId, 1);
    SaveJson(PrefsKey::BAR_NPC_SHOWED_DIALOG, dicShowedDialogId);
}

}  // namespace tarnwick
