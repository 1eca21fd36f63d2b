#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace tarnwick {

class RenderTarget;
struct InputEvent;

// One immediate-mode GUI over the whole screen, laid out at the design size of 1080 by 1920: it
// takes the frame's input, is built between BeginFrame and EndFrame, and draws over a picture.
class GuiContext {
public:
    static constexpr Vec2 DESIGN_SIZE{1080, 1920};

    GuiContext();
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    void BeginFrame(const std::vector<InputEvent>& events, float seconds);
    void EndFrame();
    // Whether the last frame's windows lay under the pointer or took the keys.
    bool wantsInput() const;
    // Draws what the last frame built.
    void Draw(const RenderTarget& target);

    // The two sizes of type, for body text and for labels.
    void* bodyFont() const;
    void* labelFont() const;

private:
    struct Renderer;

    void* _context = nullptr;
    std::unique_ptr<Renderer> _renderer;
    struct PointerStep {
        Vec2 position;
        // A press or a release; none for a move.
        std::optional<bool> down;
        // 0 the left one, 1 the right one.
        int button = 0;
    };
    std::deque<PointerStep> _pointer;
};

}  // namespace tarnwick
