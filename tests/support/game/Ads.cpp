/*
 * Initialises ThirdInit first, then creates an AdAgent and starts it, running frames after each
 * stage before the next builds on it.
 */
#include "support/game/Ads.h"

#include "engine/scene/SceneObject.h"
#include "game/online/ThirdInit.h"
#include "support/TestSupport.h"

namespace tarnwick {

Ref<AdAgent> StartAds() {
    ThirdInit::inst()->Init();
    RunFrames();
    const Ref<AdAgent> agent = SceneObject::Create("AdAgent")->Add<AdAgent>();
    RunFrames();
    agent->InitAd();
    agent->AppStart();
    RunFrames(4);
    return agent;
}

}  // namespace tarnwick
