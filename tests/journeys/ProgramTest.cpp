#include <fstream>

#include "engine/data/Prefs.h"
#include "engine/system/Process.h"
#include "support/TestSupport.h"

// The shipped executable itself, as a player starts it.
namespace tarnwick {
namespace {

using testing::HasSubstr;

// Runs the script given it on a display of its own. The server takes the first number that no
// other server holds and says which, so that nothing can take it in between, however many start
// at once; it ends with the script.
constexpr const char* WITH_DISPLAY = R"(
    coproc server { exec Xvfb -displayfd 1 -nolisten tcp -screen 0 800x680x24 2>/dev/null; }
    trap 'kill $server_PID 2>/dev/null; wait' EXIT
    read -r -t 30 number <&"${server[0]}" || { echo "the display did not start"; exit 1; }
    DISPLAY=:$number timeout 120 bash -c "$1")";

// How the log begins a line, as in "12:00:00.000 error: …". The exit's own line is looked for in
// the same form, so that the search for errors cannot go blind if the form changes.
constexpr std::string_view LOG_LINE = "[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ";

class ProgramTest : public testing::Test {
protected:
    // The script finds the game in $GAME, and a folder of its own in $XDG_DATA_HOME.
    Process::Result Run(const std::string& script, bool withDisplay) {
        const auto game = std::filesystem::canonical("/proc/self/exe").parent_path() / "tarnwick";
        // The display library keeps a few small blocks of its own past the end when a window has
        // been resized, now and then; a game built with the leak check leaves those to it.
        const auto leaks = folder.path() / "leaks.supp";
        std::ofstream(leaks) << "leak:libSDL2\n";
        std::vector<std::string> command{"env",
                                         "-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "-u",
                                         "SDL_VIDEODRIVER",
                                         "-u",
                                         "XDG_RUNTIME_DIR",
                                         "SDL_AUDIODRIVER=dummy",
                                         "GAME=" + game.string(),
                                         "XDG_DATA_HOME=" + folder.path().string(),
                                         "LSAN_OPTIONS=suppressions=" + leaks.string()};
        if (withDisplay) {
            command.insert(command.end(), {"bash", "-c", WITH_DISPLAY, "bash", script});
        } else {
            command.insert(command.end(), {"timeout", "120", "bash", "-c", script});
        }
        return Process::Run(command);
    }

    void ExpectRefusal(const Process::Result& result, const std::string& reason) {
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_THAT(result.output, testing::ContainsRegex("Tarnwick cannot run: .*" + reason));
    }

    TempFolder folder;
};

TEST_F(ProgramTest, OpensAWindowThatFitsTheDesktopAndQuitsInGoodOrderOnSigterm) {
    const Process::Result result = Run(R"(
        "$GAME" & game=$!
        window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarnwick$')
        xdotool getwindowgeometry $window
        sleep 1
        xdotool windowsize $window 500 400
        sleep 1
        kill -TERM $game
        wait $game)",
                                       true);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("Geometry: 360x640"));
    EXPECT_THAT(result.output, testing::ContainsRegex(std::string(LOG_LINE) + "info: Quitting"));
    EXPECT_THAT(result.output,
                testing::Not(testing::ContainsRegex(std::string(LOG_LINE) + "error: ")));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "tarnwick/save.db"));
}

TEST_F(ProgramTest, SaysWhyItCannotRun) {
    ExpectRefusal(Run(R"("$GAME")", false), "no display");
    ExpectRefusal(Run(R"(SDL_VIDEODRIVER=dummy "$GAME")", false), "OpenGL ES 3");
    ExpectRefusal(
        Run(R"(cd "$XDG_DATA_HOME"; mkdir bin; cp "$GAME" bin; SDL_VIDEODRIVER=offscreen bin/tarnwick)",
            false),
        "resources are missing");
    ExpectRefusal(Run(R"(XDG_DATA_HOME=/dev/null "$GAME")", false), "/dev/null");
    Prefs::Open(folder.path() / "tarnwick/save.db");
    ExpectRefusal(Run(R"("$GAME")", false), "save");
    Prefs::Close();
}

}  // namespace
}  // namespace tarnwick
