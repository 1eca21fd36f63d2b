/*
 * Drives a game save through upload, metadata check and restore against a local server, comparing
 * the whole preference store before and after. The fixture turns the callback calls into awaited
 * results and can overwrite the stored object directly, which is how damaged blobs and metadata
 * get in. A test signs in before it transfers anything, and the planted cases need an earlier
 * upload, because planting updates a row and creates none. The recurring rule is that a restore
 * either replaces the save completely or leaves both the stored values and the loaded models
 * alone.
 */
#include <unistd.h>

#include "engine/data/Files.h"
#include "engine/scene/Engine.h"
#include "engine/system/Process.h"
#include "game/core/GameModel.h"
#include "game/data/BrotliCompressor.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemModel.h"
#include "game/online/FirebaseStorageWrapper.h"
#include "game/online/RemoteSyncTool.h"
#include "game/online/ThirdSDK.h"
#include "services/local/LocalSchema.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using Store = std::map<std::string, Prefs::Value>;
using enum RmtSyncDataType;

// Returns a copy of the values, so a snapshot stays comparable after the preferences change or are
// closed. Dereferencing Get is valid because the names come from Keys.
Store WholeSave() {
    Store store;
    for (const std::string& key : Prefs::Keys()) store[key] = *Prefs::Get(key);
    return store;
}

// Deleting first makes the result equal to the given store; otherwise keys that only a restore had
// added would linger beside the old ones.
void PutWholeSave(const Store& store) {
    Prefs::DeleteAll();
    for (const auto& [key, value] : store) Prefs::Set(key, value);
}

class CloudSaveTest : public OnlineTest {
protected:
    static RemoteSyncMetaResult Fetch() {
        return Await<RemoteSyncMetaResult>(RemoteSyncTool::FetchMetaData);
    }
    // The default argument is evaluated at each call, so a plain Upload() or Download() first
    // makes a metadata request. Pass a meta fetched earlier when the network is to be down during
    // the transfer itself.
    static ServiceResult Upload(const RemoteSyncCustomMeta& meta = Fetch().meta) {
        return Await<FirebaseStorageUploadResult>(
            [&](auto done) { RemoteSyncTool::UploadData(meta, nullptr, done); });
    }
    static ServiceResult Download(const RemoteSyncCustomMeta& meta = Fetch().meta) {
        return Await<FirebaseStorageDownloadResult>(
            [&](auto done) { RemoteSyncTool::DownloadData(meta, nullptr, done); });
    }
    // The statement has no WHERE clause, so it rewrites whatever rows exist and does nothing to an
    // empty table.
    static void Plant(const std::string& bytes, const std::string& metadata) {
        server().database().Execute("UPDATE objects SET bytes = ?, metadata = ?",
                                    {SqlBlob{bytes}, metadata});
    }
};

TEST_F(CloudSaveTest, AnotherGameRestoresItKeyForKey) {
    SignInWithProfile();
    game().SetCoin(4321);
    game().SetPlayerName("Wren \"旅人\"");
    // The sum rounds to the float just above 0.1f. A blob that wrote it with few digits, as 0.1,
    // would read back a different float and fail the comparison of the stores.
    Prefs::SetFloat(PrefsKey::AD_TOTAL_PAID, 0.1f + 1e-8f);
    Prefs::SetString(PrefsKey::LANGUE_CODE, "zh_CN");
    ASSERT_EQ(RemoteSyncTool::GetSyncType(Fetch().meta), UPLOAD);
    ASSERT_TRUE(Upload().succeed);
    Store uploaded = WholeSave();

    SwitchTo("second");
    SignInWithProfile();
    // Set in the second game after the snapshot was taken, so a restore that merged into the local
    // save instead of replacing it would show up below.
    Prefs::SetInt(PrefsKey::FIRST_CLICK_TALENT_PAGE, 1);
    const RemoteSyncCustomMeta meta = Fetch().meta;
    RmtSyncDataReject reject{};
    EXPECT_TRUE(RemoteSyncTool::CanSyncData(meta, reject));
    EXPECT_EQ(RemoteSyncTool::GetSyncType(meta), DOWNLOAD);
    ASSERT_TRUE(Download(meta).succeed);

    // The language is the exception to key-for-key equality: the expected value is the one the
    // running model reports, not the uploaded zh_CN.
    uploaded["LangueCode"] = LangueModel::inst()->langueCode();
    EXPECT_EQ(WholeSave(), uploaded);
    // The same meta asked for a download before the restore; now that this save holds that data,
    // the direction turns round.
    EXPECT_EQ(RemoteSyncTool::GetSyncType(meta), UPLOAD);
    ASSERT_TRUE(Upload().succeed);
    // The first game's upload was number 1, so 2 shows that the restored save carries the count on
    // rather than starting again.
    EXPECT_EQ(Fetch().meta.syncId, 2);
}

TEST_F(CloudSaveTest, TheBlobOpensWithTheBrotliCommand) {
    SignInWithProfile();
    Upload();
    const auto file = folder.path() / "blob.br";
    Files::Write(file,
                 CellText(server().database().Query("SELECT bytes FROM objects").at(0).at(0)));
    const Process::Result opened = Process::Run({"brotli", "-dc", file});
    ASSERT_EQ(opened.status, 0) << opened.output;
    const Json blob = Json::Parse(opened.output);
    EXPECT_EQ(blob.At("I|FirebaseRemoteSyncId"), Json(1));
    EXPECT_EQ(blob.At("S|FirebaseSyncUserId"), Json(ThirdSDK::GetAuthInterface()->GetUserId()));
}

TEST_F(CloudSaveTest, ADamagedRestoreLeavesTheSaveAsItWas) {
    SignInWithProfile();
    Upload();
    // This key has to survive the refusals too, since it is part of the snapshot they are compared
    // with.
    Prefs::SetString("NotInTheTable", "mine");
    const Store before = WholeSave();
    const auto expectRefusal = [&](const std::string& bytes, const std::string& message) {
        Plant(bytes, R"({"Compress":"1"})");
        const ServiceResult result = Download();
        EXPECT_FALSE(result.succeed);
        EXPECT_EQ(result.errMsg, message);
        // This refusal carries error code 0, so callers have to look at succeed and not at the
        // code.
        if (message == "Remote data is empty") EXPECT_EQ(result.errCode, 0);
        EXPECT_EQ(WholeSave(), before);
        // The last row of the table below carries HeroModeUnlocked as 1; a model that kept what it
        // read during the failed reload would answer true here.
        EXPECT_FALSE(GameModel::inst()->heroModelUnlocked()) << "the models read the save again";
    };
    expectRefusal(BrotliCompressor::Compress(R"({"I|CoinCount":1})").substr(0, 6),
                  "Failed to decompress remote data");
    // One byte over the limit, and the message differs from the decompression one, so the size is
    // what refuses it.
    expectRefusal(std::string(FirebaseStorageWrapper::MAX_DOWNLOAD_BYTES + 1, 'x'),
                  "the object is too large");
    // The rows go progressively deeper. Unparsable text, a non-object, unknown type letters and
    // unknown names all count as no data; a number under S, or 4000000000, which exceeds the
    // 32-bit maximum of 2147483647, fails while overwriting. In the last row each value has the
    // right type, but the talent text is broken JSON, so only the model reload can notice and the
    // written values must be taken back.
    for (const auto& [text, message] : Map<std::string, std::string>{
             {"{}", "Remote data is empty"},
             {"[1]", "Remote data is empty"},
             {R"({"I|CoinCount":)", "Remote data is empty"},
             {R"({"X|CoinCount":1,"CoinCount":2})", "Remote data is empty"},
             {R"({"I|NotInTheTable":1})", "Remote data is empty"},
             {R"({"I|New":1,"S|NotInTheTable":"x","S|PlayerName":5})",
              "Failed to overwrite local data"},
             {R"({"I|CoinCount":4000000000})", "Failed to overwrite local data"},
             {R"({"I|New":1,"I|HeroModeUnlocked":1,"I|是否第一次进入游戏":1,"S|TalentInfo":"{"})",
              "Failed to reload model data"},
         }) {
        SCOPED_TRACE(text);
        expectRefusal(BrotliCompressor::Compress(text), message);
    }
}

TEST_F(CloudSaveTest, AFailedReloadLeavesTheModelsWithTheLocalSave) {
    SignInWithProfile();
    Upload();
    const int local = ItemModel::inst()->GetItemCount("110");
    // ItemInfo is well formed and TalentInfo is not, so a count of 900 is there to be read
    // although the reload as a whole fails. The models have to return to the local count, not just
    // the stored keys.
    Plant(BrotliCompressor::Compress(
              R"({"I|是否第一次进入游戏":1,)"
              R"("S|ItemInfo":"{\"110\":{\"itemId\":\"110\",\"itemCount\":900}}",)"
              R"("S|TalentInfo":"{"})"),
          R"({"Compress":"1"})");
    EXPECT_FALSE(Download().succeed);
    EXPECT_EQ(ItemModel::inst()->GetItemCount("110"), local);
}

TEST_F(CloudSaveTest, AnInterruptedRestoreLeavesTheSaveAsItWas) {
    SignInWithProfile();
    Upload();
    game().SetCoin(7);
    const Store before = WholeSave();
    // Fetched while the network is up, because the default argument would fail before the transfer
    // under test began.
    const RemoteSyncCustomMeta meta = Fetch().meta;

    conditions->networkUp = false;
    EXPECT_FALSE(Download(meta).succeed);
    EXPECT_FALSE(Fetch().succeed);
    EXPECT_FALSE(Upload(meta).succeed);
    EXPECT_EQ(WholeSave(), before);

    conditions->networkUp = true;
    conditions->delaySeconds = 1;
    RemoteSyncTool::DownloadData(meta, nullptr, nullptr);
    // Half of the one-second delay passes, so the request is still pending at the switch; the
    // further second lets its answer fall due afterwards, when it must not touch the coins.
    RunSeconds(0.5);
    SwitchTo("first");
    RunSeconds(1);
    EXPECT_EQ(game().GetCoin(), 7);
}

// Puts the local save back and restores the cloud's over it, for ever, reporting each restore once
// it is committed.
[[noreturn]] void RestoreUntilKilled(const Store& local, const RemoteSyncCustomMeta& meta,
                                     int report) {
    for (int restored = 1;; ++restored) {
        PutWholeSave(local);
        RunFrames(1);
        RemoteSyncTool::DownloadData(meta, nullptr, nullptr);
        RunFrames(2);
        // A failed write means nobody is reading the reports. _exit ends the process without
        // running exit handlers or static destructors.
        if (write(report, &restored, sizeof restored) < 0) _exit(1);
    }
}

TEST_F(CloudSaveTest, ARestoreKilledAtAnyMomentLeavesTheSaveWholeOneOrTheOther) {
    SignInWithProfile();
    game().SetCoin(4321);
    game().SetPlayerName(std::string(50'000, 'c'));
    ASSERT_TRUE(Upload().succeed);
    const RemoteSyncCustomMeta meta = Fetch().meta;
    game().SetCoin(7);
    // Both names have the same length and differ in each character, so a mixture of the two saves
    // equals neither snapshot.
    game().SetPlayerName(std::string(50'000, 'l'));
    RunFrames(1);
    const Store local = WholeSave();
    // A complete restore is done once here to record its exact result. If it equalled the local
    // save, the rounds below could not tell the two outcomes apart.
    ASSERT_TRUE(Download(meta).succeed);
    const Store restored = WholeSave();
    ASSERT_NE(restored, local);
    PutWholeSave(local);
    // The engine and the preferences are closed before the rounds, as the callback starts its own
    // game on the same save.
    Engine::Shutdown();
    Prefs::Close();

    int asItWas = 0;
    int whollyRestored = 0;
    // Twelve kills spread over a few milliseconds; on a loaded machine a cycle takes longer, so
    // later rounds, if both halves were not met yet, wait longer.
    constexpr int LEAST_ROUNDS = 12;
    constexpr int MOST_ROUNDS = 36;
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        if (round >= LEAST_ROUNDS && asItWas > 0 && whollyRestored > 0) break;
        // The division is integral, so the wait grows in steps: round 11 gives 9,900 microseconds,
        // round 12 gives 21,600 and round 35 gives 94,500.
        KillMidway(
            [&](int report) {
                SwitchTo("first");
                GoOnline();
                RestoreUntilKilled(local, meta, report);
            },
            std::chrono::microseconds(round * 900 * (1 + round / LEAST_ROUNDS)));

        // Opened without starting a game, so the snapshot shows what the killed process left on
        // disk.
        Prefs::Open(folder.path() / "first" / "save.db");
        const Store found = WholeSave();
        Prefs::Close();
        if (found == local) {
            ++asItWas;
        } else {
            EXPECT_EQ(found, restored) << "round " << round;
            ++whollyRestored;
        }
    }
    // The kills met both halves of the cycle.
    EXPECT_GT(asItWas, 0);
    EXPECT_GT(whollyRestored, 0);
    SwitchTo("first");
}

TEST_F(CloudSaveTest, MetadataSaysWhetherTheBlobIsCompressedAndMustParse) {
    SignInWithProfile();
    Upload();
    // Without a Compress entry in the metadata the blob is read as plain JSON.
    Plant(R"({"I|是否第一次进入游戏":1,"I|CoinCount":9})", R"({"IAPMoney":"10.5"})");
    EXPECT_EQ(Fetch().meta.iapMoney, 10.5f);
    EXPECT_TRUE(Download().succeed);
    EXPECT_EQ(game().GetCoin(), 9);

    // Neither the settings nor the automatic upload may take defaults and upload over it.
    for (const char* metadata : {R"({"IAPMoney":"10,5"})", R"({"SyncId":""})", "damaged"}) {
        Plant("{}", metadata);
        const RemoteSyncMetaResult fetched = Fetch();
        EXPECT_FALSE(fetched.succeed) << metadata;
        // A number that does not parse fails as the metadata, the damaged map as the storage.
        EXPECT_EQ(fetched.errCode, metadata[0] == '{' ? -1 : LocalServer::UNAVAILABLE) << metadata;
        conditions->SetNext(LocalConditions::Request::SIGN_IN, LocalConditions::Outcome::SUCCEED);
        RemoteSyncTool::AutoUploadData();
        RunFrames(2);
        EXPECT_FALSE(RemoteSyncTool::autoUploading()) << metadata;
        // An upload would have replaced the planted metadata, so finding it unchanged shows that
        // none took place.
        EXPECT_EQ(CellText(server().database().Query("SELECT metadata FROM objects").at(0).at(0)),
                  metadata);
    }
}

TEST_F(CloudSaveTest, TheFirstRuleThatIsBrokenRefuses) {
    using enum RmtSyncDataReject;
    SetRemoteValue("sync_data_limit_level", "5");
    SignInWithProfile();
    const auto objection = [](const RemoteSyncCustomMeta::Texts& texts) {
        RmtSyncDataReject reject{};
        RemoteSyncTool::CanSyncData(RemoteSyncCustomMeta(texts), reject);
        return reject;
    };
    // The player is below the configured level 5. A SyncId of 1 lifts that rule in the next check,
    // and reaching level 5 lifts it for the rest.
    EXPECT_EQ(objection({}), CHAR_LEVEL_UNLOCK);
    EXPECT_EQ(objection({{"SyncId", "1"}}), RmtSyncDataReject::NONE);
    game().SetPlayerLv(5);
    EXPECT_EQ(objection({{"DataVersion", "9999"}}), REMOTE_DATA_UPDATE_VERSION_HIGHER);
    // From here two rules are broken at once and the reported one shows the order: game version
    // before data version, account before game version, and the cached user before the account.
    EXPECT_EQ(objection({{"DataVersion", "9999"}, {"GameVersion", "99.0"}}),
              REMOTE_GAME_VERSION_HIGHER);
    EXPECT_EQ(objection({{"GameVersion", "99.0"}, {"FirebaseUserId", "x"}}),
              ACCOUNT_REMOTE_NOT_EQUAL);
    Prefs::SetString(PrefsKey::FIRE_BASE_SYNC_USER_ID, "y");
    EXPECT_EQ(objection({{"FirebaseUserId", "x"}}), ACCOUNT_LOCAL_CACHE_NOT_EQUAL);
}

TEST_F(CloudSaveTest, TheAutomaticUploadRunsOnceAtATimeAndNeverOverwritesANewerSave) {
    const auto run = [&](LocalConditions::Outcome signIn) {
        conditions->SetNext(LocalConditions::Request::SIGN_IN, signIn);
        RemoteSyncTool::AutoUploadData();
        // The second call arrives while the first is under way; a syncId of 1 afterwards shows
        // that just one upload was made.
        RemoteSyncTool::AutoUploadData();
        RunFrames(2);
        EXPECT_FALSE(RemoteSyncTool::autoUploading());
        return Fetch().meta;
    };
    GoOnline();
    EXPECT_EQ(run(LocalConditions::Outcome::CANCEL).syncId, 0);
    const RemoteSyncCustomMeta first = run(LocalConditions::Outcome::SUCCEED);
    EXPECT_EQ(first.syncId, 1);

    SwitchTo("second");
    GoOnline();
    game().SetCoin(7);
    // An unchanged session means the second game did not upload over the first one's save, and the
    // 7 coins show that it did not restore it either.
    EXPECT_EQ(run(LocalConditions::Outcome::SUCCEED).syncSession, first.syncSession);
    EXPECT_EQ(game().GetCoin(), 7);
}

}  // namespace
}  // namespace tarnwick
