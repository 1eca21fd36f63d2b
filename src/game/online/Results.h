#pragma once

#include "engine/core/Log.h"
#include "game/online/ServiceResults.h"
#include "game/online/ThirdThread.h"
#include "services/Answer.h"

// How the wrappers turn the answers of services into result records.
namespace tarnwick::Results {

template <class Result>
void PostFailure(const ResultCallback<Result>& callback, const std::string& message,
                 int code = ZORV_FIREBASE_ERROR::UNKNOWN) {
    Result result;
    result.errCode = code;
    result.errMsg = message;
    ThirdThread::MainThreadRun(callback, std::move(result));
}

// A reply that posts one record. A failure is logged with `pattern` and keeps its code; a success
// is completed by `fill(result, value)`.
template <class T, class Result, class Fill>
Reply<T> Relay(const ResultCallback<Result>& callback, const char* pattern, Fill fill) {
    return {GameLifetime(), [=](const Answer<T>& answer) {
                if (answer.error) {
                    Log::Warning(pattern, answer.error->message);
                    return PostFailure(callback, answer.error->message, answer.error->code);
                }
                Result result;
                result.succeed = true;
                fill(result, answer.value);
                ThirdThread::MainThreadRun(callback, std::move(result));
            }};
}

template <class Result>
Reply<> Relay(const ResultCallback<Result>& callback, const char* pattern) {
    return Relay<std::monostate>(callback, pattern, [](Result&, std::monostate) {});
}

}  // namespace tarnwick::Results
