/*
 * Takes the player into an Expedition 2 battle, either as a new run or back into an unfinished
 * one. Only a new run passes through BeginRun, which must finish its changes to the mode's state
 * before BattleModel enters the battle.
 */
#include "game/modes/EnterExpedition2Commond.h"

#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// A new run is counted, and draws its first floor, before the battle loads.
void BeginRun() {
    Expedition2Model& mode = *Expedition2Model::inst();
    if (!mode.entered()) mode.SetEntered(true);
    mode.SetEnteredTimesThisWeek(Math::SaturatingAdd(mode.enteredTimesThisWeek(), 1));
    // The season is marked and saved on its first run only; later runs find the flag set.
    if (!mode.seasonInfo.entered) {
        mode.seasonInfo.entered = true;
        mode.SaveSeasonInfo();
    }
    mode.ResetBattleInitInfo();
    mode.InitBattleProgressInfo(HeroModel::inst()->selctedHeroId());
    mode.ResetCurrFloorMapInfo();
}

}  // namespace

bool EnterExpedition2Commond::Excute() {
    // Resuming uses up no weekly entry and keeps the progress of the unfinished run.
    if (!_enterNotCompleteBattle) BeginRun();
    GameManager::inst()->Section = -1;
    BattleModel::inst()->EnterExpedition2(_enterNotCompleteBattle);
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
    // Closing comes first, or the loading window would be closed with the rest.
    WindowManager::CloseAllWindow();
    WindowManager::Open<EnterBattleLoadWindow>();
    Message::Send(MsgType::ENTER_BATTLE);
    return true;
}

}  // namespace tarnwick
