/*
 * Builds a small tree with one file outside the root and checks what can be listed, read and
 * found. Paths are relative to the root, and listing goes down into subfolders in sorted order.
 */
#include "engine/data/Resources.h"

#include "engine/data/Files.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(ResourcesTest, FindsOnlyWhatLiesUnderItsRootAndRecordsMisses) {
    const TempFolder folder;
    Files::Write(folder.path() / "secret", "no");
    Files::Write(folder.path() / "root/Data/deep/b", "yes");
    Files::Write(folder.path() / "root/Data/a", "");
    Resources::SetRoot(folder.path() / "root");
    Resources::ForgetMissed();

    EXPECT_THAT(Resources::List("Data"), testing::ElementsAre("Data/a", "Data/deep/b"));
    EXPECT_EQ(Resources::ReadText("Data/deep/b"), "yes");
    EXPECT_FALSE(Resources::Exists((folder.path() / "secret").string()));
    for (const char* path : {"../secret", "Data", "Data"}) EXPECT_FALSE(Resources::ReadText(path));
    // "Data" was asked for twice but is listed once, and the failed Exists above is not listed.
    EXPECT_THAT(Resources::Missed(), testing::ElementsAre("../secret", "Data"));

    // Root and misses are shared by the whole program, so they are cleared for later tests.
    Resources::SetRoot({});
    Resources::ForgetMissed();
}

}  // namespace
}  // namespace tarnwick
