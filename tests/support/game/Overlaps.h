#pragma once

#include <string>

namespace tarnwick {

// Where, on each sheet of the stage, a picture, a shape or a model that is not a word, drawn over
// a scrolled list and not one of its items, lies across an item where the list shows it, one line
// each, naming both: a tab raised over the bar that ends a page, a plate over a list's tiles. A
// band across the list's edge ends the list's view there; what flags a corner, what is this small,
// what lets the rest show through, and the lesson's pointer, which stands where it points, do not
// count.
std::string PieceOverlapFaults();

}  // namespace tarnwick
