#include "game/core/GameModel.h"

#include "game/core/Message.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

std::string GameTipData::tipContent_t() const { return GameText::_(_tipContent); }

void GameModel::LoadGameTipData(const std::string& dataPath) {
    lstGameTipData = LoadTable<List<GameTipData>>(dataPath);
}

void GameModel::LoadGameInfo() {
    const bool leftHanded = Prefs::GetInt(PrefsKey::HAND_DIRECTION) != 0;
    _handDirection = leftHanded ? HandDirection::LEFT : HandDirection::RIGHT;

    _sweepedCountToday = Prefs::GetInt(PrefsKey::SWEEPED_COUNT_TODAY);
    const auto lastReset = LoadSavedDate(PrefsKey::SWEEPED_COUNT_LAST_RESET_TIME);
    // Any change of date resets the count, a clock set back as well as forward: the day is the
    // device's own, and a player who moves the clock a day forward gets a reset anyway, so the
    // backward case gives nothing more, while keeping the count across it would leave a player
    // whose clock was wrong with no sweeps until the wrong day came round again.
    if (!lastReset || !TimeTool::IsSameDay(*lastReset, Clock::Now())) ResetSweepedCount();

    _heroModelUnlocked = Prefs::GetInt(PrefsKey::HERO_MODE_UNLOCKED) != 0;
}

void GameModel::UnlockHeroMode() {
    _heroModelUnlocked = true;
    Prefs::SetInt(PrefsKey::HERO_MODE_UNLOCKED, 1);
    Message::Send(MsgType::UNLOCK_HERO_MODE);
}

void GameModel::SetHandDirection(HandDirection value) {
    if (value == _handDirection) return;
    _handDirection = value;
    // Saved as "is left-handed", which is the reverse of the enumeration.
    Prefs::SetInt(PrefsKey::HAND_DIRECTION, value == HandDirection::LEFT);
    Message::Send(MsgType::HAND_DIRECTION_CHANGE);
}

void GameModel::SetSweepedCountToday(int value) {
    _sweepedCountToday = value;
    Prefs::SetInt(PrefsKey::SWEEPED_COUNT_TODAY, value);
    Message::Send(MsgType::SWEEPED_COUNT_TODAY_UPDATE);
}

void GameModel::ResetSweepedCount() {
    SetSweepedCountToday(0);
    SaveDate(PrefsKey::SWEEPED_COUNT_LAST_RESET_TIME, Clock::Now());
}

}  // namespace tarnwick
