/*
 * Moves the saved state between the local store and one cloud object per account. The metadata
 * decides the direction and whether a sync is allowed at all; an upload then packs the key table's
 * entries as compressed JSON, and a download unpacks such a blob, replaces the local keys and
 * reloads the models. The sync id, session and user id kept in Prefs link one sync to the next. A
 * restore that fails, in writing the keys or in reloading the models, puts the earlier store back.
 */
#include "game/online/RemoteSyncTool.h"

#include "engine/system/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeTool.h"
#include "game/data/BrotliCompressor.h"
#include "game/data/EncryptTool.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/online/Results.h"
#include "game/online/RmtCfg.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

using PlayerData = RemoteSyncTool::PlayerData;

// Paying this much more than the cloud's save has, in US dollars, makes the local one win.
constexpr float PAYMENT_MARGIN = 0.5f;

std::string UserId() { return ThirdSDK::GetAuthInterface()->GetUserId(); }

// Needs a signed-in user, since the id names the object: user abc has sync_char_data/abc.
std::string ObjectPath() { return Format("{0}/{1}", "sync_char_data", UserId()); }

// The callers below hold the returned object just for the statement that starts a request, so an
// implementation must not need it when the callback comes.
std::unique_ptr<IZorvFirebaseStorage> OpenBucket() {
    auto storage = ThirdSDK::CreateFirebaseStorageInterface();
    storage->SetBucket(Settings::GetText("SYNC_BUCKET", "tarnwick-players"));
    return storage;
}

// The local sign-in needs none.
std::string WebClientId() {
    // The setting is stored enciphered. A missing one and one that cannot be deciphered both end
    // as the empty text, so a Fault from deciphering does not reach SignInForSync.
    const std::optional<std::string> enciphered = Settings::Find("WEB_CLIENT_ID");
    try {
        if (enciphered) return EncryptTool::AESDecrypt(*enciphered, true);
    } catch (const Fault&) {
        Log::Warning("TARNWICK_WEB_CLIENT_ID cannot be deciphered");
    }
    return "";
}

// The first objection that applies is the answer, so the order decides which reason the player and
// the log get. It holds for both directions, as callers ask before an upload as well as before a
// download.
RmtSyncDataReject FindObjection(const RemoteSyncCustomMeta& remote) {
    using enum RmtSyncDataReject;
    // An empty id is no objection: it means that no account has been recorded yet, as before a
    // first sync.
    const auto isOtherAccount = [](const std::string& id) { return !id.empty() && id != UserId(); };
    // The level counts only for a player with neither a purchase nor a cloud save. With a limit of
    // 10, level 9 is turned away, but one purchase or a cloud sync id of 1 lets the same player
    // through.
    if (RemoteSyncCustomMeta::LocalPurchaseCount() == 0 && remote.syncId == 0 &&
        GameManager::inst()->GetPlayerLv() <
            RmtCfg::FetchRmtValue<int64_t>(RmtCfgKey::REMOTE_SYNC_LIMIT_LEVEL)) {
        return CHAR_LEVEL_UNLOCK;
    }
    // UploadData records this id, so a save that went up under one account is not mixed into
    // another.
    if (isOtherAccount(Prefs::GetString(PrefsKey::FIRE_BASE_SYNC_USER_ID)))
        return ACCOUNT_LOCAL_CACHE_NOT_EQUAL;
    if (isOtherAccount(remote.firebaseUserId)) return ACCOUNT_REMOTE_NOT_EQUAL;
    if (GameTool::CompareVersion(Device::appVersion(), remote.gameVersion) < 0)
        return REMOTE_GAME_VERSION_HIGHER;
    // Equal versions pass: 3 here accepts a cloud save of 3 and rejects one of 4.
    if (Prefs::GetInt(PrefsKey::DATA_UPDATE_VERSION) < remote.dataVersion)
        return REMOTE_DATA_UPDATE_VERSION_HIGHER;
    return NONE;
}

// NONE would be read as a string, but GenerateLocalPlayerData skips such entries before it calls
// this.
Prefs::Value ReadAs(PrefDataType type, const std::string& key) {
    if (type == PrefDataType::INT) return Prefs::GetInt(key);
    if (type == PrefDataType::FLOAT) return Prefs::GetFloat(key);
    return Prefs::GetString(key);
}

// A Fault raised here makes CoverRemoteSyncedData roll back. A key whose type is NONE is passed
// over without a write, so it does not spoil the rest of the save.
void WriteEntry(const UploadKey& key, const Json& value) {
    switch (key.type) {
        case PrefDataType::INT: return Prefs::SetInt(key.name, value.AsInt());
        case PrefDataType::FLOAT: return Prefs::SetFloat(key.name, value.AsFloat());
        case PrefDataType::STRING:
            if (!value.IsText()) Fail("{0} is not a text", key.name);
            return Prefs::SetString(key.name, value.AsText());
        case PrefDataType::NONE: return;
    }
}

// A cloud save may also name keys that the table does not, so undoing it takes all of them.
PlayerData WholeStore() {
    // The keys come from the store itself, hence no test before Get's result is dereferenced.
    PlayerData all;
    for (const std::string& key : Prefs::Keys()) all.Set(key, *Prefs::Get(key));
    return all;
}

std::string BuildBlob(const RemoteSyncCustomMeta& meta) {
    Json blob = Json::Object();
    // The upload form of the keys carries the type, which WriteEntry needs to choose the setter
    // when the blob comes back.
    for (const auto& [key, value] : RemoteSyncTool::GenerateLocalPlayerData(true)) {
        blob.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    // Prefs still has the previous id and time, as UploadData records the new ones only after
    // success, so they are set here on top of the table's entries. If Prefs has 7 and this upload
    // is 8, the blob must say 8: a device restoring 7 would find the cloud's 8 still ahead.
    const auto set = [&](std::string_view key, int value) {
        blob.Set(PrefsKeyStruct::ConstructUploadKey(key, PrefDataType::INT), value);
    };
    set(PrefsKey::FIRE_BASE_REMOTE_SYNC_ID, meta.syncId);
    set(PrefsKey::REMOTE_SYNC_TIMESTAMP, meta.syncTimestamp);
    return BrotliCompressor::Compress(blob.Dump());
}

// Whether the table names the key. Every cloud save that the game makes names some, such as its
// sync id; one that names none would leave nothing of the save.
bool IsTableKey(std::string_view name) {
    return std::ranges::any_of(PrefsKey::lstPrefsKey(),
                               [&](const PrefsKeyStruct& entry) { return entry.name == name; });
}

}  // namespace

// Nothing unless the text is an object with at least one entry of the table that can be restored.
std::optional<Json> RemoteSyncTool::ParseBlob(const std::string& text) {
    try {
        Json blob = Json::Parse(text);
        // One restorable entry is enough to accept the whole object; the values are checked later,
        // as WriteEntry reaches them.
        for (const Json::Member& entry : blob.members()) {
            const UploadKey key = PrefsKeyStruct::DeconstructUploadKey(entry.name);
            if (key.type != PrefDataType::NONE && IsTableKey(key.name)) return blob;
        }
    } catch (const Fault& fault) {
        Log::Warning("The cloud save is no JSON object: {0}", fault.what());
    }
    return std::nullopt;
}

namespace {

// Why it failed; null if it did not.
const char* Restore(const std::string& content, bool compressed) {
    const std::optional<std::string> text =
        compressed ? BrotliCompressor::Decompress(content) : content;
    if (!text) {
        Log::Warning("BrotliCompressor decompress remotedata error: {0}", "the stream is damaged");
        return "Failed to decompress remote data";
    }
    const std::optional<Json> remote = RemoteSyncTool::ParseBlob(*text);
    if (!remote) return "Remote data is empty";

    // Taken before anything is changed, because reloading the models can still fail after
    // CoverRemoteSyncedData has succeeded and its own copy is gone.
    const PlayerData before = WholeStore();
    List<std::string> covered;
    if (!RemoteSyncTool::CoverRemoteSyncedData(RemoteSyncTool::GenerateLocalPlayerData(false),
                                               *remote, covered)) {
        return "Failed to overwrite local data";
    }
    if (GameManager::inst()->OnRemoteDataSyncOK()) return nullptr;
    // Passing all present keys also clears those that came only with the cloud save.
    RemoteSyncTool::RecoverLocalData(Prefs::Keys(), before);
    // The models hold part of the cloud's state, which their next save would write.
    Guard("reading the local save again", [] { GameManager::inst()->ReadInfo(); });
    return "Failed to reload model data";
}

}  // namespace

void RemoteSyncTool::SignInForSync(IZorvFirebaseAuth::Done callback) {
    ThirdSDK::GetAuthInterface()->SignInWithGoogle(WebClientId(), false, true, std::move(callback));
}

void RemoteSyncTool::FetchMetaData(ResultCallback<RemoteSyncMetaResult> callback) {
    const auto parse = [callback](const FirebaseStorageGetMetaDataResult& fetched) {
        RemoteSyncMetaResult result{{fetched}, {}};
        try {
            if (fetched.succeed) result.meta = RemoteSyncCustomMeta(fetched.customData);
        } catch (const Fault& fault) {
            // Metadata that cannot be read must be a failure: defaults would have sync id 0 and
            // make the local save win.
            result = {{false, ZORV_FIREBASE_ERROR::UNKNOWN, fault.what()}, {}};
        }
        // A missing object arrives as a failure but is the normal state before a first upload. The
        // defaults have sync id 0, so a local id of 0 already satisfies GetSyncType and leads to
        // an upload.
        if (fetched.errCode == FirebaseStorageGetMetaDataResult::ErrorObjectNotFound)
            result = {{true, 0, ""}, {}};
        callback(result);
    };
    OpenBucket()->GetMetaData(ObjectPath(), {GameLifetime(), parse});
}

RmtSyncDataType RemoteSyncTool::GetSyncType(const RemoteSyncCustomMeta& remoteMetaData) {
    const std::string session = Prefs::GetString(PrefsKey::FIRE_BASE_REMOTE_SYNC_SESSION);
    // Any one of the three is enough. Ids 5 and 5 upload; 4 against 5 downloads, unless 10.00 was
    // paid here against 9.00 there, which is above 9.50. A matching session marks the cloud save
    // as this device's own, even if the game ended before the upload's reply could raise the local
    // id. An empty session must not match metadata that has none.
    const bool localWins =
        Prefs::GetInt(PrefsKey::FIRE_BASE_REMOTE_SYNC_ID) >= remoteMetaData.syncId ||
        RemoteSyncCustomMeta::LocalPaidAmount() > remoteMetaData.iapMoney + PAYMENT_MARGIN ||
        (!session.empty() && session == remoteMetaData.syncSession);
    return localWins ? RmtSyncDataType::UPLOAD : RmtSyncDataType::DOWNLOAD;
}

bool RemoteSyncTool::CanSyncData(const RemoteSyncCustomMeta& remoteMetaData,
                                 RmtSyncDataReject& reject) {
    reject = FindObjection(remoteMetaData);
    return reject == RmtSyncDataReject::NONE;
}

void RemoteSyncTool::UploadData(const RemoteSyncCustomMeta& oldCustomMeta,
                                ProgressHandler progressHandler,
                                ResultCallback<FirebaseStorageUploadResult> callback) {
    const RemoteSyncCustomMeta::Texts texts =
        RemoteSyncCustomMeta::GenerateCustomMeta(oldCustomMeta);
    // Parsed back from the texts, so that what is recorded locally is exactly what is sent.
    const RemoteSyncCustomMeta meta(texts);
    const std::string oldSession = Prefs::GetString(PrefsKey::FIRE_BASE_REMOTE_SYNC_SESSION);
    // Stored before the request starts, so the device can recognise its upload without having seen
    // the reply.
    Prefs::SetString(PrefsKey::FIRE_BASE_REMOTE_SYNC_SESSION, meta.syncSession);
    Prefs::SetString(PrefsKey::FIRE_BASE_SYNC_USER_ID, meta.firebaseUserId);

    // Runs after this function has returned, so it holds copies of the metadata, the old session
    // and the callback.
    const auto record = [=](const FirebaseStorageUploadResult& result) {
        if (result.succeed) {
            Log::Info("firebase storage upload ok");
            // Only a confirmed upload raises the local id; raised earlier, a failed one would make
            // this device look up to date.
            Prefs::SetInt(PrefsKey::FIRE_BASE_REMOTE_SYNC_ID, meta.syncId);
            Prefs::SetInt(PrefsKey::REMOTE_SYNC_TIMESTAMP, meta.syncTimestamp);
        } else {
            Log::Warning("firebase storage upload failed. errCode: {0}, {1}", result.errCode,
                         result.errMsg);
            if (!oldSession.empty())
                Prefs::SetString(PrefsKey::FIRE_BASE_REMOTE_SYNC_SESSION, oldSession);
        }
        callback(result);
    };
    // A blob that cannot be built stays empty, and so is refused like any failed upload.
    std::string blob;
    // Built after the session and user id are stored, so a table that lists those keys sends their
    // new values.
    Guard("building the cloud save", [&] { blob = BuildBlob(meta); });
    OpenBucket()->UploadData(ObjectPath(), std::move(blob), texts, std::move(progressHandler),
                             {GameLifetime(), record});
}

void RemoteSyncTool::DownloadData(const RemoteSyncCustomMeta& customMeta,
                                  ProgressHandler progressHandler,
                                  ResultCallback<FirebaseStorageDownloadResult> callback) {
    // The compress flag is copied now, since customMeta is a reference that may be gone when the
    // download ends.
    const auto restore = [callback, compressed = customMeta.compress !=
                                                 0](FirebaseStorageDownloadResult result) {
        if (!result.succeed) {
            Log::Warning("firebase storage download failed. errCode: {0}, {1}", result.errCode,
                         result.errMsg);
            return callback(result);
        }
        Log::Info("firebase storage download ok");
        // A failed restore is reported as a failed download. The error code stays as the download
        // left it, so callers must go by succeed.
        if (const char* failure = Restore(result.fileContent, compressed)) {
            result.succeed = false;
            result.errMsg = failure;
        }
        callback(result);
    };
    OpenBucket()->DownloadData(ObjectPath(), std::move(progressHandler), {GameLifetime(), restore});
}

PlayerData RemoteSyncTool::GenerateLocalPlayerData(bool forRemoteUpload) {
    PlayerData data;
    for (const PrefsKeyStruct& entry : PrefsKey::lstPrefsKey()) {
        if (entry.type == PrefDataType::NONE) {
            Log::Error("Unhandled PrefDataType, key = {0}", entry.name);
            continue;
        }
        List<std::string> keys;
        // One entry can stand for a family of keys; its own name is added to whatever the
        // generator returns.
        if (entry.generateKeys) keys = entry.generateKeys(entry.name);
        keys.Add(std::string(entry.name));
        for (const std::string& key : keys) {
            // Absent keys are left out instead of being sent with a default, so they are absent
            // after a restore too.
            if (!Prefs::HasKey(key)) continue;
            data.Set(forRemoteUpload ? PrefsKeyStruct::ConstructUploadKey(key, entry.type) : key,
                     ReadAs(entry.type, key));
        }
    }
    return data;
}

bool RemoteSyncTool::CoverRemoteSyncedData(const PlayerData& dicLocalData, const Json& remoteData,
                                           List<std::string>& coveredKeys) {
    const PlayerData before = WholeStore();
    // Deleting first removes keys that the cloud lacks: with a and b here and only a in the cloud,
    // b must not survive.
    DeleteLocalKeys(dicLocalData.Keys());
    coveredKeys.clear();
    try {
        for (const auto& [cloudKey, value] : remoteData.members()) {
            const UploadKey key = PrefsKeyStruct::DeconstructUploadKey(cloudKey);
            WriteEntry(key, value);
            // Listed only after its write, so on a Fault the list holds the keys that need to be
            // taken out again.
            coveredKeys.Add(key.name);
        }
    } catch (const Fault& fault) {
        Log::Warning("UseRemoteSyncedData error: {0}", fault.what());
        RecoverLocalData(coveredKeys, before);
        return false;
    }
    // Both are written after the loop so that they replace the cloud's values: the time becomes
    // that of this restore, and the device keeps its current language.
    Prefs::SetInt(PrefsKey::REMOTE_SYNC_TIMESTAMP, Math::Saturate(TimeTool::GetUtcSecond()));
    Prefs::SetString(PrefsKey::LANGUE_CODE, LangueModel::inst()->langueCode());
    return true;
}

// Deletes before it writes, so that keys without an earlier value disappear. Covered a and c with
// an earlier a=1 and b=2 end as a=1 and b=2.
void RemoteSyncTool::RecoverLocalData(const List<std::string>& coveredKeys,
                                      const PlayerData& dicLocalData) {
    DeleteLocalKeys(coveredKeys);
    for (const auto& [key, value] : dicLocalData) Prefs::Set(key, value);
}

void RemoteSyncTool::DeleteLocalKeys(const List<std::string>& keys) {
    for (const std::string& key : keys) Prefs::DeleteKey(key);
}

}  // namespace tarnwick
