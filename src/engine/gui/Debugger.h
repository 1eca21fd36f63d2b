#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/LogListener.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class GuiContext;
class RenderTarget;

// One captured line of the log.
struct LogData {
    std::string time;
    // "Info", "Warning", "Error" or "Fatal"; empty for a line of no level.
    std::string type;
    std::string message;
    std::string stackTrace;
};

// The developers' console over the game: a small window with the frame rate that opens to the
// whole screen with the captured log, its level filters and a line's detail, and pages about the
// machine. It captures from its start, and draws over the UI.
class Debugger : public Behaviour {
public:
    enum class DebugType { Console, Memory, System, Screen, Quality, Environment };

    // What the environment page names, and the device's lasting id, which the system page
    // shows; the program fills it in.
    struct Environment {
        std::string productName;
        std::string version;
        std::string companyName;
        std::string deviceId;
    };

    static constexpr const char* TF_GM_INDTRUCTION = "tfGMInstruction";
    static constexpr float BTN_H = 100;

    Debugger();
    ~Debugger() override;

    // Off: nothing is captured, counted or drawn.
    bool AllowDebugging = true;
    std::function<bool(const std::string&)> gmInstructionHandleCallback;
    Environment environment;

    // What the console has captured, oldest first.
    const std::vector<LogData>& lines() const { return _logInformations; }
    bool expanded() const { return _expansion; }
    // Red after an error, yellow after a warning, else white: as (r, g, b).
    Vec3 fpsColor() const { return _fpsColor; }

    // The level of an engine log line, by the engine's kinds; "Fatal" is for assertions.
    static std::string LevelOf(Log::Level level);
    // Adds a line as the log listener does, on the main thread.
    void Capture(const std::string& type, const Log::Message& message);
    // Empties the list and the counts.
    void Clear();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void DrawGui();
    void DrawSmall();
    void DrawExpanded();
    void DrawCommandLine();
    void DrawPageButtons();
    void DrawConsole();
    void DrawMemory();
    void DrawSystem();
    void DrawScreen();
    void DrawQuality();
    void DrawEnvironment();
    void Submit();
    void TakePending();

    std::unique_ptr<GuiContext> _gui;
    int _listenerId = 0;
    std::mutex _pendingLock;
    std::vector<Log::Message> _pending;

    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _infoLogCount = 0;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    bool _expansion = false;
    Vec4 _windowRect{0, 0, 200, 100};
    int _fps = 0;
    Vec3 _fpsColor{1, 1, 1};
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;
    std::string _currGmInstruction;
    std::string _graphicsDevice;
    std::string _graphicsVendor;
    std::string _graphicsVersion;
};

}  // namespace tarnwick
