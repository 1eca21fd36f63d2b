#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;
union SDL_Event;

namespace tarnwick {

class Input;
class RenderTarget;

// The window and its OpenGL ES 3 context, which is current for as long as the display lives.
class Display {
public:
    // What the game may learn of the window that shows it.
    struct Facts {
        // The window's whole drawing area, bars and all.
        glm::ivec2 pixels;
        // Of the desktop that the window stands on.
        glm::ivec2 resolution;
        float dpi;
        bool fullScreen;
    };

    // An offscreen display shows nothing and needs no desktop.
    enum class Kind { WINDOW, OFFSCREEN };

    // Throws a message for the player if there is no desktop or no OpenGL ES 3.
    Display(Kind kind, const std::string& title);
    ~Display();

    // Hands what the player did to `input`, and takes note of what happened to the window.
    void Poll(Input& input);
    // Shows a flat target of `pixelSize()`.
    void Present(const RenderTarget& frame);

    // The size of the logical screen in the window's own pixels.
    glm::ivec2 pixelSize() const;
    bool hasFocus() const { return _hasFocus; }
    bool isMinimised() const;
    // The window was closed, or SIGINT or SIGTERM arrived.
    bool quitRequested() const { return _quitRequested; }

    // Of the display that is open; where there is none, the logical screen at the standard
    // density, as a test or a tool sees it.
    static Facts Current();
    // At the desktop's resolution, or back to the window. Nothing where no display is open.
    static void SetFullScreen(bool on);

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void Handle(const SDL_Event& event, Input& input);
    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _hasFocus = true;
    bool _quitRequested = false;
};

}  // namespace tarnwick
