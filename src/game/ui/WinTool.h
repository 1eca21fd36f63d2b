#pragma once

namespace tarnwick {

// The table of the game's windows.
namespace WinTool {

// Fills the window manager's registry; once, at start.
void RegisteWindows();

}  // namespace WinTool
}  // namespace tarnwick
