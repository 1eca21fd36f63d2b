#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "services/Answer.h"

namespace tarnwick {

class IZorvFirebaseAuth;
class IZorvFirebaseDatabase;
class IZorvFirebaseFirestore;

// Starts the back end, once and without a retry, and owns the wrappers around its services.
class FirebaseSDK : public Owner, public Global<FirebaseSDK> {
public:
    FirebaseSDK();
    ~FirebaseSDK() override;

    void Init();
    bool firebaseInitComplete() const { return _firebaseInitComplete; }

    // Null objects, until the back end is ready.
    IZorvFirebaseAuth* auth() const { return _auth.get(); }
    IZorvFirebaseFirestore* firestore() const { return _iFirestore.get(); }
    IZorvFirebaseDatabase* database() const { return _iDatabase.get(); }

private:
    void OnDependenciesChecked(const Answer<>& answer);
    void InitializeFirebase();

    bool _started = false;
    bool _firebaseInitComplete = false;
    std::unique_ptr<IZorvFirebaseFirestore> _iFirestore;
    std::unique_ptr<IZorvFirebaseAuth> _auth;
    std::unique_ptr<IZorvFirebaseDatabase> _iDatabase;
};

}  // namespace tarnwick
