/*
 * Owns the life of the game and the time it lives in. The constructor opens the save and sets the
 * clock to a fixed date, `Launch` builds the application from the stored seed, and from then on
 * `RunFrames` alone moves time, by one exact frame after another. Waiting is built on it, so all
 * spans here are game seconds, not real ones. Errors are gathered into one list that outlives each
 * run.
 */
#include "playtest/Driver.h"

#include <cstdlib>

#include "app/Application.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/data/LangueModel.h"
#include "services/local/LocalServer.h"

namespace tarnwick {
namespace {

constexpr double FRAME_SECONDS = 1.0 / Screen::FRAME_RATE;
constexpr double LONGEST_START_SECONDS = 120;
constexpr double SETTLE_SECONDS = 1;
constexpr const char* FIRST_CLOCK = "2025-03-12T12:00:00";

}  // namespace

Driver::Driver(std::filesystem::path saveFile) : _saveFile(std::move(saveFile)) {
    // Nothing leaves the machine, unless a test has named a server of its own.
    setenv("TARNWICK_TIME_SERVERS", "off", false);
    setenv("TARNWICK_URL_OPENER", "true", false);
    Prefs::Open(_saveFile);
    Clock::Set(DateTime::Parse(FIRST_CLOCK));
    Resources::ForgetMissed();
}

Driver::~Driver() {
    _game.reset();
    // Pictures can be taken without a game, and what drew them must go before the display does.
    Engine::Shutdown();
    Prefs::Close();
    Clock::Release();
}

void Driver::SetRemoteValue(const std::string& key, const std::string& value) const {
    LocalServer(_saveFile.parent_path(), _conditions)
        .database()
        .Execute("REPLACE INTO config VALUES (?, ?)", {key, value});
}

void Driver::Seed(uint64_t seed) {
    // Kept as well as used, because `Launch` seeds again from it.
    _seed = seed;
    Random::Seed(seed);
}

std::string Driver::Start() {
    Launch();
    WaitUntil([this] { return scene() == "MainScene" || scene() == "BattleScene"; },
              LONGEST_START_SECONDS, "the main screen or a battle");
    Wait(SETTLE_SECONDS);
    return scene();
}

void Driver::Launch() {
    if (isRunning()) Fail("the game is already running");
    // Whatever earlier commands made of the globals is no part of a fresh start.
    Errors();
    Engine::Shutdown();
    Random::Seed(_seed);
    _game = std::make_unique<Application>(_saveFile, _conditions);
}

void Driver::Stop() {
    RequireRunning();
    Errors();
    _game.reset();
    Prefs::Close();
    Prefs::Open(_saveFile);
}

void Driver::RunFrames(int count) {
    if (count < 0) Fail("time cannot run backwards");
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the step already sees the new time.
        Clock::Advance(FRAME_SECONDS);
        Application::Step(FRAME_SECONDS);
        if (afterFrame) afterFrame();
        // `afterFrame` may itself have stopped the game, hence the check. After a quit the loop
        // goes on, so the clock still covers the whole span.
        if (isRunning() && Engine::IsQuitRequested()) Stop();
    }
}

// Rounds to whole frames, so a span under half a frame runs none.
void Driver::Wait(double seconds) { RunFrames(Math::RoundToInt(seconds / FRAME_SECONDS)); }

void Driver::WaitUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time, even with a limit of 0.
    for (int framesLeft = Math::RoundToInt(seconds / FRAME_SECONDS); !done(); --framesLeft) {
        if (framesLeft <= 0) Fail("waited {0} seconds in vain for {1}", seconds, what);
        RunFrames(1);
    }
}

std::string Driver::scene() const { return Scenes::ActiveName(); }

List<std::string> Driver::Errors() {
    const auto note = [this](const std::string& error) {
        // The sources may still hold what an earlier call has read, so each text is added once, in
        // the order first met.
        if (!_errors.Contains(error)) _errors.Add(error);
    };
    for (const std::string& error : Log::Recent(Log::Level::ERROR)) note(error);
    for (const std::string& path : Resources::Missed()) note("missing resource: " + path);
    for (const std::string& text : LangueModel::inst()->untranslated())
        note("untranslated: " + text);
    return _errors;
}

void Driver::RequireRunning() const {
    if (!isRunning()) Fail("the game is not running");
}

void Driver::OpenDisplay() {
    // Made when a picture is first wanted and then kept, so runs without pictures never open one.
    if (!_display) _display = std::make_unique<Display>(Display::Kind::OFFSCREEN, "playtest");
}

}  // namespace tarnwick
