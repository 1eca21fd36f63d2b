#pragma once

#include <mutex>
#include <string>

#include "engine/core/List.h"

// The sound device. Until it is opened, or if there is none, everything plays silently and takes
// just as long.
namespace tarnwick::Audio {

// Call it before any clip is loaded. The device closes with the other globals.
void OpenDevice();
bool HasDevice();
// The sound library decodes one clip at a time, and not while the device closes, on whatever
// thread: whoever does either holds this.
std::mutex& DecodingLock();

// For sounds that nobody will stop or mute; others go through an `AudioSource`.
void PlayOneShot(const std::string& path, float volume = 1);

// The paths of the latest clips that were started, oldest first.
List<std::string> RecentlyPlayed();

}  // namespace tarnwick::Audio
