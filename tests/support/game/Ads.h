#pragma once

#include "game/ads/AdAgent.h"

namespace tarnwick {

// Starts the ad layer on the installed services, as the game does once those are up, and runs
// until the packaged placements have loaded.
Ref<AdAgent> StartAds();

}  // namespace tarnwick
