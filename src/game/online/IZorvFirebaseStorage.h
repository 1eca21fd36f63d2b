#pragma once

#include "game/online/ServiceResults.h"

namespace tarnwick {

// Told how far a transfer is, from 0 to 1.
using ProgressHandler = Callback<float>;

// Cloud storage. A transfer goes on when the object that started it is gone.
class IZorvFirebaseStorage {
public:
    virtual ~IZorvFirebaseStorage() = default;

    virtual void SetBucket(const std::string& bucket) = 0;
    virtual void UploadData(const std::string& filePath, std::string uploadBytes,
                            Map<std::string, std::string> metadataCustom,
                            ProgressHandler progressHandler,
                            ResultCallback<FirebaseStorageUploadResult> callback) = 0;
    virtual void DownloadData(const std::string& filePath, ProgressHandler progressHandler,
                              ResultCallback<FirebaseStorageDownloadResult> callback) = 0;
    virtual void GetMetaData(const std::string& filePath,
                             ResultCallback<FirebaseStorageGetMetaDataResult> callback) = 0;
};

}  // namespace tarnwick
