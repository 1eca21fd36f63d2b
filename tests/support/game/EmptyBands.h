#pragma once

#include <string>

namespace tarnwick {

// Where the panel of a window on the stage holds an empty band across it between what it shows,
// taller than the room that a window may keep clear for a card's words: a gap that a reader takes
// for something missing. One line each, naming the window's panel and the two things that the band
// lies between.
std::string EmptyBandFaults();

}  // namespace tarnwick
