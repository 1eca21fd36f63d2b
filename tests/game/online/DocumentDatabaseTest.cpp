/*
 * Runs document database calls with the network up and then down, and checks the log lines they
 * leave along with their results. One failed increment supplies the error code expected in the
 * later messages.
 */
#include "engine/core/Log.h"
#include "game/online/ThirdSDK.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using DocumentDatabaseTest = OnlineTest;
using testing::Contains;

IZorvFirebaseFirestore& Database() { return *ThirdSDK::GetFirebaseFirestoreInterface(); }

// Info lines come first and warnings after them, so the list is not chronological; look for
// membership, not order.
std::vector<std::string> Logged() {
    std::vector<std::string> lines = Log::Recent(Log::Level::INFO);
    const std::vector<std::string> warnings = Log::Recent(Log::Level::WARNING);
    lines.insert(lines.end(), warnings.begin(), warnings.end());
    return lines;
}

const auto INCREMENT = [](auto done) { Database().Increment("counts", "wins", "n", 2, done); };

TEST_F(DocumentDatabaseTest, ATransactionLogsItsEndWithTheCodeOfAFailure) {
    GoOnline();
    EXPECT_EQ(Await<FirebaseFirestoreIncrementResult>(INCREMENT).value, 2);
    EXPECT_THAT(Logged(), Contains("firestore Increment transaction ok"));
    // Forgetting the first success means the same line, expected again below, has to come from the
    // failing call.
    Log::Forget(Log::Level::INFO);

    conditions->networkUp = false;
    const std::string why = "the network is unreachable";
    const int code = Await<FirebaseFirestoreIncrementResult>(INCREMENT).errCode;
    EXPECT_NE(code, 0);
    const std::string coded = Format("code={0}, msg={1}", code, why);
    EXPECT_THAT(Logged(), Contains("firestore Increment transaction ok"));
    EXPECT_THAT(Logged(), Contains("firestore Increment fail: " + why));
    EXPECT_THAT(Logged(), Contains("firestore Increment fail: " + coded));

    EXPECT_FALSE(Await<FirebaseFirestoreTryCreateFileResult>([](auto done) {
                     Database().TryCreateFile("names", "Wren", {}, done);
                 }).succeed);
    EXPECT_THAT(Logged(), Contains("firestore CreateFile fail: " + coded));
    Owner caller;
    // Starts empty so that a callback that never ran differs from an answer of false.
    std::optional<bool> exists;
    Database().ExistFile("names", "Wren", {&caller, [&](bool answer) { exists = answer; }});
    RunFrames(2);
    // A failed lookup also answers false, so only the log tells it from a missing document.
    EXPECT_EQ(exists, false);
    EXPECT_THAT(Logged(), Contains("firestore ExistFile failed, FirestoreException " + coded));
}

}  // namespace
}  // namespace tarnwick
