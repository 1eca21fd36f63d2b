#pragma once

#include <string>

namespace tarnwick {

// Where the panel of a window on the stage holds an empty band across it between what it shows,
// taller than a card's words need to hang above their card: a gap that a reader takes for
// something missing. One line each, naming the window's panel and the two things that the band
// lies between.
std::string EmptyBandFaults();

}  // namespace tarnwick
