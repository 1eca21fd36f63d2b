#pragma once

namespace tarnwick {

class HeroBehaviour;

// What follows the main hero's fall, by the kind of battle: a revive or the offer of one, the next
// hero of the team, or defeat.
void SettleHeroDeath(HeroBehaviour& hero);

}  // namespace tarnwick
