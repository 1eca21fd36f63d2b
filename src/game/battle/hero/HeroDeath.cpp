/*
 * Decides what follows when the main hero falls. SettleHeroDeath picks the path by the kind of
 * battle; outside test battles a free revive is tried first, and only then does a team lose its
 * hero or a section offer a revive window. Paths that run out of heroes or revives end in the same
 * broadcast of a lost result.
 */
#include "game/battle/hero/HeroDeath.h"

#include "game/ads/SDKMgr.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/BattleReliveWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionHornWindows.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

void Defeat() { EventCenter::Broadcast(SelfEventType::RESULT, false); }

// A free revive also counts as one of all revives: 2 left with 1 free becomes 1 left with 0 free.
// If either has run out, neither is touched.
bool TrySpendFreeRevive() {
    BattleModel& battle = *BattleModel::inst();
    if (battle.leftReviveTimes < 1 || battle.leftFreeReviveTimes < 1) return false;
    --battle.leftReviveTimes;
    --battle.leftFreeReviveTimes;
    return true;
}

// A position past the end of the order means that nobody is left to send in.
void SendInOrLose(const List<std::string>& heroOrder, int position) {
    if (!heroOrder.HasIndex(position)) return Defeat();
    BattleManager::inst()->ChangeHero(heroOrder[position]);
}

// One can be bought once a day.
bool CanGetHorn() {
    const TimeSpan sinceBought = Clock::Now() - ExpeditionModel::inst()->lastBoughtHornTime();
    return GameManager::inst()->GetExpeditionHornCount() > 0 || sinceBought.totalDays() >= 1;
}

void SettleInExpedition() {
    ExpeditionModel& expedition = *ExpeditionModel::inst();
    // The fallen hero is the one at the front of the order, which must not be empty here. It is
    // marked dead before its removal, while the order still names it.
    ExpeditionHeroInfo& fallen = *expedition.dicHeroInfo.At(expedition.lstHeroOrder.front());
    fallen.isAlive = false;
    fallen.hpRatio = 0;
    expedition.lstHeroOrder.RemoveAt(0);
    // The horn calls fallen heroes back into the order, so its window comes before the verdict.
    if (expedition.lstHeroOrder.empty() && CanGetHorn()) {
        if (const auto horn = WindowManager::Open<ExpeditionUseHornWindow>()) {
            // The order is read again when the window closes, since a hero may have been called
            // back by then. If the window does not open, the empty order below leads to defeat.
            horn->onClosed.Add(BattleManager::inst(),
                               [] { SendInOrLose(ExpeditionModel::inst()->lstHeroOrder, 0); });
            return;
        }
    }
    SendInOrLose(expedition.lstHeroOrder, 0);
}

void SettleInExpedition2() {
    Expedition2BattleProgressInfo& run = *Expedition2Model::inst()->battleProgressInfo;
    // Here the order is not shortened; the number of the dead is the position of the next hero.
    // After the first death it is 1, the second in the order.
    run.deadHeroCount = Math::SaturatingAdd(run.deadHeroCount, 1);
    SendInOrLose(run.lstHeroOrder, run.deadHeroCount);
}

void SettleInSection(HeroBehaviour& hero) {
    // Both counts go up on every fall here, even one that a free revive undoes.
    ++SDKMgr::Instance()->killedTimes;
    ++SDKMgr::Instance()->TotalKilledTimes;
    BattleModel& battle = *BattleModel::inst();
    if (TrySpendFreeRevive()) {
        // Saved after the revive is spent, so that the saved progress holds the lowered counts.
        battle.SaveBattleProgressInfo(BattleSaveProgressType::REVIVE_INFO);
        return hero.Revive();
    }
    if (battle.leftReviveTimes < 1) return Defeat();
    WindowManager::Open<BattleReliveWindow>();
}

}  // namespace

void SettleHeroDeath(HeroBehaviour& hero) {
    switch (BattleModel::inst()->battleType) {
        case BattleType::TEST_BATTLE: return Defeat();
        case BattleType::EXPEDITION_BATTLE:
            return TrySpendFreeRevive() ? hero.Revive() : SettleInExpedition();
        case BattleType::EXPEDITION2_BATTLE:
            return TrySpendFreeRevive() ? hero.Revive() : SettleInExpedition2();
        default: return SettleInSection(hero);
    }
}

}  // namespace tarnwick
