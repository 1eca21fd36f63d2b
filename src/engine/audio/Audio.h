#pragma once

#include <string>

#include "engine/core/List.h"

// The sound device. Until it is opened, or if there is none, everything plays silently and takes
// just as long.
namespace tarnwick::Audio {

// Call it before any clip is loaded. The device closes with the other globals.
void OpenDevice();
bool HasDevice();

// For sounds that nobody will stop or mute; others go through an `AudioSource`.
void PlayOneShot(const std::string& path, float volume = 1);

// The paths of the latest clips that were started, oldest first.
List<std::string> RecentlyPlayed();

}  // namespace tarnwick::Audio
