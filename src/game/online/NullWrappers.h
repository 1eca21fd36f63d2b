/*
 * Answers the auth, Firestore, database, storage and remote config interfaces without a back end.
 * Queries return at once with false, an empty text or nothing, setters and SignOut do nothing, and
 * operations with a result callback pass it to Refuse, which posts a failure. The classes add no
 * state of their own, so a call leaves nothing behind to undo.
 */
#pragma once

#include "game/online/IZorvFirebaseAuth.h"
#include "game/online/IZorvFirebaseDatabase.h"
#include "game/online/IZorvFirebaseFirestore.h"
#include "game/online/IZorvFirebaseRemoteConfig.h"
#include "game/online/IZorvFirebaseStorage.h"
#include "game/online/Results.h"

// What stands in while there is no back end, so that callers need not test for one.
namespace tarnwick {

// A private base of the classes below, so Refuse stays out of reach of those who hold one of them.
class NoImp {
protected:
    using Name = const std::string&;

    // Result is deduced from the callback, so this one helper serves every result type and they
    // all carry the same message.
    template <class Result>
    static void Refuse(const ResultCallback<Result>& callback) {
        Results::PostFailure(callback, "interface not implement");
    }
};

// Behind LoginController this means that LoggedIn stays false and each anonymous sign-in is
// refused, so an empty player name becomes the offline default and the timer goes on trying.
class FirebaseAuthWrapperNoImp : public IZorvFirebaseAuth, NoImp {
public:
    void Update() override {}
    bool LoggedIn() const override { return false; }
    std::string GetDisplayName(Name) const override { return ""; }
    std::string GetUserId() const override { return ""; }
    std::string GetUserEmail() const override { return ""; }
    bool EmailVerified() const override { return false; }
    std::string GetUserPhotoUrl() const override { return ""; }
    std::string GetUserToken() const override { return ""; }
    std::string GetProviderId() const override { return ""; }
    bool HasProvider(Name) const override { return false; }
    // Nothing rather than an empty list, so a caller has to test the optional before reading it.
    std::optional<List<std::string>> GetProviderIds() const override { return std::nullopt; }
    void SignInAnonymous(Done done) override { Refuse(done); }
    void SignInWithGoogle(Name, bool, bool, Done done) override { Refuse(done); }
    void SignInWithApple(bool, Done done) override { Refuse(done); }
    void SignOut() override {}
};

// Name exists in both bases; the using line settles that the signatures here mean the interface's.
class FirebaseFirestoreWrapperNoImp : public IZorvFirebaseFirestore, NoImp {
public:
    using IZorvFirebaseFirestore::Name;

    void SetData(Name, Name, Fields, FirestoreSetOpt,
                 ResultCallback<FirebaseFirestoreSetResult> done) override {
        Refuse(done);
    }
    void SetData(Name, Fields, FirestoreSetOpt,
                 ResultCallback<FirebaseFirestoreSetResult> done) override {
        Refuse(done);
    }
    void UpdateData(Name, Name, Fields,
                    ResultCallback<FirebaseFirestoreUpdateResult> done) override {
        Refuse(done);
    }
    void UpdateData(Name, Fields, ResultCallback<FirebaseFirestoreUpdateResult> done) override {
        Refuse(done);
    }
    void GetData(Name, Name, ResultCallback<FirebaseFirestoreGetDataResult> done) override {
        Refuse(done);
    }
    void Increment(Name, Name, Name, int64_t,
                   ResultCallback<FirebaseFirestoreIncrementResult> done) override {
        Refuse(done);
    }
    // This callback takes a plain bool and has no room for an error, so the answer is false: a
    // caller cannot tell an absent file from an absent back end.
    void ExistFile(Name, Name, Callback<bool> done) override {
        ThirdThread::MainThreadRun(done, false);
    }
    void ExistFile(Name, Callback<bool> done) override { ThirdThread::MainThreadRun(done, false); }
    void DeleteFile(Name, Name, ResultCallback<FirebaseFirestoreDelDataResult> done) override {
        Refuse(done);
    }
    void TryCreateFile(Name, Name, Fields,
                       ResultCallback<FirebaseFirestoreTryCreateFileResult> done) override {
        Refuse(done);
    }
};

class FirebaseDatabaseWrapperNoImp : public IZorvFirebaseDatabase, NoImp {
public:
    void SetValue(Name, const Json&, ResultCallback<FirebaseDatabaseSetResult> done) override {
        Refuse(done);
    }
    void SetJsonRawValue(Name, Name, ResultCallback<FirebaseDatabaseSetResult> done) override {
        Refuse(done);
    }
    void GetValue(Name, ResultCallback<FirebaseDatabaseGetResult> done) override { Refuse(done); }
    void Increment(Name, int, ResultCallback<FirebaseDatabaseIncResult> done) override {
        Refuse(done);
    }
};

class FirebaseStorageWrapperNoImp : public IZorvFirebaseStorage, NoImp {
public:
    // Accepted silently, because RemoteSyncTool sets the bucket before each request; the refusal
    // comes with the request itself.
    void SetBucket(Name) override {}
    // The data and the progress handler are dropped, so no progress is reported before the
    // failure.
    void UploadData(Name, std::string, Map<std::string, std::string>, ProgressHandler,
                    ResultCallback<FirebaseStorageUploadResult> done) override {
        Refuse(done);
    }
    void DownloadData(Name, ProgressHandler,
                      ResultCallback<FirebaseStorageDownloadResult> done) override {
        Refuse(done);
    }
    void GetMetaData(Name, ResultCallback<FirebaseStorageGetMetaDataResult> done) override {
        Refuse(done);
    }
};

// Does without NoImp, as no method here has a callback to refuse. Defaults are discarded too, so
// Find has nothing even for a key that SetDefault was given.
class FirebaseRemoteConfigNoImp : public IZorvFirebaseRemoteConfig {
public:
    void SetDefault(const Map<std::string, std::string>&) override {}

private:
    std::optional<std::string> Find(const std::string&) const override { return std::nullopt; }
};

}  // namespace tarnwick
