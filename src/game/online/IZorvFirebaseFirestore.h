#pragma once

#include "game/online/FireStoreData.h"
#include "game/online/ServiceResults.h"

namespace tarnwick {

enum class FirestoreSetOpt { OverWrite, MergeAll };

// The document database. A document is named by its collection and its id, which may hold any
// characters, or by a path of such pairs joined by slashes.
class IZorvFirebaseFirestore {
public:
    using Name = const std::string&;
    using Fields = const FirestoreFields&;

    virtual ~IZorvFirebaseFirestore() = default;

    virtual void SetData(Name collection, Name document, Fields docData, FirestoreSetOpt setOption,
                         ResultCallback<FirebaseFirestoreSetResult> callback) = 0;
    virtual void SetData(Name path, Fields docData, FirestoreSetOpt setOption,
                         ResultCallback<FirebaseFirestoreSetResult> callback) = 0;
    // These fail for a document that does not exist.
    virtual void UpdateData(Name collection, Name document, Fields docData,
                            ResultCallback<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void UpdateData(Name path, Fields docData,
                            ResultCallback<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void GetData(Name collection, Name document,
                         ResultCallback<FirebaseFirestoreGetDataResult> callback) = 0;
    virtual void Increment(Name collection, Name document, Name field, int64_t incValue,
                           ResultCallback<FirebaseFirestoreIncrementResult> callback) = 0;
    // These also answer false when the read fails.
    virtual void ExistFile(Name collection, Name document, Callback<bool> callback) = 0;
    virtual void ExistFile(Name path, Callback<bool> callback) = 0;
    virtual void DeleteFile(Name collection, Name document,
                            ResultCallback<FirebaseFirestoreDelDataResult> callback) = 0;
    // Of several who create one document at once, exactly one is told `isCreate`.
    virtual void TryCreateFile(Name collection, Name document, Fields docData,
                               ResultCallback<FirebaseFirestoreTryCreateFileResult> callback) = 0;
};

}  // namespace tarnwick
