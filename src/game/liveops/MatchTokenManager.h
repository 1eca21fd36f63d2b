#pragma once

#include "game/core/TimeManager.h"
#include "game/liveops/MatchTokenModel.h"

namespace tarnwick {

// Watches for the end of the pass's season.
class MatchTokenManager : public Owner {
public:
    MatchTokenManager() { TimeManager::Add(1, {this, &MatchTokenManager::OnSecondUpdate}, true); }

    void Dispose() { TimeManager::Remove(OwnerRef(this)); }

private:
    void OnSecondUpdate() { MatchTokenModel::inst()->CheckStartNextMatch(); }
};

}  // namespace tarnwick
