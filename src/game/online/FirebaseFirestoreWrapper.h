/*
 * Declares the document requests the game can make, each answered through a callback. A document
 * is named either by collection and name or by one path with slashes; the two forms differ only in
 * how the address is built.
 */
#pragma once

#include "game/online/IZorvFirebaseFirestore.h"
#include "services/Documents.h"

namespace tarnwick {

// Puts the game's requests to the document database, and posts one result for each.
class FirebaseFirestoreWrapper : public IZorvFirebaseFirestore {
public:
    // Only stores the reference; nothing is requested until a method is called.
    explicit FirebaseFirestoreWrapper(Documents& documents) : _documents(documents) {}

    void SetData(Name collection, Name document, Fields docData, FirestoreSetOpt setOption,
                 ResultCallback<FirebaseFirestoreSetResult> callback) override;
    void SetData(Name path, Fields docData, FirestoreSetOpt setOption,
                 ResultCallback<FirebaseFirestoreSetResult> callback) override;
    void UpdateData(Name collection, Name document, Fields docData,
                    ResultCallback<FirebaseFirestoreUpdateResult> callback) override;
    void UpdateData(Name path, Fields docData,
                    ResultCallback<FirebaseFirestoreUpdateResult> callback) override;
    void GetData(Name collection, Name document,
                 ResultCallback<FirebaseFirestoreGetDataResult> callback) override;
    void Increment(Name collection, Name document, Name field, int64_t incValue,
                   ResultCallback<FirebaseFirestoreIncrementResult> callback) override;
    // Answers with a bare bool, where false also stands for a read that failed.
    void ExistFile(Name collection, Name document, Callback<bool> callback) override;
    void ExistFile(Name path, Callback<bool> callback) override;
    void DeleteFile(Name collection, Name document,
                    ResultCallback<FirebaseFirestoreDelDataResult> callback) override;
    // The result tells separately whether the request succeeded and whether a document was made.
    void TryCreateFile(Name collection, Name document, Fields docData,
                       ResultCallback<FirebaseFirestoreTryCreateFileResult> callback) override;

private:
    // Not owned, so it must outlive the wrapper.
    Documents& _documents;
};

}  // namespace tarnwick
