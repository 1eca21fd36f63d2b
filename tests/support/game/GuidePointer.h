#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace tarnwick {

class Driver;
class UIGuideFrame;

// The tutorial's pointer that the player sees: that of the top window, else that of the screen
// under it. Null when there is none, or when a window that opened over its screen covers it.
const UIGuideFrame* ShownGuidePointer(const Driver& driver);

// Where on the stage the player sees it point: the tip of its finger, which may stand off the
// target's centre to keep clear of words, else the centre that its arrow and halo aim at.
Vec2 PointedAt(const UIGuideFrame& pointer);

// Where the pointer stands: the class of the window that holds it, else that of the main screen's
// page (or of its tab bar).
std::string ScreenOf(const UIGuideFrame& pointer);

// What its shown finger or arrow lies on, besides its target: the buttons that a tap there would
// reach, and the words on its screen unless `words` is false, each said with its place.
List<std::string> WhatItCovers(const UIGuideFrame& pointer, bool words = true);

}  // namespace tarnwick
