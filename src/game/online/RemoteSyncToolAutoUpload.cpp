/*
 * Runs a sync unattended as a chain of callbacks: a Google sign-in if none is linked, the
 * metadata, the checks, then the upload. Each step either starts the next or calls End, which
 * clears the running flag set by AutoUploadData and shows a tip. A new step must do the same, or
 * every later call returns at once.
 */
#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/online/RemoteSyncTool.h"
#include "game/online/ThirdSDK.h"

namespace tarnwick {
namespace {

// How the analytics event numbers the ends of a sync.
enum SyncEnd { DONE = 0, SIGN_IN_FAILED = 1, METADATA_FAILED = 2, UPLOAD_FAILED = 4 };

struct AutoUpload {
    bool running = false;
};

// The flag is cleared before the tip is shown, so the next sync does not depend on the tip.
void End(const std::string& tip) {
    GlobalState<AutoUpload>().running = false;
    GameTool::ShowGameTip(tip, GameTipBgStyle::Light);
}

// Sign-in and metadata failures share the same message prefix; the cause number, 1 or 2, tells
// them apart.
void ReportEarlyFailure(SyncEnd cause, const ServiceResult& result) {
    AnalysticsUtil::CollectRemoteSyncDataEnd(cause, result.errCode,
                                             Format("AutoUploadData meta: {0}", result.errMsg));
}

void OnUploaded(const FirebaseStorageUploadResult& result) {
    if (result.succeed) {
        Log::Info("AutoUploadData succeed");
        End(GameText::SYNC_DATA_OK());
        return AnalysticsUtil::CollectRemoteSyncDataEnd(DONE);
    }
    Log::Warning("AutoUploadData failed. errCode={0}, errMsg={1}", result.errCode, result.errMsg);
    End(Format("Upload failed. errCode: {0}", result.errCode));
    AnalysticsUtil::CollectRemoteSyncDataEnd(UPLOAD_FAILED, result.errCode, result.errMsg);
}

void OnMetaData(const RemoteSyncMetaResult& result) {
    if (!result.succeed) {
        End(Format("Fetch metadata failed. ErrCode: {0}", result.errCode));
        Log::Warning("AutoUploadData firebase storage getmetadata failed. errCode: {0}, {1}",
                     result.errCode, result.errMsg);
        return ReportEarlyFailure(METADATA_FAILED, result);
    }
    // The cloud is ahead, and taking its save is not for an unattended sync to decide. This end
    // and the rejection below show a tip but send no analytics event.
    if (RemoteSyncTool::GetSyncType(result.meta) == RmtSyncDataType::DOWNLOAD) {
        Log::Warning("AutoUploadData can't sync data. because sync type={0}", "DOWNLOAD");
        return End(GameText::SYNC_AUTO_UPLOAD_CHECK_FAIL());
    }
    if (RmtSyncDataReject reject{}; !RemoteSyncTool::CanSyncData(result.meta, reject)) {
        Log::Warning("AutoUploadData can't sync data. reject={0}",
                     RemoteSyncTool::RejectName(reject));
        // The tip has the number and the log the name: CHAR_LEVEL_UNLOCK shows as 6.
        return End(Format("Upload rejected: {0}", static_cast<int>(reject)));
    }
    RemoteSyncTool::UploadData(result.meta, nullptr, &OnUploaded);
}

void OnSignedIn(const FirebaseAuthResult& result) {
    const char* provider = FIREBASE_PROVIDER_ID::GOOGLE;
    if (!result.succeed) {
        Log::Warning("{0} Login failed(AutoUploadData). errCode {1}, {2}", provider, result.errCode,
                     result.errMsg);
        End(GameText::SYNC_LOGIN_FAILED(result.errCode));
        return ReportEarlyFailure(SIGN_IN_FAILED, result);
    }
    const IZorvFirebaseAuth& auth = *ThirdSDK::GetAuthInterface();
    const std::string name = auth.GetDisplayName(provider);
    Log::Info("{0} LoginOk(AutoUploadData), userId: {1}, DisplayName: {2}, email: {3}", provider,
              auth.GetUserId(), name, auth.GetUserEmail());
    AnalysticsUtil::CollectLoginFirebase(auth.GetUserId(), name, auth.GetUserEmail());
    // Must wait for the sign-in, because the user id forms the object's path.
    RemoteSyncTool::FetchMetaData(&OnMetaData);
}

}  // namespace

const char* RemoteSyncTool::RejectName(RmtSyncDataReject reject) {
    // Indexed by the enum's value, so the names must keep the order of RmtSyncDataReject. A value
    // past the end, such as 7, gives UNKNOWN.
    constexpr const char* NAMES[] = {"NONE",
                                     "ACCOUNT_REMOTE_NOT_EQUAL",
                                     "REMOTE_GAME_VERSION_HIGHER",
                                     "REMOTE_DATA_UPDATE_VERSION_HIGHER",
                                     "ACCOUNT_LOCAL_CACHE_NOT_EQUAL",
                                     "ONLY_PURCHASE_UNLOCK",
                                     "CHAR_LEVEL_UNLOCK"};
    const auto index = static_cast<size_t>(reject);
    return index < std::size(NAMES) ? NAMES[index] : "UNKNOWN";
}

bool RemoteSyncTool::autoUploading() { return GlobalState<AutoUpload>().running; }

void RemoteSyncTool::AutoUploadData() {
    // Sets the flag and reads its old value in one step; an old value of true means that a sync is
    // still under way.
    if (std::exchange(GlobalState<AutoUpload>().running, true)) return;
    if (ThirdSDK::GetAuthInterface()->HasProvider(FIREBASE_PROVIDER_ID::GOOGLE)) {
        FetchMetaData(&OnMetaData);
    } else {
        SignInForSync(&OnSignedIn);
    }
}

}  // namespace tarnwick
