#include "game/battle/runtime/EnterBattleLoadWindow.h"

#include "engine/scene/Scenes.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/FlyTriggerSkillManager.h"
#include "game/battle/runtime/BattlePreloadList.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

// A scene changes as the next frame begins. A battle empties the pools as its scene goes, so one
// that is entered from another battle (through a window left open over it) first lets the old one
// end in the empty scene; loaded straight over it, it would start with none of its pools.
Routine LoadBattle(Ref<EnterBattleLoadWindow> window, bool viaTransition, Action onTransition) {
    AnalysticsUtil::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_BATTLE_SCENE_START);
    if (viaTransition || GameManager::inst()->IsBattling()) Scenes::Load("BattleTransitionScene");
    co_await NextFrame();

    if (viaTransition) onTransition();
    BattlePreloadList::CountPreloadAssets().LoadAssets();
    DamageTextManager::inst()->Init();
    FlyTriggerSkillManager::inst()->Init();
    Scenes::Load("BattleScene");
    co_await NextFrame();

    AnalysticsUtil::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_BATTLE_SCENE_END);
    if (window) window->Close();
}

}  // namespace

// The energy is paid by now, so the loading goes on even if the window is closed.
void EnterBattleLoadWindow::InitControl() {
    Core::inst()->StartRoutine(
        LoadBattle(this, _enterBattleTransitionScene, _onEnterBattleTransition));
}

}  // namespace tarnwick
