#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace tarnwick {

class Widget;

// Where the name of a drop that lies in the running battle stands away from its thing, one line
// each: a name stands over its thing, risen at most two of its lines from its place where others
// are in its way, or one of its widths to either side; under its thing only where the battle's top
// rows would cover it over it, and never under those rows. A name that climbs further stands on a
// tower of the others.
std::string DropNameFaults();

// The text with each run of figures as one mark.
std::string WithoutFigures(const std::string& text);

// Watches the texts of a screen that count as it is shown, such as a clock or a tally, from one
// look to the next: one that changes only in its figures keeps the width of the plate that it is
// written on, and is broken into lines only where it says, never where its figures push a word
// onto the next line.
class FigureWatch {
public:
    // What is wrong with the texts shown under `screen` now, against what they showed before.
    std::string Look(const Widget& screen);

private:
    struct Seen {
        std::string text;
        float width;
    };
    // By the texts' places on the screen, and their texts without their figures.
    std::map<std::string, Seen> _seen;
};

}  // namespace tarnwick
