#pragma once

// The logical screen, in whose pixels touches and camera projections are given. The window may have
// any size: it shows this screen letterboxed, drawn at the window's own resolution.
namespace tarnwick::Screen {

inline constexpr int WIDTH = 720;
inline constexpr int HEIGHT = 1280;
inline constexpr int FRAME_RATE = 45;

}  // namespace tarnwick::Screen
