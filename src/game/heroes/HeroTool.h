#pragma once

#include "game/heroes/HeroInfo.h"

namespace tarnwick {

// Whether heroes can grow, for red dots and hints. Without `checkCoin` coins count as enough.
class HeroTool {
public:
    static bool CanUpgrade(const HeroInfo& heroInfo, bool checkCoin);
    static bool CanAwake(const HeroInfo& heroInfo, bool checkCoin);
    static bool CanUpgradeOrAwake(const HeroInfo& heroInfo, bool checkCoin);
    static bool HasCanUpgradeOrAwakeHero(bool checkCoin);
    // Whether the shards suffice for some locked hero.
    static bool HasCanSummonHero();
};

}  // namespace tarnwick
