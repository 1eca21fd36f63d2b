/*
 * Turns the game's document requests into calls on the document store and the answers into result
 * structs. A request has its address split into path elements and its fields sorted by Translate;
 * the answer comes back through a relay that logs a failure and posts the result to the callback.
 * Reads, writes and deletes use a plain relay, while Increment and TryCreateFile use the one for
 * transactions. No state is kept between calls.
 */
#include "game/online/FirebaseFirestoreWrapper.h"

#include "engine/core/Text.h"
#include "game/online/Results.h"

namespace tarnwick {
namespace {

constexpr const char* SET_FAILED = "firestore SetData fail: {0}";
constexpr const char* UPDATE_FAILED = "firestore UpdateData fail: {0}";

DocumentPath PathOf(const std::string& path) { return Text::Split(path, '/'); }

DocumentPath PathOf(const std::string& collection, const std::string& document) {
    // Only the collection is split, so it may be nested: "a/b/c" with the document "d" gives the
    // four elements a, b, c and d. A slash inside the document name stays part of that name.
    DocumentPath path = PathOf(collection);
    path.Add(document);
    return path;
}

DocumentWrite Translate(const FirestoreFields& docData) {
    DocumentWrite write;
    for (const auto& [name, value] : docData) {
        const auto* special = std::get_if<FireStoreData>(&value);
        // A server time field goes into both lists: its DataValue is written like a plain number,
        // and its name tells the store to fill in the time. A value is either Json or
        // FireStoreData, so the std::get can't throw once special is null.
        write.fields.Set(name, special ? Json(special->DataValue) : std::get<Json>(value));
        if (special && special->DataType == FSDT_SERVERTIME) write.serverTimeFields.Add(name);
    }
    return write;
}

Documents::Mode ModeOf(FirestoreSetOpt option) {
    // Any option other than MergeAll replaces the document.
    return option == FirestoreSetOpt::MergeAll ? Documents::Mode::MERGE : Documents::Mode::REPLACE;
}

Reply<Json> RelayExistence(const Callback<bool>& callback) {
    // The closure holds only the callback and nothing of the wrapper, so it is bound to the game's
    // lifetime instead of the wrapper's.
    return {GameLifetime(), [callback](const Answer<Json>& answer) {
                // A code of the database's own, or a failure of some other kind.
                if (answer.error && answer.error->code != ServiceError::UNKNOWN) {
                    Log::Warning("firestore ExistFile failed, FirestoreException code={0}, msg={1}",
                                 answer.error->code, answer.error->message);
                } else if (answer.error) {
                    Log::Warning("firestore ExistFile failed, msg={0}", answer.error->message);
                }
                // The callback gets a single bool, so a failed read looks the same as a missing
                // document; only the log tells them apart. Don't take false as proof that the
                // document is absent.
                ThirdThread::MainThreadRun(callback, !answer.error && !answer.value.IsNull());
            }};
}

// The end of a transaction of `operation`: a failed step is logged as it fails and again with its
// code as the transaction ends; `ended`, when given, is logged at every end.
template <class T, class Result, class Fill>
Reply<T> RelayTransaction(const ResultCallback<Result>& callback, std::string operation,
                          std::string ended, Fill fill) {
    return {GameLifetime(), [=](const Answer<T>& answer) {
                if (answer.error)
                    Log::Warning("firestore {0} fail: {1}", operation, answer.error->message);
                if (!ended.empty()) Log::Info("{0}", ended);
                if (answer.error) {
                    Log::Warning("firestore {0} fail: code={1}, msg={2}", operation,
                                 answer.error->code, answer.error->message);
                    // Returns before fill, which may therefore rely on an answer that holds a
                    // value.
                    return Results::PostFailure(callback, answer.error->message,
                                                answer.error->code);
                }
                Result result;
                result.succeed = true;
                // The success flag is set first, so fill can still change any part of the result.
                fill(result, answer.value);
                ThirdThread::MainThreadRun(callback, std::move(result));
            }};
}

}  // namespace

void FirebaseFirestoreWrapper::SetData(Name collection, Name document, Fields docData,
                                       FirestoreSetOpt setOption,
                                       ResultCallback<FirebaseFirestoreSetResult> callback) {
    _documents.Write(PathOf(collection, document), Translate(docData), ModeOf(setOption),
                     Results::Relay(callback, SET_FAILED));
}

void FirebaseFirestoreWrapper::SetData(Name path, Fields docData, FirestoreSetOpt setOption,
                                       ResultCallback<FirebaseFirestoreSetResult> callback) {
    _documents.Write(PathOf(path), Translate(docData), ModeOf(setOption),
                     Results::Relay(callback, SET_FAILED));
}

void FirebaseFirestoreWrapper::UpdateData(Name collection, Name document, Fields docData,
                                          ResultCallback<FirebaseFirestoreUpdateResult> callback) {
    // The mode is fixed here, so an update offers no choice between merging and replacing as
    // SetData does.
    _documents.Write(PathOf(collection, document), Translate(docData), Documents::Mode::UPDATE,
                     Results::Relay(callback, UPDATE_FAILED));
}

void FirebaseFirestoreWrapper::UpdateData(Name path, Fields docData,
                                          ResultCallback<FirebaseFirestoreUpdateResult> callback) {
    _documents.Write(PathOf(path), Translate(docData), Documents::Mode::UPDATE,
                     Results::Relay(callback, UPDATE_FAILED));
}

void FirebaseFirestoreWrapper::GetData(Name collection, Name document,
                                       ResultCallback<FirebaseFirestoreGetDataResult> callback) {
    const auto fill = [](FirebaseFirestoreGetDataResult& result, const Json& fields) {
        result.dicData = fields;
        if (!fields.IsNull()) return;
        // The read itself went well, but a null answer means there is no such document. The caller
        // gets the store's own NOT_FOUND code and a null dicData.
        result.errCode = Documents::NOT_FOUND;
        result.errMsg = "file not found";
    };
    _documents.Read(PathOf(collection, document),
                    Results::Relay<Json>(callback, "firestore GetData fail: {0}", fill));
}

void FirebaseFirestoreWrapper::Increment(
    Name collection, Name document, Name field, int64_t incValue,
    ResultCallback<FirebaseFirestoreIncrementResult> callback) {
    // The callback receives the sum after the addition, not the amount that was added.
    const auto fill = [](FirebaseFirestoreIncrementResult& result, int64_t sum) {
        result.value = sum;
    };
    _documents.Increment(PathOf(collection, document), field, incValue,
                         RelayTransaction<int64_t>(callback, "Increment",
                                                   "firestore Increment transaction ok", fill));
}

void FirebaseFirestoreWrapper::ExistFile(Name collection, Name document, Callback<bool> callback) {
    // The whole document is read just to see whether it is there.
    _documents.Read(PathOf(collection, document), RelayExistence(callback));
}

void FirebaseFirestoreWrapper::ExistFile(Name path, Callback<bool> callback) {
    _documents.Read(PathOf(path), RelayExistence(callback));
}

void FirebaseFirestoreWrapper::DeleteFile(Name collection, Name document,
                                          ResultCallback<FirebaseFirestoreDelDataResult> callback) {
    _documents.Delete(PathOf(collection, document),
                      Results::Relay(callback, "firestore DeleteFile fail: {0}"));
}

void FirebaseFirestoreWrapper::TryCreateFile(
    Name collection, Name document, Fields docData,
    ResultCallback<FirebaseFirestoreTryCreateFileResult> callback) {
    using Result = FirebaseFirestoreTryCreateFileResult;
    // Wraps the callback so that the outcome is logged when the result is delivered, just before
    // the caller sees it. Failures pass through here too, since RelayTransaction posts them to the
    // same callback.
    const ResultCallback<Result> logged{GameLifetime(), [callback](const Result& result) {
                                            Log::Info(
                                                "TryCreateFile transaction back, succeed={0}, "
                                                "isCreate={1}, errCode={2}, errMsg={3}",
                                                result.succeed, result.isCreate, result.errCode,
                                                result.errMsg);
                                            callback(result);
                                        }};
    // The flag succeed says that the transaction went through, and isCreate whether it made the
    // document. A caller has to look at both, because a transaction can succeed without creating
    // anything.
    const auto fill = [](Result& result, bool created) { result.isCreate = created; };
    // The text for the end is empty because the wrapped callback already logs each outcome.
    _documents.Create(PathOf(collection, document), Translate(docData),
                      RelayTransaction<bool>(logged, "CreateFile", "", fill));
}

}  // namespace tarnwick
