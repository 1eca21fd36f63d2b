/*
 * Draws a debugging console over the picture with Dear ImGui: a small FPS button that opens into a
 * command line and six pages. Log messages arrive in two steps: a listener queues them in
 * _pending, and OnUpdate moves them through TakePending and Capture into the list that the console
 * page shows. OnUpdate also builds the interface between BeginFrame and EndFrame, while the
 * overlay callback paints it into a render target. OnStart must run first, as it makes the
 * GuiContext that the rest uses.
 */
#include "engine/gui/Debugger.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/draw/Overlays.h"
#include "engine/gl/Gl.h"
#include "engine/gui/GuiContext.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"

namespace tarnwick {
namespace {

constexpr Vec2 SMALL_SIZE{200, 100};
constexpr Vec2 FPS_BUTTON{160, 60};
// The console's list takes this share of the design height, which leaves room for the buttons
// above it and the detail box below.
constexpr float LIST_SHARE = 0.76f;
constexpr float DETAIL_HEIGHT = 100;
// What the command line leaves of the window's width, for its button.
constexpr float COMMAND_MARGIN = 100;
constexpr const char* NO_CALLBACK = "No gm instruction callback was registered!";
// DrawPageButtons casts a position in this list to DebugType, so the order must follow the enum's
// values.
constexpr const char* PAGES[] = {"Console", "Memory", "System", "Screen", "Quality", "Environment"};
const ImVec4 WHITE{1, 1, 1, 1};
const ImVec4 GREY{0.5f, 0.5f, 0.5f, 1};
const ImVec4 RED{1, 0.25f, 0.25f, 1};
const ImVec4 YELLOW{1, 0.9f, 0.2f, 1};

ImVec4 ColorOf(const std::string& type) {
    if (type == "Fatal" || type == "Error") return RED;
    if (type == "Warning") return YELLOW;
    return WHITE;
}

// Finds the first line that starts with the key and returns its value after the colon, or the
// whole line if it has no colon. An empty key matches the very first line. A file that cannot be
// opened yields no lines and so an empty string.
std::string FirstLineOf(const char* file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(key)) {
            const size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "";
}

std::string OperatingSystem() {
    utsname name{};
    uname(&name);
    return Format("{0} {1} {2}", name.sysname, name.release, name.machine);
}

int64_t MemoryMegabytes() {
    struct sysinfo info{};
    sysinfo(&info);
    // totalram counts blocks of mem_unit bytes. The product is taken in 64 bits: 4194304 blocks of
    // 4096 bytes give 16384 megabytes.
    return static_cast<int64_t>(info.totalram) * info.mem_unit / (1024 * 1024);
}

std::string HostName() {
    char name[256] = {};
    // Leaving out the last byte, which is already zero, keeps the name terminated even if it is
    // cut short.
    gethostname(name, sizeof name - 1);
    return name;
}

// A toggle drawn as a button, white while on.
bool Toggle(const std::string& label, bool on, Vec2 size = {0, Debugger::BTN_H}) {
    // The colour is pushed for this one button and must be popped before returning, or it would
    // tint what is drawn next.
    ImGui::PushStyleColor(ImGuiCol_Text, on ? WHITE : GREY);
    const bool clicked = ImGui::Button(label.c_str(), {size.x, size.y});
    ImGui::PopStyleColor();
    return clicked;
}

void Label(void* font, const std::string& text) {
    ImGui::PushFont(static_cast<ImFont*>(font));
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopFont();
}

}  // namespace

REGISTER_COMPONENT(Debugger);

Debugger::Debugger() = default;
// Covers an end without OnDestroy: the listener captures this object and must not outlive it. An
// id of 0 means that none is registered.
Debugger::~Debugger() {
    if (_listenerId != 0) Log::RemoveListener(_listenerId);
}

// These words are keys as well as captions: Capture counts by them, and the console filters and
// colours by them. A changed word must be changed in all those places.
std::string Debugger::LevelOf(Log::Level level) {
    switch (level) {
        case Log::Level::ERROR: return "Error";
        case Log::Level::WARNING: return "Warning";
        case Log::Level::INFO: return "Info";
    }
    return "";
}

void Debugger::OnStart() {
    _gui = std::make_unique<GuiContext>();
    if (AllowDebugging) {
        // The listener only queues, under the lock, so a message logged on another thread does not
        // touch the list and counts while the console is being drawn.
        _listenerId = Log::AddListener([this](const Log::Message& message) {
            const std::scoped_lock lock(_pendingLock);
            _pending.push_back(message);
        });
    }
    // The graphics device is known only where something draws.
    Overlays::inst()->onDraw.Add(this, [this](const RenderTarget& target) {
        if (!AllowDebugging) return;
        // Asked once, on the first draw. A missing answer is stored as "?", which is not empty, so
        // the device is not asked again.
        if (_graphicsDevice.empty()) {
            const auto text = [](GLenum name) {
                const auto* value = reinterpret_cast<const char*>(glGetString(name));
                return std::string(value ? value : "?");
            };
            _graphicsDevice = text(GL_RENDERER);
            _graphicsVendor = text(GL_VENDOR);
            _graphicsVersion = text(GL_VERSION);
        }
        _gui->Draw(target);
    });
}

void Debugger::OnDestroy() {
    // Setting the id to 0 keeps the destructor from removing the same listener twice.
    if (_listenerId != 0) Log::RemoveListener(std::exchange(_listenerId, 0));
}

void Debugger::TakePending() {
    std::vector<Log::Message> taken;
    {
        const std::scoped_lock lock(_pendingLock);
        // The swap empties the queue in one short step. The messages are then handled outside the
        // lock, so threads that log do not wait for it.
        taken.swap(_pending);
    }
    for (const Log::Message& message : taken) {
        Capture(LevelOf(message.level), message);
    }
}

void Debugger::Capture(const std::string& type, const Log::Message& message) {
    if (!AllowDebugging) return;
    if (type == "Error") ++_errorLogCount;
    if (type == "Fatal") ++_fatalLogCount;
    if (type == "Warning") ++_warningLogCount;
    if (type == "Info") ++_infoLogCount;
    _logInformations.push_back({message.time, type, message.text, message.place});
    // The error test comes second so that red wins over yellow. The colour follows the counts, not
    // the latest message, and so lasts until Clear.
    if (_warningLogCount > 0) _fpsColor = {1, 0.9f, 0.2f};
    if (_errorLogCount > 0) _fpsColor = {1, 0.25f, 0.25f};
}

void Debugger::Clear() {
    _logInformations.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    // -1 selects nothing. An old index would pick out an unrelated message once the list fills
    // again.
    _currentLogIndex = -1;
    _fpsColor = {1, 1, 1};
}

void Debugger::OnUpdate() {
    // Taken before drawing, so messages logged since the last update appear in this frame.
    TakePending();
    const std::vector<InputEvent> events = Input::inst()->events();
    // With debugging off, the interface still runs its frame but gets no input. The unscaled delta
    // keeps it independent of the game's time scale.
    _gui->BeginFrame(AllowDebugging ? events : std::vector<InputEvent>{}, Time::UnscaledDelta());
    if (AllowDebugging) {
        ++_frameNumber;
        const float now = Time::RealNow();
        if (now - _lastShowFPSTime >= 1) {
            // Averages over the time that really passed, which may exceed a second: 90 frames in
            // 1.5 seconds give 60.
            _fps = static_cast<int>(static_cast<float>(_frameNumber) / (now - _lastShowFPSTime));
            _frameNumber = 0;
            _lastShowFPSTime = now;
        }
    }
    DrawGui();
    // While expanded, the window fills the design area, so the input is claimed below even where
    // no control wants it.
    const bool wanted = _gui->wantsInput();
    _gui->EndFrame();
    // What the console took is not the game's too.
    if (AllowDebugging && (wanted || _expansion)) Input::inst()->Claim();
}

void Debugger::DrawGui() {
    // Pushed and popped outside the condition, so the font stack stays balanced whether or not the
    // window is drawn.
    ImGui::PushFont(static_cast<ImFont*>(_gui->bodyFont()));
    if (AllowDebugging) {
        // Place and size are imposed on every frame, which makes _windowRect the one thing to
        // change when the window opens or shrinks. A press inside the window alters it too late
        // for this frame, so the new size shows in the next.
        ImGui::SetNextWindowPos({_windowRect.x, _windowRect.y});
        ImGui::SetNextWindowSize({_windowRect.z, _windowRect.w});
        ImGui::Begin("DEBUGGER", nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
        _expansion ? DrawExpanded() : DrawSmall();
        ImGui::End();
    }
    ImGui::PopFont();
}

void Debugger::DrawSmall() {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(_fpsColor.x, _fpsColor.y, _fpsColor.z, 1));
    const bool clicked =
        ImGui::Button(Format("FPS:{0}", _fps).c_str(), {FPS_BUTTON.x, FPS_BUTTON.y});
    ImGui::PopStyleColor();
    if (clicked) {
        _expansion = true;
        _windowRect = {0, 0, GuiContext::DESIGN_SIZE.x, GuiContext::DESIGN_SIZE.y};
    }
}

void Debugger::DrawExpanded() {
    DrawCommandLine();
    // Runs before the switch, so a page chosen by a press is already shown in the same frame.
    DrawPageButtons();
    switch (_debugType) {
        case DebugType::Console: DrawConsole(); break;
        case DebugType::Memory: DrawMemory(); break;
        case DebugType::System: DrawSystem(); break;
        case DebugType::Screen: DrawScreen(); break;
        case DebugType::Quality: DrawQuality(); break;
        case DebugType::Environment: DrawEnvironment(); break;
    }
}

void Debugger::DrawCommandLine() {
    ImGui::PushID(TF_GM_INDTRUCTION);
    // Sized from the current window, the field leaves the button its place on the same line.
    ImGui::SetNextItemWidth(ImGui::GetWindowWidth() - COMMAND_MARGIN);
    // With this flag the call returns true when Enter is pressed, not on each edit.
    const bool entered =
        ImGui::InputText("##command", &_currGmInstruction, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::SameLine();
    // The button stands first in the condition because the call also draws it: after a true
    // `entered` it would be skipped for that frame.
    if (ImGui::Button("Confirm", {0, BTN_H}) || entered) Submit();
    ImGui::PopID();
}

void Debugger::Submit() {
    if (gmInstructionHandleCallback) {
        gmInstructionHandleCallback(_currGmInstruction);
    } else {
        // This message takes the same road as other log lines: the listener queues it, and the
        // console lists it from the next update on.
        Log::Info(NO_CALLBACK);
    }
    // Cleared after the callback has run, since the callback is handed this very string.
    _currGmInstruction.clear();
}

void Debugger::DrawPageButtons() {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(_fpsColor.x, _fpsColor.y, _fpsColor.z, 1));
    const bool shrink = ImGui::Button(Format("FPS:{0}", _fps).c_str(), {0, BTN_H});
    ImGui::PopStyleColor();
    if (shrink) {
        // The rest of the expanded view is still drawn in this frame; DrawSmall takes over in the
        // next.
        _expansion = false;
        _windowRect = {0, 0, SMALL_SIZE.x, SMALL_SIZE.y};
    }
    for (int page = 0; page < std::ssize(PAGES); ++page) {
        ImGui::SameLine();
        if (Toggle(PAGES[page], static_cast<int>(_debugType) == page))
            _debugType = static_cast<DebugType>(page);
    }
}

void Debugger::DrawConsole() {
    // Clearing comes before the counts and the list are drawn, so both are already empty in this
    // frame.
    if (ImGui::Button("Clear", {0, BTN_H})) Clear();
    // Takes the flag by reference and flips it on a press. The count covers the messages of that
    // type whether they are shown or hidden.
    const auto filter = [](const char* name, int count, bool& shown) {
        ImGui::SameLine();
        if (Toggle(Format("{0} [{1}]", name, count), shown)) shown = !shown;
    };
    filter("Info", _infoLogCount, _showInfoLog);
    filter("Warning", _warningLogCount, _showWarningLog);
    filter("Error", _errorLogCount, _showErrorLog);
    filter("Fatal", _fatalLogCount, _showFatalLog);

    ImGui::BeginChild("lines", {0, GuiContext::DESIGN_SIZE.y * LIST_SHARE}, true);
    // The index runs over the whole list, hidden lines included, so a selection keeps pointing at
    // the same message when a filter changes.
    for (int index = 0; index < std::ssize(_logInformations); ++index) {
        const LogData& line = _logInformations[index];
        const bool shown =
            (line.type == "Info" && _showInfoLog) || (line.type == "Warning" && _showWarningLog) ||
            (line.type == "Error" && _showErrorLog) || (line.type == "Fatal" && _showFatalLog);
        if (!shown) continue;
        // Lines with equal text would otherwise share an ImGui identity, and a press could not
        // tell them apart.
        ImGui::PushID(index);
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.type));
        const std::string text = Format("[{0}] [{1}] {2}", line.type, line.time, line.message);
        if (ImGui::Selectable(text.c_str(), _currentLogIndex == index)) _currentLogIndex = index;
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    ImGui::EndChild();

    ImGui::BeginChild("detail", {0, DETAIL_HEIGHT}, true);
    // Guards against -1, the state with nothing selected, and against an index past the end.
    if (_currentLogIndex >= 0 && _currentLogIndex < std::ssize(_logInformations)) {
        const LogData& line = _logInformations[_currentLogIndex];
        // The text goes through "%s" because a message may hold percent signs, which would be read
        // as format codes.
        ImGui::TextWrapped("%s", (line.message + "\r\n\r\n" + line.stackTrace).c_str());
    }
    ImGui::EndChild();
}

void Debugger::DrawMemory() {
    Label(_gui->labelFont(), "Memory Information");
    ImGui::BeginChild("memory", {0, BTN_H}, true);
    ImGui::EndChild();
    // Nothing here keeps resources that nobody holds, and there is no collector to run.
    ImGui::BeginDisabled();
    ImGui::Button("卸载未使用的资源", {0, BTN_H});
    ImGui::SameLine();
    ImGui::Button("使用GC垃圾回收", {0, BTN_H});
    ImGui::EndDisabled();
}

void Debugger::DrawSystem() {
    Label(_gui->labelFont(), "System Information");
    ImGui::BeginChild("system", {0, 0}, true);
    // The empty key takes the file's first line. If the file is missing, the row below shows "?".
    const std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name", "");
    // The table is built anew on each frame that shows the page. The graphics rows stay blank
    // until the overlay callback in OnStart has first run with debugging allowed.
    const std::pair<const char*, std::string> rows[] = {
        {"操作系统：", OperatingSystem()},
        {"系统内存：", Format("{0}MB", MemoryMegabytes())},
        {"处理器：", FirstLineOf("/proc/cpuinfo", "model name")},
        {"处理器数量：", ToText(static_cast<int>(std::thread::hardware_concurrency()))},
        {"显卡：", _graphicsDevice},
        {"显卡类型：", _graphicsVersion},
        {"显存：", "?MB"},
        {"显卡标识：", "?"},
        {"显卡供应商：", _graphicsVendor},
        {"显卡供应商标识码：", "?"},
        {"设备模式：", model.empty() ? "?" : model},
        {"设备名称：", HostName()},
        {"设备类型：", "Desktop"},
        {"设备标识：", environment.deviceId.empty() ? "?" : environment.deviceId},
    };
    for (const auto& [caption, value] : rows) Label(_gui->labelFont(), caption + value);
    ImGui::EndChild();
}

void Debugger::DrawScreen() {
    Label(_gui->labelFont(), "Screen Information");
    ImGui::BeginChild("screen", {0, 3 * BTN_H}, true);
    const Display::Facts window = Display::Current();
    Label(_gui->labelFont(), Format("DPI：{0}", Math::RoundToInt(window.dpi)));
    Label(_gui->labelFont(), Format("分辨率：{0} x {1}", window.resolution.x, window.resolution.y));
    ImGui::EndChild();
    // Asks for the opposite of the state read above in this same frame, so one button serves both
    // ways.
    if (ImGui::Button("全屏", {0, BTN_H})) Display::SetFullScreen(!window.fullScreen);
}

void Debugger::DrawQuality() {
    Label(_gui->labelFont(), "Quality Information");
    ImGui::BeginChild("quality", {0, 2 * BTN_H}, true);
    Label(_gui->labelFont(), "图形质量：Default [最低] [最高]");
    ImGui::EndChild();
    // The renderer has a single quality level, the lowest and the highest at once. Enabled, both
    // buttons would take a press and change nothing, a control that seems broken.
    ImGui::BeginDisabled();
    ImGui::Button("降低一级图形质量", {0, BTN_H});
    ImGui::SameLine();
    ImGui::Button("提升一级图形质量", {0, BTN_H});
    ImGui::EndDisabled();
}

void Debugger::DrawEnvironment() {
    Label(_gui->labelFont(), "Environment Information");
    ImGui::BeginChild("environment", {0, 5 * BTN_H}, true);
    Label(_gui->labelFont(), "项目名称：" + environment.productName);
    Label(_gui->labelFont(), "项目版本：" + environment.version);
    Label(_gui->labelFont(), Format("Orvel版本：{0}", "OpenGL ES 3.0"));
    Label(_gui->labelFont(), "公司名称：" + environment.companyName);
    ImGui::EndChild();
    if (ImGui::Button("退出程序", {0, BTN_H})) Engine::RequestQuit(0);
}

}  // namespace tarnwick
