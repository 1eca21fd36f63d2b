#pragma once

#include <string>

namespace tarnwick {

// Where, on each sheet of the stage, a picture, a shape or a model that is not a word lies across
// another, one line each, naming both: drawn over a scrolled list and not one of its items, across
// an item where the list shows it (a tab raised over the bar that ends a page, a plate over a
// list's tiles); or one plate across the edge of another that it was not laid out with (a counter
// over the end of a bar, an arrow over the edge of a tile). A band across the list's edge ends the
// list's view there; what flags a corner, what is this small, what lets the rest show through, and
// the lesson's pointer, which stands where it points, do not count.
std::string PieceOverlapFaults();

// Each word that a list of items, at the start of its scroll where it opens, cuts at an edge of its
// view to a sliver, too little of its letters to be read, one line each: the list shows whole rows
// there, and of a row that it cuts, enough to read.
std::string SliverFaults();

}  // namespace tarnwick
