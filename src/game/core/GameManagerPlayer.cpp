#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/PlayerLvData.h"
#include "game/data/JsonTool.h"
#include "game/data/MainDefine.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

constexpr std::string_view DEFAULT_PLAYER_HEAD = "10001";

void SetAndAnnounce(std::string_view key, Prefs::Value value, MsgType message) {
    Prefs::Set(key, std::move(value));
    Message::Send(message);
}

// The two audio switches are saved as words.
bool IsTrue(std::string_view key) { return Prefs::GetString(key) == "true"; }
void SetWord(std::string_view key, bool value) { Prefs::SetString(key, value ? "true" : "false"); }

}  // namespace

std::string GameManager::GetPlayerName() const { return Prefs::GetString(PrefsKey::PLAYER_NAME); }
void GameManager::SetPlayerName(const std::string& playerName) {
    SetAndAnnounce(PrefsKey::PLAYER_NAME, playerName, MsgType::PLAYER_NAME_CHANGE);
}

std::string GameManager::GetPlayerHead() const {
    return Prefs::GetString(PrefsKey::PLAYER_HEAD, DEFAULT_PLAYER_HEAD);
}
void GameManager::SetPlayerHead(const std::string& playerHead) {
    SetAndAnnounce(PrefsKey::PLAYER_HEAD, playerHead, MsgType::PLAYER_HEAD_CHANGE);
}

std::string GameManager::GetPlayerHeadFrame() const {
    return Prefs::GetString(PrefsKey::PLAYER_HEAD_FRAME);
}
void GameManager::SetPlayerHeadFrame(const std::string& playerHeadFrame) {
    SetAndAnnounce(PrefsKey::PLAYER_HEAD_FRAME, playerHeadFrame, MsgType::PLAYER_HEAD_FRAME_CHANGE);
}

int GameManager::GetPlayerNameChangeCount() const {
    return Prefs::GetInt(PrefsKey::PLAYER_NAME_CHANGE_COUNT);
}
void GameManager::SetPlayerNameChangeCount(int newCount) {
    Prefs::SetInt(PrefsKey::PLAYER_NAME_CHANGE_COUNT, newCount);
}

void GameManager::SetFirstEnterTime(DateTime value) {
    _firstEnterTime = value;
    SaveDate(PrefsKey::FIRST_ENTER_TIME, value);
}

bool GameManager::MusicOff() const { return IsTrue(PrefsKey::MUSIC_OFF); }
void GameManager::SetMusicOff(bool off) { SetWord(PrefsKey::MUSIC_OFF, off); }
bool GameManager::SoundOff() const { return IsTrue(PrefsKey::SOUND_OFF); }
void GameManager::SetSoundOff(bool off) { SetWord(PrefsKey::SOUND_OFF, off); }
bool GameManager::RollOpen() const { return Prefs::GetInt(PrefsKey::ROLL_OPEN, 1) == 1; }
void GameManager::SetRollOpen(int rollOpen) { Prefs::SetInt(PrefsKey::ROLL_OPEN, rollOpen); }

int GameManager::GetNewPlayers() const { return Prefs::GetInt(PrefsKey::IS_FIRST_ENTER_PLAYER); }
void GameManager::SetNewPlayers(int num) { Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, num); }

// A damaged, negative level reads as the lowest, so that what is open from level 0 stays open.
int GameManager::GetPlayerLv() const { return std::max(Prefs::GetInt(PrefsKey::PLAYER_LEVEL), 0); }
void GameManager::SetPlayerLv(int num) {
    SetAndAnnounce(PrefsKey::PLAYER_LEVEL, num, MsgType::PLAYER_LEVEL_CHANGE);
}
int GameManager::GetPlayerMaxLv() const { return lstPlayerLvData.Count() - 1; }

int GameManager::Getexperience() const { return Prefs::GetInt(PrefsKey::PLAYER_EXPERIENCE); }
void GameManager::SetExperience(int num) {
    SetAndAnnounce(PrefsKey::PLAYER_EXPERIENCE, num, MsgType::PLAYER_EXP_CHANGE);
}

int GameManager::GetExperienceMax(int level) const {
    return lstPlayerLvData[Math::Clamp(level, 0, GetPlayerMaxLv())].upgradeExperience;
}

int GameManager::AddExperience(int addExp) {
    int experience = Math::SaturatingAdd(Getexperience(), addExp);
    // A damaged, negative level must not be climbed out of at a reward for every step.
    const int start = GetPlayerLv();
    int level = start;
    while (level < GetPlayerMaxLv() && experience >= GetExperienceMax(level)) {
        experience -= GetExperienceMax(level);
        AnalysticsUtil::CollectPlayerLvUp(++level);
    }
    const int gained = level - start;
    if (gained > 0) {
        SetPlayerLv(level);
        const int diamonds = gained * MainDefine::PLAYER_UPGRADE_ADD_DIAMOND;
        ChangeDiamond(diamonds);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND, diamonds,
                                              GAIN_MONEY_USAGE::PLAYER_LEVEL_UP_GAIN_DIAMOND);
    }
    SetExperience(experience);
    return gained;
}

}  // namespace tarnwick
