/*
 * Starts the Facebook kit, reports app activity and links, and logs out along with Firebase. Apart
 * from starting it, calls reach the kit only once it is initialized.
 */
#include "game/online/FacebookSDK.h"

#include "engine/core/Log.h"
#include "game/online/ThirdEvent.h"
#include "services/Service.h"
#include "services/SocialService.h"

namespace tarnwick {
namespace {

SocialService* StartedKit() {
    SocialService* kit = Service<SocialService>::Find();
    return kit && kit->IsInitialized() ? kit : nullptr;
}

void AnnounceLink(const std::string& url) { ThirdEvent::SendEvent(TET_FB_DEEP_LINK_URL, url); }

}  // namespace

FacebookSDK::FacebookSDK() {
    ThirdEvent::AddListener(TET_FIREBASE_LOGOUT, {this, &FacebookSDK::OnFirebaseLogout});
}

// A kit that already runs is only activated again; without a kit nothing happens.
void FacebookSDK::Init() {
    if (StartedKit()) return OnActive();
    if (SocialService* kit = Service<SocialService>::Find()) {
        kit->Init({this, &FacebookSDK::OnInitComplete});
    }
}

// OnActive tests the kit again, so after a failed start it does nothing and no completion event is
// sent.
void FacebookSDK::OnInitComplete() {
    if (!StartedKit()) Log::Warning("Failed to Initialize the Facebook SDK");
    OnActive();
}

void FacebookSDK::OnActive() {
    SocialService* kit = StartedKit();
    if (!kit) return;
    kit->ActivateApp();
    kit->FetchDeferredAppLink(&AnnounceLink);
    ThirdEvent::SendEvent(TET_FB_INIT_COMPLETE);
}

// Events sent before the kit has started are dropped, not queued.
void FacebookSDK::SendAnalyticsEventDirect(const std::string& name, const EventParams& params) {
    if (SocialService* kit = StartedKit()) kit->LogAppEvent(name, ToTexts(params));
}

void FacebookSDK::OnFirebaseLogout() {
    if (SocialService* kit = StartedKit(); kit && kit->IsLoggedIn()) kit->LogOut();
}

}  // namespace tarnwick
