/*
 * Packs tables, maps and a made-up slow step from a temporary folder, then checks the output files
 * and the list of faults. Pack runs all three steps on one Packer, and the slow step counts its
 * renders so that a test can tell repeated work from reused work. The output folder is kept
 * between runs, which the tests of reuse and removal rely on.
 */
#include "pack/Packer.h"

#include <atomic>

#include "engine/data/Files.h"
#include "game/data/EncryptTool.h"
#include "pack/Steps.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PackerTest : public testing::Test {
protected:
    void Put(const std::string& path, std::string_view text) { Files::Write(_assets / path, text); }
    std::string Table(const std::string& name) {
        return EncryptTool::DecryptTextAsset(Files::Read(_output / "Data" / name).value());
    }

    std::vector<std::string> Pack() {
        Packer packer(_assets, _output);
        PackTables(packer);
        PackMaps(packer);
        // Passes the source's content to Render along with the target. The callback holds its own
        // copy of the source, so it doesn't depend on the argument of this lambda. It writes the
        // target before it fails, so a file exists even for a failed render.
        packer.ForEach("slow", ".txt", [&](const Source& source) {
            packer.Render(source, "Slow/" + source.name, source.Read(),
                          [=, this](const fs::path& target) {
                              ++_renders;
                              Files::Write(target, source.Read());
                              if (source.Read() == "bad") source.Fail("half made", 2);
                          });
        });
        return packer.Finish();
    }

    TempFolder _folder;
    // Both paths are built from _folder, so it has to be declared before them.
    fs::path _assets = _folder.path() / "assets";
    fs::path _output = _folder.path() / "out";
    std::atomic<int> _renders = 0;
};

TEST_F(PackerTest, MergesAndEncryptsTablesAndLeavesMapsPlain) {
    // Written in reverse, yet 1.json comes first in the merged table. Objects keep the order of
    // their files too, with z ahead of y.
    Put("tables/Rows/2.json", "[3]");
    Put("tables/Rows/1.json", "[1,\n2]");
    Put("tables/Keyed/a.json", R"({"z": 1})");
    Put("tables/Keyed/b.json", R"({"y": 2})");
    Put("maps/forest/1_2.json", R"({"w": 9})");
    ASSERT_THAT(Pack(), IsEmpty());
    EXPECT_EQ(Table("Rows"), "[1,2,3]");
    EXPECT_EQ(Table("Keyed"), R"({"z":1,"y":2})");
    EXPECT_EQ(Files::Read(_output / "Data/BattleMapData/1_2"), R"({"w":9})");
}

TEST_F(PackerTest, ReportsEveryMalformedSourceInOneRun) {
    Put("tables/Broken.json", "[\n{},\n{]\n]");
    Put("tables/Keyed/a.json", R"({"k": 1})");
    Put("tables/Keyed/b.json", R"({"k": 2})");
    Put("tables/Keyed/c.json", "[]");
    Put("tables/Twice.json", R"([{"k": 1, "k": 2}])");
    // A map's folder isn't part of its output name, so these two would both become
    // Data/BattleMapData/same.
    Put("maps/a/same.json", "{}");
    Put("maps/b/same.json", "{}");
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("Broken.json:3: "),
                                    HasSubstr("b.json: the key \"k\" is also in a.json"),
                                    HasSubstr("c.json: "), HasSubstr("Twice.json: "),
                                    HasSubstr("b/same.json: another source")));
}

TEST_F(PackerTest, RepeatsSlowWorkOnlyAfterAChangeOrAFailure) {
    Put("slow/a.txt", "one");
    Put("slow/b.txt", "two");
    Pack();
    Pack();
    // One render for each file in the first run and none in the second.
    EXPECT_EQ(_renders, 2);
    Put("slow/a.txt", "bad");
    // The failed render is tried again in the next run, making four in all; restoring "one" makes
    // the fifth.
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("a.txt:2: half made")));
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("a.txt:2: half made")));
    Put("slow/a.txt", "one");
    EXPECT_THAT(Pack(), IsEmpty());
    EXPECT_EQ(Files::Read(_output / "Slow/a"), "one");
    EXPECT_EQ(_renders, 5);
}

TEST_F(PackerTest, RemovesWhatItNoLongerMakesAndNothingElse) {
    Put("maps/old.json", "{}");
    Files::Write(_output / "foreign", "");
    Pack();
    fs::remove(_assets / "maps/old.json");
    // A run with a fault comes between the map's removal and the last run, and the old map's
    // output must still be gone at the end.
    Put("tables/New.json", "[");
    Pack();
    Put("tables/New.json", "[]");
    Pack();
    EXPECT_THAT(Files::List(_output), ElementsAre("Data/New", "foreign"));
}

}  // namespace
}  // namespace tarnwick
