#include "engine/core/Fault.h"
#include "engine/data/Files.h"
#include "engine/data/TempFolder.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// A write that cannot be made is the engine's fault, which ends one callback and no more, and it
// leaves no draft behind.
TEST(Files, AWriteThatCannotBeMadeIsAFault) {
    TempFolder folder;
    Files::Write(folder.path() / "map", "old");
    const struct {
        const char* what;
        std::filesystem::path file;
    } cases[] = {
        {"its folder is a file", folder.path() / "map/inside/1.json"},
        {"its name is a folder's", folder.path()},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(Files::Write(file, "new"), Fault);
    }
    EXPECT_EQ(Files::Read(folder.path() / "map"), "old");
    EXPECT_EQ(Files::List(folder.path()), std::vector<std::string>{"map"});
}

}  // namespace
}  // namespace tarnwick
