#pragma once

#include "game/online/IZorvFirebaseStorage.h"
#include "services/CloudStorage.h"

namespace tarnwick {

// Turns a transfer's byte counts into a share of the whole, rounded to four decimals.
struct FirebaseStorageProgress {
    void operator()(int64_t transferred, int64_t total) const;

    ProgressHandler gameProgressHandler;
};

// One bucket of the cloud storage. Before the back end is ready, every request fails.
class FirebaseStorageWrapper : public IZorvFirebaseStorage {
public:
    static constexpr int64_t MAX_DOWNLOAD_BYTES = 10 << 20;

    void SetBucket(const std::string& bucket) override { _bucket = bucket; }
    void UploadData(const std::string& filePath, std::string uploadBytes,
                    ObjectMetadata metadataCustom, ProgressHandler progressHandler,
                    ResultCallback<FirebaseStorageUploadResult> callback) override;
    void DownloadData(const std::string& filePath, ProgressHandler progressHandler,
                      ResultCallback<FirebaseStorageDownloadResult> callback) override;
    void GetMetaData(const std::string& filePath,
                     ResultCallback<FirebaseStorageGetMetaDataResult> callback) override;

private:
    std::string bucketUrl() const { return "gs://" + _bucket; }
    CloudStorage* GetStorage() const;
    // Null, with the failure posted, if no request for that path can be made.
    template <class Result>
    CloudStorage* StorageFor(const std::string& filePath,
                             const ResultCallback<Result>& callback) const;

    std::string _bucket;
};

}  // namespace tarnwick
