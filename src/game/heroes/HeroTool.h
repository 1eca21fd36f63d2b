#pragma once

#include "game/heroes/HeroInfo.h"
#include "game/items/Price.h"

namespace tarnwick {

// Whether heroes can grow, for red dots and hints. Without `checkCoin` coins count as enough.
class HeroTool {
public:
    // Of the next level, and of the next rank-up or star-up.
    static Price GetUpgradePrice(const HeroInfo& heroInfo);
    static Price GetAwakePrice(const HeroInfo& heroInfo);

    static bool CanUpgrade(const HeroInfo& heroInfo, bool checkCoin);
    static bool CanAwake(const HeroInfo& heroInfo, bool checkCoin);
    static bool CanUpgradeOrAwake(const HeroInfo& heroInfo, bool checkCoin);
    static bool HasCanUpgradeOrAwakeHero(bool checkCoin);
    // Whether the shards suffice for some locked hero.
    static bool HasCanSummonHero();
};

}  // namespace tarnwick
