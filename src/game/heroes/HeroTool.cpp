/*
 * Works out the price of a hero's next step and whether the hero can take it, reading the tables
 * through HeroModel and keeping no state. CanUpgrade and CanAwake test one record, while the Has
 * methods scan the model's unlocked or locked heroes. They only answer; paying and changing the
 * hero are left to the caller.
 */
#include "game/heroes/HeroTool.h"

#include <algorithm>

#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

Price HeroTool::GetUpgradePrice(const HeroInfo& heroInfo) {
    // A hero at level 7 reads the row at position 7, the price of reaching level 8.
    const HeroUpgradeData& cost = HeroModel::inst()->GetUpgradeData(heroInfo.heroLv);
    return {HeroDefine::HERO_UP_MEDAL_ID, cost.needMedalCount, cost.needCoinCount};
}

Price HeroTool::GetAwakePrice(const HeroInfo& heroInfo) {
    const HeroModel& model = *HeroModel::inst();
    const HeroAwakeCostData& cost = model.GetHeroAwakeCostData(heroInfo.heroStar);
    if (cost.IsRankUpNext(heroInfo.heroRank)) {
        return {HeroDefine::HERO_RANK_UP_MEDAL_ID, cost.rankUpNeedItemCount, cost.rankUpNeedCoin};
    }
    return {model.dicHeroData.At(heroInfo.heroId).debrisItemId, cost.starUpNeedDebrisCount,
            cost.starUpNeedCoin};
}

bool HeroTool::CanUpgrade(const HeroInfo& heroInfo, bool checkCoin) {
    const HeroModel& model = *HeroModel::inst();
    const int cap = std::min(model.HeroUpgradeMaxLevelLimit(), model.CurHeroUpgradeMaxLevel());
    // The cap is tested before the price, so no price row is looked up for a hero at its cap.
    return heroInfo.unlocked && heroInfo.heroLv < cap &&
           GetUpgradePrice(heroInfo).IsAffordable(checkCoin);
}

bool HeroTool::CanAwake(const HeroInfo& heroInfo, bool checkCoin) {
    if (!heroInfo.unlocked) return false;
    const HeroAwakeCostData& cost = HeroModel::inst()->GetHeroAwakeCostData(heroInfo.heroStar);
    // The star and level conditions bind only the star-up; with a rankCount of 3, ranks 0 to 2
    // pass without them.
    const bool mayStarUp =
        heroInfo.heroStar < HeroDefine::HERO_AWAKE_STAR_MAX && heroInfo.heroLv >= cost.needHeroLv;
    return (cost.IsRankUpNext(heroInfo.heroRank) || mayStarUp) &&
           GetAwakePrice(heroInfo).IsAffordable(checkCoin);
}

bool HeroTool::CanUpgradeOrAwake(const HeroInfo& heroInfo, bool checkCoin) {
    return CanUpgrade(heroInfo, checkCoin) || CanAwake(heroInfo, checkCoin);
}

bool HeroTool::HasCanUpgradeOrAwakeHero(bool checkCoin) {
    return HeroModel::inst()->GetHeroInfoList(true).Any(
        [&](const auto& hero) { return CanUpgradeOrAwake(*hero, checkCoin); });
}

bool HeroTool::HasCanSummonHero() {
    return HeroModel::inst()->GetHeroInfoList(false).Any([](const auto& hero) {
        // A saved hero that the tables no longer hold is passed over.
        const HeroData* row = HeroModel::inst()->dicHeroData.Find(hero->heroId);
        // Holding exactly the needed count is enough.
        return row &&
               ItemModel::inst()->GetItemCount(row->debrisItemId) >= row->unlockNeedDebrisCount;
    });
}

}  // namespace tarnwick
