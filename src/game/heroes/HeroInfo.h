#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// The saved state of one hero.
struct HeroInfo {
    Shared<HeroInfo> Clone() const { return MakeShared<HeroInfo>(*this); }

    std::string heroId = "0";
    int heroLv = 1;
    int heroStar = 0;
    int heroRank = 0;  // rank-ups done within the current star
    bool unlocked = false;
    bool freeUnlock = false;  // owed to the owner of an old save: unlocked without a price

    JSON_FIELDS(heroId, heroLv, heroStar, heroRank, unlocked, freeUnlock)
};

}  // namespace tarnwick
