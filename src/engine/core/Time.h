#pragma once

// The frame loop's time, in seconds. For the date and the hour, see Clock.
namespace tarnwick::Time {

inline constexpr float FIXED_STEP = 0.02f;
// After a stall the game goes on from where it was instead of leaping.
inline constexpr float LONGEST_FRAME = 1.f / 3;

// This frame's length times the scale; during a fixed step, FIXED_STEP.
float Delta();
float UnscaledDelta();

// Since the game started. Real time is unscaled, and also counts what stalls were cut by.
float Now();
float UnscaledNow();
float RealNow();
int FrameCount();

// 0 stands still. A change counts from the next frame.
float Scale();
void SetScale(float scale);

// For the frame loop: begins a frame, and takes its fixed steps until none is due.
void BeginFrame(double realSeconds);
bool NextFixedStep();

}  // namespace tarnwick::Time
