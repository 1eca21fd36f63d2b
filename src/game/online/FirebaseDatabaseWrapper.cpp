/*
 * Keeps each value in the one field of a document of its own, in a single collection, with the
 * path as the document's name. Both setters go through Store, and each answer passes WithoutCode
 * before it is turned into the caller's result.
 */
#include "game/online/FirebaseDatabaseWrapper.h"

#include "game/online/Results.h"

namespace tarnwick {
namespace {

constexpr const char* COLLECTION = "REALTIME";
constexpr const char* FIELD = "value";

// Wraps a reply so that an error keeps its text but loses its own code. The owner is carried over,
// so the wrapped reply is bound to the same lifetime as the original.
template <class T>
Reply<T> WithoutCode(const Reply<T>& reply) {
    return {reply.owner(), [reply](Answer<T> answer) {
                if (answer.error) answer.error->code = ZORV_FIREBASE_ERROR::UNKNOWN;
                reply(answer);
            }};
}

}  // namespace

void FirebaseDatabaseWrapper::Store(const std::string& path, const Json& value,
                                    const Reply<>& reply) {
    // The path is a single element of the address; slashes in it are not split here.
    _documents.Write({COLLECTION, path}, {Json::Object({{FIELD, value}}), {}},
                     Documents::Mode::REPLACE, WithoutCode(reply));
}

void FirebaseDatabaseWrapper::SetValue(const std::string& path, const Json& value,
                                       ResultCallback<FirebaseDatabaseSetResult> callback) {
    Store(path, value, Results::Relay(callback, "realtime Database SetValue fail: {0}"));
}

void FirebaseDatabaseWrapper::SetJsonRawValue(const std::string& path, const std::string& jsonValue,
                                              ResultCallback<FirebaseDatabaseSetResult> callback) {
    // Text that doesn't parse throws before anything is written, and the caller hears of it
    // through the callback.
    try {
        Store(path, Json::Parse(jsonValue),
              Results::Relay(callback, "realtime Database SetJsonRawValue fail: {0}"));
    } catch (const Fault& fault) {
        Results::PostFailure(callback, fault.what());
    }
}

void FirebaseDatabaseWrapper::GetValue(const std::string& path,
                                       ResultCallback<FirebaseDatabaseGetResult> callback) {
    const auto fill = [](FirebaseDatabaseGetResult& result, const Json& fields) {
        if (const Json* value = fields.IsObject() ? fields.Find(FIELD) : nullptr)
            result.value = *value;
        // A missing document, a missing field and a stored null all end here, so a null that was
        // set reads back as "data not found".
        if (!result.value.IsNull()) return;
        result.errCode = ZORV_FIREBASE_ERROR::UNKNOWN;
        result.errMsg = "data not found";
    };
    _documents.Read(
        {COLLECTION, path},
        WithoutCode(Results::Relay<Json>(callback, "realtime Database GetValue fail: {0}", fill)));
}

void FirebaseDatabaseWrapper::Increment(const std::string& path, int value,
                                        ResultCallback<FirebaseDatabaseIncResult> callback) {
    const auto fill = [](FirebaseDatabaseIncResult& result, int64_t sum) { result.value = sum; };
    _documents.Increment({COLLECTION, path}, FIELD, value,
                         WithoutCode(Results::Relay<int64_t>(
                             callback, "realtime Database Increment fail: {0}", fill)));
}

}  // namespace tarnwick
