#pragma once

#include "engine/data/Prefs.h"
#include "game/online/IZorvFirebaseAuth.h"
#include "game/online/IZorvFirebaseStorage.h"
#include "game/online/RemoteSyncCustomMeta.h"

namespace tarnwick {

enum class RmtSyncDataType { NONE, UPLOAD, DOWNLOAD };

enum class RmtSyncDataReject {
    NONE,
    ACCOUNT_REMOTE_NOT_EQUAL,
    REMOTE_GAME_VERSION_HIGHER,
    REMOTE_DATA_UPDATE_VERSION_HIGHER,
    ACCOUNT_LOCAL_CACHE_NOT_EQUAL,
    ONLY_PURCHASE_UNLOCK,
    CHAR_LEVEL_UNLOCK,
};

struct RemoteSyncMetaResult : ServiceResult {
    RemoteSyncCustomMeta meta;
};

// The cloud save: the whole saved state as one object for each account. A sync signs in, fetches
// the metadata, asks GetSyncType and CanSyncData, and then uploads or downloads.
class RemoteSyncTool {
public:
    using PlayerData = Map<std::string, Prefs::Value>;

    // Asks the player for an identity, and links it to the anonymous account.
    static void SignInForSync(IZorvFirebaseAuth::Done callback);
    // An account without a cloud save succeeds, with the defaults.
    static void FetchMetaData(ResultCallback<RemoteSyncMetaResult> callback);
    static RmtSyncDataType GetSyncType(const RemoteSyncCustomMeta& remoteMetaData);
    static bool CanSyncData(const RemoteSyncCustomMeta& remoteMetaData, RmtSyncDataReject& reject);
    // The reason's name, as analytics reports it.
    static const char* RejectName(RmtSyncDataReject reject);
    static void UploadData(const RemoteSyncCustomMeta& oldCustomMeta,
                           ProgressHandler progressHandler,
                           ResultCallback<FirebaseStorageUploadResult> callback);
    // Restores within one frame, and so in one commit. Any failure leaves the save as it was.
    static void DownloadData(const RemoteSyncCustomMeta& customMeta,
                             ProgressHandler progressHandler,
                             ResultCallback<FirebaseStorageDownloadResult> callback);

    // The whole sync after a purchase, with its tips. It never downloads, and does nothing while
    // the last one is running.
    static void AutoUploadData();
    static bool autoUploading();

    // Every key of the key table that the store holds; for an upload, with its type's prefix.
    static PlayerData GenerateLocalPlayerData(bool forRemoteUpload);
    // The cloud save's object; nothing unless the text is one with an entry that can be restored.
    static std::optional<Json> ParseBlob(const std::string& text);
    // Replaces the local keys by the remote ones. After false the store is as it was.
    static bool CoverRemoteSyncedData(const PlayerData& dicLocalData, const Json& remoteData,
                                      List<std::string>& coveredKeys);
    static void RecoverLocalData(const List<std::string>& coveredKeys,
                                 const PlayerData& dicLocalData);
    static void DeleteLocalKeys(const List<std::string>& keys);
};

}  // namespace tarnwick
