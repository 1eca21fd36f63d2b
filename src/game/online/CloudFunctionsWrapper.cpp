/*
 * Passes HTTP requests to the cloud functions kit and turns its answers into the game's own result
 * type. Without a kit, the caller still gets a failed result through the same callback.
 */
#include "game/online/CloudFunctionsWrapper.h"

#include "engine/core/Routine.h"
#include "services/Service.h"

namespace tarnwick {
namespace {

constexpr const char* NO_KIT = "interface not implement";

// Waits a frame, so the callback never runs inside Get itself. The callback is taken by value
// because the routine outlives the call that started it.
Routine FailLater(ResultCallback<CloudFunctionResult> callback) {
    co_await NextFrame();
    callback({{false, ZORV_FIREBASE_ERROR::UNKNOWN, NO_KIT}, ""});
}

}  // namespace

void CloudFunctionsWrapper::Get(const std::string& path, const CloudFunctions::Query& query,
                                ResultCallback<CloudFunctionResult> callback) {
    CloudFunctions* functions = Service<CloudFunctions>::Find();
    if (!functions) {
        Routines::Start(callback.owner(), FailLater(callback));
        return;
    }
    // Either the error fields or the body is filled, never both, so callers must check succeed
    // before they read the body.
    functions->Get(path, query, {callback.owner(), [callback](const Answer<std::string>& answer) {
                                     CloudFunctionResult result;
                                     result.succeed = !answer.error;
                                     if (answer.error) {
                                         result.errCode = answer.error->code;
                                         result.errMsg = answer.error->message;
                                     } else {
                                         result.body = answer.value;
                                     }
                                     callback(result);
                                 }});
}

std::string CloudFunctionsWrapper::SigningKey() {
    CloudFunctions* functions = Service<CloudFunctions>::Find();
    return functions ? functions->SigningKey() : "";
}

}  // namespace tarnwick
