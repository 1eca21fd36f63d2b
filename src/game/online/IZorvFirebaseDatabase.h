/*
 * Lets callers write, read and increment values by path without knowing the implementation;
 * outcomes come back through callbacks, not return values.
 */
#pragma once

#include "game/online/ServiceResults.h"

namespace tarnwick {

// The realtime database: one JSON value under each path.
class IZorvFirebaseDatabase {
public:
    // FirebaseSDK destroys its implementation through a pointer to this type, so the destructor
    // must be virtual.
    virtual ~IZorvFirebaseDatabase() = default;

    virtual void SetValue(const std::string& path, const Json& value,
                          ResultCallback<FirebaseDatabaseSetResult> callback) = 0;
    virtual void SetJsonRawValue(const std::string& path, const std::string& jsonValue,
                                 ResultCallback<FirebaseDatabaseSetResult> callback) = 0;
    virtual void GetValue(const std::string& path,
                          ResultCallback<FirebaseDatabaseGetResult> callback) = 0;
    virtual void Increment(const std::string& path, int value,
                           ResultCallback<FirebaseDatabaseIncResult> callback) = 0;
};

}  // namespace tarnwick
