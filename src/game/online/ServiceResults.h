#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Map.h"
#include "engine/data/Json.h"

namespace tarnwick {

// The wrappers' own codes; any other is the back end's.
struct ZORV_FIREBASE_ERROR {
    static constexpr int UNKNOWN = -1;
    static constexpr int LOGINING = -2;
    static constexpr int HASLOGIN = -3;
};

// How a request to the back end ended. A read that finds nothing succeeds, with a code.
struct ServiceResult {
    bool succeed = false;
    int errCode = 0;
    std::string errMsg;
};

template <class Result>
using ResultCallback = Callback<const Result&>;

struct FirebaseAuthResult : ServiceResult {};

struct FirebaseStorageUploadResult : ServiceResult {};
struct FirebaseStorageDownloadResult : ServiceResult {
    std::string fileContent;
};
struct FirebaseStorageGetMetaDataResult : ServiceResult {
    static constexpr int ErrorObjectNotFound = -13010;

    Map<std::string, std::string> customData;
};

struct FirebaseFirestoreSetResult : ServiceResult {};
struct FirebaseFirestoreUpdateResult : ServiceResult {};
struct FirebaseFirestoreDelDataResult : ServiceResult {};
struct FirebaseFirestoreGetDataResult : ServiceResult {
    // An object, or null for a document that does not exist.
    Json dicData;
};
struct FirebaseFirestoreIncrementResult : ServiceResult {
    int64_t value = 0;
};
struct FirebaseFirestoreTryCreateFileResult : ServiceResult {
    bool isCreate = false;
};

struct FirebaseDatabaseSetResult : ServiceResult {};
struct FirebaseDatabaseGetResult : ServiceResult {
    Json value;
};
struct FirebaseDatabaseIncResult : ServiceResult {
    int64_t value = 0;
};

}  // namespace tarnwick
