/*
 * Starts the back end once and then swaps the inactive wrappers for working ones. Init leads to
 * OnDependenciesChecked with or without a back end, and success goes on to InitializeFirebase.
 * Listeners learn the outcome through events.
 */
#include "game/online/FirebaseSDK.h"

#include "game/online/FirebaseAuthWrapper.h"
#include "game/online/FirebaseDatabaseWrapper.h"
#include "game/online/FirebaseFirestoreWrapper.h"
#include "game/online/FirebaseRemoteConfigWrapper.h"
#include "game/online/NullWrappers.h"
#include "game/online/ThirdEvent.h"
#include "services/Backend.h"
#include "services/Service.h"

namespace tarnwick {

// The members are filled from the start, so callers needn't test for null before the back end is
// ready.
FirebaseSDK::FirebaseSDK()
    : _iFirestore(std::make_unique<FirebaseFirestoreWrapperNoImp>()),
      _auth(std::make_unique<FirebaseAuthWrapperNoImp>()),
      _iDatabase(std::make_unique<FirebaseDatabaseWrapperNoImp>()) {}

FirebaseSDK::~FirebaseSDK() = default;

void FirebaseSDK::Init() {
    // The flag is set before the outcome is known, so a failed start is not tried again.
    if (std::exchange(_started, true)) return;
    if (Backend* backend = Service<Backend>::Find()) {
        backend->Start({this, &FirebaseSDK::OnDependenciesChecked});
    } else {
        OnDependenciesChecked({ServiceError{ServiceError::UNKNOWN, "no back end is installed"}});
    }
}

void FirebaseSDK::OnDependenciesChecked(const Answer<>& answer) {
    if (answer.error) {
        ThirdEvent::SendEvent(TET_FIREBASE_INIT_FAILURE);
        Log::Warning("Could not resolve all Firebase dependencies: {0}", answer.error->message);
    } else {
        InitializeFirebase();
    }
    // Sent after success and failure alike, and after the event that tells which it was.
    ThirdEvent::SendEvent(TET_FIREBASE_LOGIN_UPDATE);
}

void FirebaseSDK::InitializeFirebase() {
    Log::Info("InitializeFirebase Ok");
    Documents& documents = Must(Service<Documents>::Find());
    // The old object is destroyed here, so a pointer to it must not be kept across the start.
    _auth = std::make_unique<FirebaseAuthWrapper>(Must(Service<Accounts>::Find()),
                                                  Must(Service<Identities>::Find()));
    _iDatabase = std::make_unique<FirebaseDatabaseWrapper>(documents);
    FirebaseRemoteConfigWrapper::inst()->Init(Must(Service<RemoteConfig>::Find()));
    _iFirestore = std::make_unique<FirebaseFirestoreWrapper>(documents);
    // Set once all the wrappers are in place, and before the event that announces them.
    _firebaseInitComplete = true;
    ThirdEvent::SendEvent(TET_FIREBASE_INIT_COMPLETE);
}

}  // namespace tarnwick
