#pragma once

#include <string>

namespace tarnwick {

class Driver;
class UIGuideFrame;

// The tutorial's pointer that the player sees: that of the top window, else that of the screen
// under it. Null when there is none, or when a window that opened over its screen covers it.
const UIGuideFrame* ShownGuidePointer(const Driver& driver);

// Where the pointer stands: the class of the window that holds it, else that of the main screen's
// page (or of its tab bar).
std::string ScreenOf(const UIGuideFrame& pointer);

}  // namespace tarnwick
