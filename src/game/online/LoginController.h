#pragma once

#include "engine/core/Global.h"
#include "game/core/TimeManager.h"
#include "game/online/ServiceResults.h"

namespace tarnwick {

// Gives a player without an account an anonymous one, and a name that goes with it.
class LoginController : public Owner, public Global<LoginController> {
public:
    // Seconds between attempts.
    static constexpr float SignInAnonymousIntv = 6;

    void OnDependencesOver();
    void TrySignInAnonymous();

private:
    void OnFirstAttempt(const FirebaseAuthResult& result);
    void OnAttempt(const FirebaseAuthResult& result);

    TimeManager::TimerId _signInAnonymousTimerId = 0;
};

}  // namespace tarnwick
