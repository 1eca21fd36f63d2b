#pragma once

#include <map>
#include <set>
#include <string>

namespace tarnwick {

class Driver;

// Where the texts shown on the stage, over the dark behind the top window if there is one, can
// hardly be told from what lies beneath them, one line each: a text of its plate's colour, or
// nearly, without an outline of another. The screen is drawn as it stands and with the texts taken
// away; a text that changes no pixel is drawn once more in a colour far from its ground, which
// tells a text of its ground's colour from one that something else covers wholly, which is left to
// the checks of the layout. A look that shows the same texts as one before is not drawn again.
class TextColourWatch {
public:
    std::string Faults(Driver& driver);
    // The same, for a screen that moves from one look to the next, as a battle's: a text is judged
    // at its first few looks that show it in its colour, whatever its figures and its place, and a
    // look is drawn only where it shows such a text.
    std::string FaultsInMotion(Driver& driver);

private:
    std::set<std::string> _looked;
    // How often each text, by its words without their figures and its colour, has been shown.
    std::map<std::string, int> _movingLooks;
};

// Where an effect that the stage shows, a light behind a prize or its sparkles, takes the ink of
// a text that lies under or over it, one line each: a quarter of one of its letters whose ink
// stands out from its ground without the effects and no longer does with them, in each of a few
// looks over a second and more, so that the word cannot be read while it stands still. A word that
// a sparkle passes now and then reads in one of them. A look that shows the same texts as one
// before is not taken again.
class EffectCoverWatch {
public:
    std::string Faults(Driver& driver);

private:
    std::set<std::string> _looked;
};

}  // namespace tarnwick
