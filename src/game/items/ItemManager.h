#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace tarnwick {

// The running service of the bag: it hands out the player heads that are owed, and takes timed
// items away as they expire. It starts when made, so the saved state must have been read.
class ItemManager : public Owner {
public:
    ItemManager();

    // Ends the timer and the listener.
    void Dispose() { EndLife(); }

    // One for each unlocked hero and each passed section that carries one, unless it is held.
    void GivePlayerHeadAndHeadFrame();
    void CheckExpirationItems();

private:
    void OnSecondUpdate() { CheckExpirationItems(); }
    void OnHeroUnlock(const std::string& heroId);
};

}  // namespace tarnwick
