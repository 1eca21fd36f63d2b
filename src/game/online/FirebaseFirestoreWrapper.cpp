#include "game/online/FirebaseFirestoreWrapper.h"

#include "engine/core/Text.h"
#include "game/online/Results.h"

namespace tarnwick {
namespace {

constexpr const char* SET_FAILED = "firestore SetData fail: {0}";
constexpr const char* UPDATE_FAILED = "firestore UpdateData fail: {0}";

DocumentPath PathOf(const std::string& path) { return Text::Split(path, '/'); }

DocumentPath PathOf(const std::string& collection, const std::string& document) {
    DocumentPath path = PathOf(collection);
    path.Add(document);
    return path;
}

DocumentWrite Translate(const FirestoreFields& docData) {
    DocumentWrite write;
    for (const auto& [name, value] : docData) {
        const auto* special = std::get_if<FireStoreData>(&value);
        write.fields.Set(name, special ? Json(special->DataValue) : std::get<Json>(value));
        if (special && special->DataType == FSDT_SERVERTIME) write.serverTimeFields.Add(name);
    }
    return write;
}

Documents::Mode ModeOf(FirestoreSetOpt option) {
    return option == FirestoreSetOpt::MergeAll ? Documents::Mode::MERGE : Documents::Mode::REPLACE;
}

Reply<Json> RelayExistence(const Callback<bool>& callback) {
    return {GameLifetime(), [callback](const Answer<Json>& answer) {
                if (answer.error)
                    Log::Warning("firestore ExistFile failed, msg={0}", answer.error->message);
                ThirdThread::MainThreadRun(callback, !answer.error && !answer.value.IsNull());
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
        result.errCode = Documents::NOT_FOUND;
        result.errMsg = "file not found";
    };
    _documents.Read(PathOf(collection, document),
                    Results::Relay<Json>(callback, "firestore GetData fail: {0}", fill));
}

void FirebaseFirestoreWrapper::Increment(
    Name collection, Name document, Name field, int64_t incValue,
    ResultCallback<FirebaseFirestoreIncrementResult> callback) {
    const auto fill = [](FirebaseFirestoreIncrementResult& result, int64_t sum) {
        Log::Info("firestore Increment transaction ok");
        result.value = sum;
    };
    _documents.Increment(PathOf(collection, document), field, incValue,
                         Results::Relay<int64_t>(callback, "firestore Increment fail: {0}", fill));
}

void FirebaseFirestoreWrapper::ExistFile(Name collection, Name document, Callback<bool> callback) {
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
    const ResultCallback<Result> logged{GameLifetime(), [callback](const Result& result) {
                                            Log::Info(
                                                "TryCreateFile transaction back, succeed={0}, "
                                                "isCreate={1}, errCode={2}, errMsg={3}",
                                                result.succeed, result.isCreate, result.errCode,
                                                result.errMsg);
                                            callback(result);
                                        }};
    const auto fill = [](Result& result, bool created) { result.isCreate = created; };
    _documents.Create(PathOf(collection, document), Translate(docData),
                      Results::Relay<bool>(logged, "firestore CreateFile fail: {0}", fill));
}

}  // namespace tarnwick
