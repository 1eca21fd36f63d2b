#pragma once

#include "game/core/TimeManager.h"
#include "game/liveops/MatchTokenModel.h"

namespace tarnwick {

// Watches for the end of the pass's season. Back after a long absence, the seasons missed close
// one a second, each paying what is unclaimed in the season it closes: for a season spent away,
// the rewards of its first level, as they would have been paid had it closed in its time. What is
// paid, the season reached and the days left in it are the same as if all had closed at start-up;
// meanwhile the season shown is over and reads no time left. A purchase closes the rest at once
// first, so that what it buys is not closed with an old season.
class MatchTokenManager : public Owner {
public:
    MatchTokenManager() { TimeManager::Add(1, {this, &MatchTokenManager::OnSecondUpdate}, true); }

    void Dispose() { TimeManager::Remove(OwnerRef(this)); }

private:
    void OnSecondUpdate() { MatchTokenModel::inst()->CheckStartNextMatch(); }
};

}  // namespace tarnwick
