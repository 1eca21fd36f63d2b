#pragma once

#include <string>

namespace tarnwick {

class Widget;

// What the screens and windows under `root` cut off or let spill, one line each, naming the
// widgets: a text or a row that a container which does not scroll cuts at its edge; a row of a
// list that lies wholly past where the list can scroll to, so that it is never seen; and a text
// whose words stand out of the card, plate or panel that it is drawn on, across its edge and onto
// whatever lies beside it. What a list cuts at an edge that it can scroll past is seen by
// scrolling, and what a screen cuts off at the screen's edge is off the screen.
std::string SpillFaultsUnder(const Widget& root);

}  // namespace tarnwick
