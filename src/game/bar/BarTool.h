#pragma once

namespace tarnwick::BarTool {

// The tune that the player has had from a conversation, or else the main theme.
void PlayBarBGM();

}  // namespace tarnwick::BarTool
