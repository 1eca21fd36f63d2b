#pragma once

#include <string>

#include "game/core/ICommond.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroInfo.h"
#include "game/items/Price.h"

namespace tarnwick {

// One step of a hero's awakening: a rank-up while its star has ranks left, then the star-up.
class HeroAwakeCommond : public ICommond {
public:
    explicit HeroAwakeCommond(const std::string& heroId);

    bool Excute() override;

private:
    bool ExcuteRankUp();
    bool ExcuteStarUp();
    bool TryPay(const Price& price) const;

    Shared<HeroInfo> _heroInfo;
    const HeroAwakeCostData& _cost;
};

}  // namespace tarnwick
