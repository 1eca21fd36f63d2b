/*
 * Runs one Dear ImGui context at the fixed design size and paints its output with GL. The
 * constructor sets up input mapping and fonts without touching GL. Each frame then goes in order:
 * BeginFrame turns input events into design units and opens the frame, the caller issues its
 * widgets, EndFrame closes it into draw lists, and Draw uploads those lists to a target. Button
 * changes can wait in a queue over several frames, so a quick tap still reaches ImGui as a press
 * and a release.
 */
#include "engine/gui/GuiContext.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <deque>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/gl/Bitmap.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GpuBuffer.h"
#include "engine/gl/RenderTarget.h"
#include "engine/gl/Shader.h"
#include "engine/gl/Texture.h"
#include "engine/gl/VertexArray.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace tarnwick {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr float BODY_SIZE = 30;
constexpr float LABEL_SIZE = 50;
// Every letter that the console writes beside ASCII.
constexpr const char* CAPTIONS =
    "卸载未使用的资源使用GC垃圾回收操作系统：系统内存处理器数量显卡类型显存标识供应商码设备模式名称"
    "类型DPI分辨率全屏图形质量[最低][最高]降低一级提升项目名称版本公司退出程序";

// Maps design units with the origin at the top left to clip space, turning y over: in 1080 by
// 1920, (270, 480) becomes (-0.5, 0.5).
constexpr const char* VERTEX_SHADER = R"(layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 size;
out vec2 fragUv;
out vec4 fragColor;
void main() {
    fragUv = uv;
    fragColor = color;
    gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0, 1);
})";

// Multiplies the colour by its alpha, which the blend function set in Draw relies on.
constexpr const char* FRAGMENT_SHADER = R"(in vec2 fragUv;
in vec4 fragColor;
uniform sampler2D font;
out vec4 result;
void main() {
    vec4 color = fragColor * texture(font, fragUv);
    result = vec4(color.rgb * color.a, color.a);
})";

ImGuiContext* AsContext(void* context) { return static_cast<ImGuiContext*>(context); }

}  // namespace

// Members are destroyed in reverse order, so the vertex array goes before the buffers it was set
// up with.
struct GuiContext::Renderer {
    Shader shader{VERTEX_SHADER, FRAGMENT_SHADER};
    // Empty until Draw has the atlas pixels to build it from.
    std::optional<Texture> font;
    GpuBuffer vertices{GpuBuffer::Usage::EVERY_FRAME};
    GpuBuffer indices{GpuBuffer::Usage::EVERY_FRAME};
    VertexArray array;
};

GuiContext::GuiContext() {
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With null names ImGui writes no settings or log file to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = {DESIGN_SIZE.x, DESIGN_SIZE.y};
    // ImGui looks its keys up through this map, and BeginFrame sets KeysDown at the same Key
    // values, so both must use one numbering.
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::ENTER);
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::BACKSPACE);
    io.KeyMap[ImGuiKey_Escape] = static_cast<int>(Key::ESCAPE);

    // The atlas keeps the pointer to these ranges until it is built rather than copying them, so
    // they must outlive this block.
    static ImVector<ImWchar> ranges;
    if (ranges.empty()) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
        builder.AddText(CAPTIONS);
        builder.BuildRanges(&ranges);
    }
    if (std::filesystem::exists(FONT_FILE)) {
        io.Fonts->AddFontFromFileTTF(FONT_FILE, BODY_SIZE, nullptr, ranges.Data);
        io.Fonts->AddFontFromFileTTF(FONT_FILE, LABEL_SIZE, nullptr, ranges.Data);
    } else {
        // Two sizes are added here as well, so that the font indices below hold in either branch.
        Log::Warning("The console's face {0} is missing; it writes ASCII only", FONT_FILE);
        ImFontConfig body;
        body.SizePixels = BODY_SIZE;
        io.Fonts->AddFontDefault(&body);
        ImFontConfig label;
        label.SizePixels = LABEL_SIZE;
        io.Fonts->AddFontDefault(&label);
    }
    // A frame cannot begin before the letters are laid out; they reach the GPU at the first draw.
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::GetStyle().ScrollbarSize = 60;
    ImGui::GetStyle().GrabMinSize = 60;
    ImGui::SetCurrentContext(previous);
}

GuiContext::~GuiContext() { ImGui::DestroyContext(AsContext(_context)); }

// The index is the order in which the constructor added the fonts: body first, then label.
void* GuiContext::bodyFont() const { return AsContext(_context)->IO.Fonts->Fonts[0]; }
void* GuiContext::labelFont() const { return AsContext(_context)->IO.Fonts->Fonts[1]; }

bool GuiContext::wantsInput() const {
    // Read straight from this context, so it need not be the current one. NewFrame sets these
    // flags.
    const ImGuiIO& io = AsContext(_context)->IO;
    return io.WantCaptureMouse || io.WantTextInput;
}

// Leaves this context current for the widget calls that follow.
void GuiContext::BeginFrame(const std::vector<InputEvent>& events, float seconds) {
    ImGui::SetCurrentContext(AsContext(_context));
    ImGuiIO& io = ImGui::GetIO();
    // ImGui asserts that the time step is above zero, so a zero step is raised to a tenth of a
    // millisecond.
    io.DeltaTime = std::max(seconds, 1e-4f);
    // One factor from the width serves both axes: a width of 540 gives 2, and an event at (100,
    // 200) lands on (200, 400).
    const float scale = DESIGN_SIZE.x / static_cast<float>(Screen::WIDTH);
    // A key counts as down just for the frame whose events name it.
    for (bool& key : io.KeysDown) key = false;
    for (const InputEvent& event : events) {
        // ImGui has a single pointer here, so the other fingers are dropped.
        if (event.finger != 0) continue;
        const Vec2 at = event.position * scale;
        switch (event.type) {
            case InputEvent::Type::TOUCH_BEGIN:
                // The pointer comes first and the press a frame later, as a mouse's would.
                _pointer.push_back({at, std::nullopt});
                _pointer.push_back({at, true});
                break;
            case InputEvent::Type::TOUCH_MOVE:
            case InputEvent::Type::HOVER: _pointer.push_back({at, std::nullopt}); break;
            case InputEvent::Type::TOUCH_END:
            case InputEvent::Type::TOUCH_CANCEL: _pointer.push_back({at, false}); break;
            case InputEvent::Type::RIGHT_CLICK:
                _pointer.push_back({at, std::nullopt});
                _pointer.push_back({at, true, 1});
                _pointer.push_back({at, false, 1});
                break;
            case InputEvent::Type::WHEEL: io.MouseWheel += event.wheel; break;
            case InputEvent::Type::TEXT: io.AddInputCharactersUTF8(event.text.c_str()); break;
            case InputEvent::Type::KEY: io.KeysDown[static_cast<int>(event.key)] = true; break;
        }
    }
    // One change of the button a frame, so that none is lost; moves in between go at once.
    while (!_pointer.empty()) {
        // For a queued move, press and release, this frame takes the move and the press and stops;
        // the release waits for the next BeginFrame.
        const PointerStep step = _pointer.front();
        _pointer.pop_front();
        io.MousePos = {step.position.x, step.position.y};
        if (!step.down) continue;
        io.MouseDown[step.button] = *step.down;
        break;
    }
    ImGui::NewFrame();
}

// Acts on the current context, so it must follow this object's BeginFrame with no other context
// made current in between.
void GuiContext::EndFrame() { ImGui::Render(); }

void GuiContext::Draw(const RenderTarget& target) {
    ImGui::SetCurrentContext(AsContext(_context));
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data before the first EndFrame, and no list when nothing was built.
    if (!data || data->CmdListsCount == 0) return;
    // GL objects are made at the first draw that has something to show, so GL must be ready here.
    if (!_renderer) {
        _renderer = std::make_unique<Renderer>();
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Bitmap atlas(width, height);
        atlas.bytes.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
        _renderer->font.emplace(atlas);
        // The locations match the shader's; the colour is four packed bytes, read as 0 to 1.
        _renderer->array.SetVertices(
            _renderer->vertices, sizeof(ImDrawVert),
            {{0, 2, offsetof(ImDrawVert, pos)},
             {1, 2, offsetof(ImDrawVert, uv)},
             {2, 4, offsetof(ImDrawVert, col), VertexAttribute::Type::UNIT_BYTE}});
        _renderer->array.SetIndices(_renderer->indices);
    }
    target.Bind();
    const Vec2 pixels(target.size());
    const float scale = pixels.x / DESIGN_SIZE.x;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    _renderer->shader.Use();
    _renderer->shader.Set("size", glm::vec2(DESIGN_SIZE.x, DESIGN_SIZE.y));
    _renderer->shader.Set("font", 0);
    _renderer->font->Bind(0);
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        _renderer->vertices.Upload(commands.VtxBuffer.Data,
                                   commands.VtxBuffer.Size * sizeof(ImDrawVert));
        // Widened to 32 bits, as ImGui's own index type is 16 bits by default.
        std::vector<uint32_t> wide(commands.IdxBuffer.begin(), commands.IdxBuffer.end());
        _renderer->indices.Upload(wide);
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ImGui clips by two corners from the top left; GL wants the lower left corner and a
            // size in pixels. On a 540 by 960 target, (100, 200, 300, 600) becomes x 50, y 660,
            // width 100, height 200.
            glScissor(static_cast<int>(clip.x * scale), static_cast<int>(pixels.y - clip.w * scale),
                      static_cast<int>((clip.z - clip.x) * scale),
                      static_cast<int>((clip.w - clip.y) * scale));
            // The commands of a list share one index buffer, each starting at its own offset.
            _renderer->array.Draw(command.ElemCount, 1, command.IdxOffset);
        }
    }
    // Left on, the last clip rectangle would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace tarnwick
