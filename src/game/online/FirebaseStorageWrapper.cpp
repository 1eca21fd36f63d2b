/*
 * Sends uploads, downloads and metadata reads to the cloud storage service for one bucket. Each
 * request first gets the service through StorageFor, which posts the failure itself when no
 * request can be made, so the caller just returns. Otherwise the path is joined with the bucket's
 * URL, and Results::Relay turns the service's answer into the result type that the callback
 * expects. Transfers also report their progress through FirebaseStorageProgress.
 */
#include "game/online/FirebaseStorageWrapper.h"

#include <cmath>

#include "game/online/FirebaseSDK.h"
#include "game/online/Results.h"
#include "services/Service.h"

namespace tarnwick {

// Both enums must give a missing object the same number; the build stops here if they drift apart.
static_assert(FirebaseStorageGetMetaDataResult::ErrorObjectNotFound ==
              CloudStorage::OBJECT_NOT_FOUND);

// A total of 0 or less reports 0 instead of dividing by it. With 1 of 3 bytes moved, 3333.33 steps
// round to 3333, so the handler gets 0.3333.
void FirebaseStorageProgress::operator()(int64_t transferred, int64_t total) const {
    constexpr double STEPS = 10000;
    const float share = total > 0 ? static_cast<float>(transferred) / static_cast<float>(total) : 0;
    ThirdThread::MainThreadRun(gameProgressHandler,
                               static_cast<float>(std::nearbyint(share * STEPS) / STEPS));
}

// Null for an empty bucket, before the back end is ready, or when no CloudStorage is registered.
// The ready check comes first, so the service isn't looked up too early.
CloudStorage* FirebaseStorageWrapper::GetStorage() const {
    if (_bucket.empty()) {
        Log::Warning("FirebaseStorageWrapper GetStorage failed, _bucket is empty");
        return nullptr;
    }
    CloudStorage* storage =
        FirebaseSDK::inst()->firebaseInitComplete() ? Service<CloudStorage>::Find() : nullptr;
    if (!storage) Log::Warning("firebase storage GetInstance failed, url={0}", bucketUrl());
    return storage;
}

template <class Result>
CloudStorage* FirebaseStorageWrapper::StorageFor(const std::string& filePath,
                                                 const ResultCallback<Result>& callback) const {
    CloudStorage* storage = GetStorage();
    // A path that ends in a slash names a folder: so does a player's, while nobody is signed in.
    if (storage && !filePath.empty() && !filePath.ends_with('/')) return storage;
    Results::PostFailure(callback,
                         storage ? "Get storage reference fail" : "Get storage instance fail");
    return nullptr;
}

void FirebaseStorageWrapper::UploadData(const std::string& filePath, std::string uploadBytes,
                                        ObjectMetadata metadataCustom,
                                        ProgressHandler progressHandler,
                                        ResultCallback<FirebaseStorageUploadResult> callback) {
    // Checked before the storage, so empty data gets this message even while the back end isn't
    // ready.
    if (uploadBytes.empty()) return Results::PostFailure(callback, "upload data is empty");
    CloudStorage* storage = StorageFor(filePath, callback);
    if (!storage) return;
    // The path is captured by value, because the caller's string may be gone when the answer
    // arrives.
    const auto note = [filePath](FirebaseStorageUploadResult&, std::monostate) {
        Log::Info("firebase storage Finished uploading. path= {0} ", filePath);
    };
    storage->Upload(
        {bucketUrl(), filePath}, std::move(uploadBytes), std::move(metadataCustom),
        {GameLifetime(), FirebaseStorageProgress{progressHandler}},
        Results::Relay<std::monostate>(callback, "firebase storage UploadData failed: {0}", note));
}

void FirebaseStorageWrapper::DownloadData(const std::string& filePath,
                                          ProgressHandler progressHandler,
                                          ResultCallback<FirebaseStorageDownloadResult> callback) {
    CloudStorage* storage = StorageFor(filePath, callback);
    if (!storage) return;
    // Fills in the content on success; the relay gets the failure text separately.
    const auto fill = [filePath](FirebaseStorageDownloadResult& result, const std::string& bytes) {
        Log::Info("firebase storage Finished downloading. path= {0} ", filePath);
        result.fileContent = bytes;
    };
    // The limit is 10 << 20, that is 10485760 bytes.
    storage->Download(
        {bucketUrl(), filePath}, MAX_DOWNLOAD_BYTES,
        {GameLifetime(), FirebaseStorageProgress{progressHandler}},
        Results::Relay<std::string>(callback, "firebase storage DownloadData failed: {0}", fill));
}

void FirebaseStorageWrapper::GetMetaData(
    const std::string& filePath, ResultCallback<FirebaseStorageGetMetaDataResult> callback) {
    CloudStorage* storage = StorageFor(filePath, callback);
    if (!storage) return;
    const auto fill = [filePath](FirebaseStorageGetMetaDataResult& result,
                                 const ObjectMetadata& metadata) {
        Log::Info("firebase storage GetMetaData ok. path= {0} ", filePath);
        result.customData = metadata;
    };
    storage->ReadMetadata(
        {bucketUrl(), filePath},
        Results::Relay<ObjectMetadata>(callback, "firebase storage GetMetadata failed: {0}", fill));
}

}  // namespace tarnwick
