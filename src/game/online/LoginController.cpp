/*
 * Signs the player in anonymously and gives the account its initial name. A failed first attempt
 * starts a repeating timer, whose ticks try again while the network is reachable and nobody is
 * logged in; a later success sets the name and removes that timer.
 */
#include "game/online/LoginController.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/items/PlayerInfoTool.h"
#include "game/online/ThirdSDK.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

constexpr int REPEAT_FOR_EVER = -1;

void TakeAccountName() {
    GameManager::inst()->SetPlayerName(PlayerInfoTool::GetInitNameByFirebaseUid());
}

}  // namespace

void LoginController::OnDependencesOver() {
    IZorvFirebaseAuth* auth = ThirdSDK::GetAuthInterface();
    if (!auth->LoggedIn()) return auth->SignInAnonymous({this, &LoginController::OnFirstAttempt});
    const std::string name = GameManager::inst()->GetPlayerName();
    // Somebody already logged in keeps a name of their own; just an empty name or the offline
    // default is replaced.
    if (name.empty() || name == PlayerInfoTool::DEFAULT_OFFLINE_PLAYER_NAME) TakeAccountName();
}

void LoginController::OnFirstAttempt(const FirebaseAuthResult& result) {
    if (result.succeed) return OnAttempt(result);
    if (GameManager::inst()->GetPlayerName().empty()) {
        GameManager::inst()->SetPlayerName(PlayerInfoTool::DEFAULT_OFFLINE_PLAYER_NAME);
    }
    _signInAnonymousTimerId = TimeManager::Add(
        SignInAnonymousIntv, {this, &LoginController::TrySignInAnonymous}, REPEAT_FOR_EVER);
}

void LoginController::TrySignInAnonymous() {
    IZorvFirebaseAuth* auth = ThirdSDK::GetAuthInterface();
    if (!Device::Current().IsNetworkReachable() || auth->LoggedIn()) return;
    auth->SignInAnonymous({this, &LoginController::OnAttempt});
}

void LoginController::OnAttempt(const FirebaseAuthResult& result) {
    if (!result.succeed) return;
    AnalysticsUtil::CollectLoginFirebase(ThirdSDK::GetAuthInterface()->GetUserId(), "", "");
    TakeAccountName();
    // An id of 0 means that no timer runs. The exchange zeroes the field before Remove is called,
    // so a second success does not remove it twice.
    if (_signInAnonymousTimerId != 0)
        TimeManager::Remove(std::exchange(_signInAnonymousTimerId, 0));
}

}  // namespace tarnwick
