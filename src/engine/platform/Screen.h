#pragma once

// The logical screen, in whose pixels touches and camera projections are given. The window may have
// any size: it shows this screen letterboxed, drawn at the window's own resolution.
namespace tarnwick::Screen {

inline constexpr int WIDTH = 720;
inline constexpr int HEIGHT = 1280;
inline constexpr int FRAME_RATE = 45;
// The density at which a logical pixel is a device-independent one.
inline constexpr float STANDARD_DPI = 160;

}  // namespace tarnwick::Screen
