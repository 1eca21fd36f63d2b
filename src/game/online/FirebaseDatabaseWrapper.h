/*
 * Declares the path-and-value database on top of the document store; the class holds no values
 * itself, so each call goes to the store and answers through its callback.
 */
#pragma once

#include "game/online/IZorvFirebaseDatabase.h"
#include "services/Documents.h"

namespace tarnwick {

// The realtime database, kept as one document for each path. Every failure has the code -1.
class FirebaseDatabaseWrapper : public IZorvFirebaseDatabase {
public:
    explicit FirebaseDatabaseWrapper(Documents& documents) : _documents(documents) {}

    void SetValue(const std::string& path, const Json& value,
                  ResultCallback<FirebaseDatabaseSetResult> callback) override;
    void SetJsonRawValue(const std::string& path, const std::string& jsonValue,
                         ResultCallback<FirebaseDatabaseSetResult> callback) override;
    void GetValue(const std::string& path,
                  ResultCallback<FirebaseDatabaseGetResult> callback) override;
    void Increment(const std::string& path, int value,
                   ResultCallback<FirebaseDatabaseIncResult> callback) override;

private:
    // Takes a finished reply, so that each setter can give its own text for a failure.
    void Store(const std::string& path, const Json& value, const Reply<>& reply);

    // Held by reference and not owned, so it must outlive the wrapper.
    Documents& _documents;
};

}  // namespace tarnwick
