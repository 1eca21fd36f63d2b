/*
 * Checks the text commands that drive the game, such as tap, type, set, wait and shot, both when
 * they work and when they must refuse. Single commands go through Do, which hands back a JSON
 * value or throws; Refusal turns that throw into text to match against. RunScript takes a whole
 * stream of commands instead and reports failures as JSON lines. The tap and type tests show small
 * windows built from inline layouts, so they need no launch, while the restart test launches and
 * stops the game itself.
 */
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "support/game/PlayTest.h"
#include "widgets/Widgets.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

class ScriptTest : public PlayTest {
protected:
    // The error of a command that must fail.
    std::string Refusal(std::string_view command) {
        try {
            // A command that wrongly succeeds yields this text, so the caller's HasSubstr fails
            // and prints the answer.
            return "succeeded with " + Do(command).Dump();
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    static Ref<Container> ShowForm(bool modal) {
        UiPackage::AddPackageFromText("Form", R"(<package>
            <component name="Form" layout="column" fill="panel" w="900">
              <Button name="btnOk"/> <Button name="btnOff" enabled="false"/>
              <Button name="btnGone" visible="false"/>
              <input name="txtName" size="400 100"/>
              <list name="lstRows" item="Button" count="20" size="400 400" scroll="vertical"/>
            </component></package>)");
        const Ref<Window> window = Widget::Make<Window>();
        // The name serves as the first part of a path, as in "lower.btnOk", when both forms are
        // up.
        window->name = modal ? "upper" : "lower";
        window->SetContent(UiPackage::Create("ui://Form/Form"));
        window->SetModal(modal);
        window->Show();
        return window->content();
    }
};

// A text takes no touch: it is tapped through the backdrop beneath it, and not through a cover.
TEST_F(ScriptTest, TapsATextThroughTheBackdropBeneathIt) {
    // Order in the layout decides what covers what: imgCover comes after txtCovered in the same
    // box and fills it, while imgBg comes before txtOpen.
    UiPackage::AddPackageFromText("Note", R"(<package>
        <component name="Note" layout="column" size="600 600">
          <image name="imgBg" at="fill" fill="#14122a90"/>
          <text name="txtOpen" text="Tap to continue"/>
          <box size="400 100">
            <text name="txtCovered" text="Covered"/>
            <image name="imgCover" at="fill" fill="#000000"/>
          </box>
        </component></package>)");
    const Ref<Window> window = Widget::Make<Window>();
    window->SetContent(UiPackage::Create("ui://Note/Note"));
    window->Show();
    int clicks = 0;
    window->content()->onClick.Add(GameLifetime(), [&] { ++clicks; });

    Do("tap txtOpen");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Refusal("tap txtCovered"), HasSubstr("imgCover would take the touch"));
    // Still 1, since a refused tap must not reach the window as a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptTest, AnswersEveryLineAndGoesOnAfterAFailure) {
    // Thirteen lines, one of them blank, give twelve answers, so the blank line gets none and
    // "dance" is answer 5, counting from 0.
    std::istringstream commands(
        "set a 1\nset b 1.5\n\nset c \"two \\\" words\"\nset d 007\nset e {\"k\": [1]}\n"
        "dance\nget\nset f \"open\nframes many\nunset a\nget a\nprefs\n");
    std::ostringstream answers;
    EXPECT_FALSE(RunScript(driver, commands, answers));
    const List<std::string> lines = Text::Split(Text::Trim(answers.str()), '\n');
    ASSERT_EQ(lines.Count(), 12);
    EXPECT_EQ(lines[5], R"({"ok":false,"error":"there is no command dance"})");
    EXPECT_THAT(lines[6], HasSubstr("usage: get KEY"));
    EXPECT_THAT(lines[7], HasSubstr("not closed"));
    EXPECT_THAT(lines[8], HasSubstr("not an integer"));
    EXPECT_EQ(lines[10], R"({"ok":true,"value":null})");
    // Only text that reads as a number is kept as one: 1.5 is, 007 stays a string with its zeros,
    // and the object stays as typed. The removed a and the unclosed f are absent.
    EXPECT_EQ(lines[11],
              R"({"ok":true,"value":{"b":1.5,"c":"two \" words","d":"007","e":"{\"k\": [1]}"}})");
}

TEST_F(ScriptTest, TheSaveAndTheClockOutliveARestart) {
    Do("clock 2030-01-02T03:04:05");
    for (const char* command : {"launch", "set kept 7", "wait 1.2", "stop", "launch"}) Do(command);
    EXPECT_THAT(Refusal("launch"), HasSubstr("already running"));
    EXPECT_EQ(Do("get kept"), Json(7));
    // Only the 1.2 seconds waited may show; the tolerance of a millisecond leaves no room for the
    // stop or the second launch to move the clock.
    EXPECT_NEAR((Clock::Now() - DateTime(2030, 1, 2, 3, 4, 5)).totalSeconds(), 1.2, 0.001);
}

TEST_F(ScriptTest, TapsOnlyWhatAFingerCouldReach) {
    std::string clicks;
    // The modal form must be shown second, so that it lies over this one.
    ShowForm(false)->GetChild("btnOk")->onClick.Add(GameLifetime(), [&] { clicks += "lower"; });
    ShowForm(true)->GetChild("btnOk")->onClick.Add(GameLifetime(), [&] { clicks += "upper"; });

    Do("tap btnOk");
    EXPECT_EQ(clicks, "upper");
    EXPECT_THAT(Refusal("tap lower.btnOk"), HasSubstr("would take the touch"));
    EXPECT_THAT(Refusal("tap btnOff"), HasSubstr("would take the touch"));
    EXPECT_THAT(Refusal("tap lstRows.5"), HasSubstr("would take the touch"));
    EXPECT_THAT(Refusal("tap btnGone"), HasSubstr("nothing visible"));
    // Rows count from 0, so 20 is one past the last; row 5 above exists but cannot be touched
    // while the list is unscrolled.
    EXPECT_THAT(Refusal("tap lstRows.20"), HasSubstr("only 20 rows"));
    // Both answer as "Window", not by the names lower and upper.
    EXPECT_EQ(Do("windows").Dump(), R"(["Window","Window"])");
}

TEST_F(ScriptTest, DragsAndTypes) {
    ShowForm(true);
    EXPECT_THAT(Refusal("type x"), HasSubstr("focus"));
    Do("tap txtName");
    Do(R"(type "Ада 1")");
    EXPECT_EQ(TextOf("txtName"), "Ада 1");

    const Json list = Do("ui lstRows").At("rect");
    // The drag starts 250 below the list's top and ends 10 below it, so it pulls later rows up
    // without leaving the list.
    const Vec2 middle(list.items()[0].AsInt() + 100, list.items()[1].AsInt() + 250);
    driver.Drag(middle, middle - Vec2(0, 240), 2);
    driver.Wait(1);
    EXPECT_NO_THROW(Do("tap lstRows.4"));
}

TEST_F(ScriptTest, DrawsTheWholeThemeInAFewCalls) {
    const std::filesystem::path file = folder.path() / "theme.png";
    const FrameStats stats = driver.ShowComponent("Theme/Gallery", file);
    EXPECT_LT(stats.drawCalls, 10);
    // A picture with little drawn on it would compress to far less, so the size shows that the
    // theme was really drawn.
    EXPECT_GT(std::filesystem::file_size(file), 100'000u);
    EXPECT_THAT(Refusal("shot /dev/null/shot.png"), HasSubstr("cannot write"));
}

// The width and height that a PNG file's header gives.
std::pair<int, int> PictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so a missing or short file gives zeros instead of stray values.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto at = [&](int offset) {
        // PNG stores numbers with the highest byte first; the width is at byte 16, the height at
        // 20. Unsigned bytes keep values above 127 from turning negative.
        return header[offset] << 24 | header[offset + 1] << 16 | header[offset + 2] << 8 |
               header[offset + 3];
    };
    return {at(16), at(20)};
}

TEST_F(ScriptTest, DrawsAShotAtAGivenWidthInTheScreensShape) {
    const std::filesystem::path file = folder.path() / "small.png";
    Do(Format("shot {0} 360", file.string()));
    // The height follows from the screen's 720 by 1280: 360 * 1280 / 720 = 640.
    EXPECT_EQ(PictureSize(file), std::make_pair(360, 640));
    Do(Format("shot {0}", file.string()));
    EXPECT_EQ(PictureSize(file), std::make_pair(720, 1280));
    EXPECT_THAT(Refusal(Format("shot {0} 1440", file.string())), HasSubstr("pixels wide"));
}

}  // namespace
}  // namespace tarnwick
