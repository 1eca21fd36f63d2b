#pragma once

#include "game/core/ICommond.h"

namespace tarnwick {

// Claims every reward of the pass that has been reached.
class MatchTokenOnceRewardCommond : public ICommond {
public:
    bool Excute() override;
};

}  // namespace tarnwick
