#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/data/Json.h"
#include "engine/gl/Bitmap.h"
#include "engine/gl/FrameStats.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "services/local/LocalConditions.h"

namespace tarnwick {

class Application;
class Display;
class RenderTarget;
class Widget;

// Runs the whole game, with its real resources and save, one exact frame at a time, and plays it
// by touch. The same calls give the same game. What cannot be done throws a Fault that says why.
// Paths are child names joined by dots; see docs/playtest.md.
class Driver {
public:
    // Opens the save and stops the device's clock. The game is not yet running.
    explicit Driver(std::filesystem::path saveFile);
    Driver(const Driver&) = delete;
    ~Driver();

    // Seeds the random source now, and at every start.
    void Seed(uint64_t seed);

    // Starts the game and runs until a second after the main screen or a battle is up; its name.
    std::string Start();
    // Starts the game and runs no frame.
    void Launch();
    // Quits in good order, and reads the save anew from its file.
    void Stop();
    bool isRunning() const { return _game != nullptr; }

    // Those of the local services, in this run and later ones.
    LocalConditions& conditions() const { return *_conditions; }
    // Writes a value of the local remote configuration, which the game reads when it starts.
    void SetRemoteValue(const std::string& key, const std::string& value) const;

    void RunFrames(int count);
    void Wait(double seconds);
    // Runs until `done` holds; throws, naming `what`, if that takes longer than `seconds`.
    void WaitUntil(const std::function<bool()>& done, double seconds, std::string_view what);

    std::string scene() const;
    // The class names of the open windows, the top one last.
    List<std::string> windows() const;
    void Open(const std::string& windowClass);

    // The empty path is the root.
    Widget& Find(const std::string& path) const;
    Json Describe(const std::string& path) const;

    // Fails if the widget is hidden or something else would take the touch.
    void Tap(const std::string& path);
    // Whether there is such a widget, enabled, that a tap would reach.
    bool CanTap(const std::string& path) const;
    // The mouse's right button at the widget's centre, then a frame.
    void RightClick(const std::string& path);
    // These take pixels of the logical screen.
    void TapAt(Vec2 point);
    // The mouse moves there with no button down, then a frame.
    void Hover(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    // One step of a touch, which arrives with the next frame.
    void Touch(InputEvent::Type type, Vec2 point, int finger = 0);
    void Type(const std::string& text);
    // Random taps and drags; the windows that it saw. On the home page, with nothing open, it
    // goes to one of the modes more often than chance would take it there, as a player does.
    List<std::string> Monkey(int actionCount);
    // The home page's buttons that lead to its modes, offers and daily windows.
    static const List<std::string>& ModeButtons();

    // These write a PNG file, and tell what the picture cost. A shot may be drawn narrower than the
    // screen, in its shape.
    FrameStats Shot(const std::string& file, int width = Screen::WIDTH);
    FrameStats ShowTemplate(const std::string& path, const std::string& file);
    FrameStats ShowComponent(const std::string& name, const std::string& file);
    // What the screen shows now, for a test that reads its pixels; narrower in its shape, as a
    // shot.
    Bitmap Picture(int width = Screen::WIDTH);
    // Plays on for so long, drawing every frame to the end; the mean milliseconds a frame.
    double FrameTime(double seconds);

    // The errors logged, resources missed and texts left untranslated, in this run and earlier
    // ones.
    List<std::string> Errors();

    // Runs after every frame, for a test that follows the course of a game.
    std::function<void()> afterFrame;

private:
    void RequireRunning() const;
    void OpenDisplay();
    const RenderTarget& DrawPicture(int width);
    // Throws if a tap there would not reach the widget.
    static Vec2 TapPointOf(const std::string& path);

    std::filesystem::path _saveFile;
    uint64_t _seed = 1;
    Shared<LocalConditions> _conditions = MakeShared<LocalConditions>();
    List<std::string> _errors;
    std::unique_ptr<Display> _display;
    std::unique_ptr<Application> _game;
};

}  // namespace tarnwick
