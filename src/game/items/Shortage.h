#pragma once

#include <functional>
#include <string>

namespace tarnwick {

// The checks of an action that has a price. Each is true when the player has too little, and has
// then answered the lack: with an offer if one is due, else with the where-to-get window.
class Shortage {
public:
    // `queueOffer` answers whether it queued one.
    static bool OfItem(const std::string& itemId, int needCount,
                       const std::function<bool()>& queueOffer = nullptr);
    static bool OfCoins(int needCount);
};

}  // namespace tarnwick
