#pragma once

#include <string>

namespace tarnwick {

class Widget;

// How a tip opened for `target` fails to hang above it: the bottom edge of its frame on the
// target's top edge, clear of the target, and the point of its arrow on the target's top centre.
// Empty when it hangs so.
std::string HangingFault(const Widget& tip, const Widget& target);

}  // namespace tarnwick
