#pragma once

#include <string>

namespace tarnwick {

class Widget;

// How a tip opened for `target` fails to hang above it: the bottom edge of its frame on the
// target's top edge, clear of the target, and the point of its arrow on the target's top centre.
// Empty when it hangs so.
std::string HangingFault(const Widget& tip, const Widget& target);

// The buttons that a tap on the tip opened for `target` would press, hidden as they are under it:
// a player taps the tip to put it away. Those of the target, whose top edge the tip hangs over,
// are its own. Empty when none lies under it.
std::string PressedThroughTipFault(const Widget& tip, const Widget& target);

// The figures of `window` that the tip opened for `target` hides: a text that the window writes,
// such as a price, a count or the hit points that a choice weighs, with a figure in its words,
// whose letters lie under its frame. The target's own are its own. Empty when none lies under it.
std::string CoveredFiguresFault(const Widget& tip, const Widget& target, const Widget& window);

}  // namespace tarnwick
