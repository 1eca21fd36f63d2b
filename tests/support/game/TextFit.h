#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/data/LangueDefine.h"

namespace tarnwick {

class Button;
class TextField;
class Widget;

// The words of a text with the empty room above and below its lines taken away, in the text's
// own coordinates.
Rect WordsIn(const TextField& field);

// The nearest button that holds `widget`, if any.
const Button* ButtonAround(const Widget& widget);

// What is wrong with a label's fit in its box in that language, or nothing: a letter that no face
// draws, a word broken across two lines where the language keeps it whole, a word drawn in two
// faces, a number left alone on a line or cut from the word above that numbers it ("Chapter" /
// "5"), in Thai an ordinal cut from that word, a word, a number or a figure parted from what it
// reads with, or a short word alone on the last line, a text shrunk below the smallest type, or
// one that stands out of its box.
std::optional<std::string> TextFitFaultOf(const TextField& field, const LangueConfig& language);

// Where a name read as one phrase is broken across two lines, so that a reader would take it for
// two words ("ツイン" above "ショット"): a name goes on to a new line only at a space, a middle
// dot or a hyphen, or between two phrases where the language has a model of its phrases.
std::optional<std::string> BrokenNameFaultOf(const TextField& field, const LangueConfig& language);

// The fit faults of every text shown on the stage under `root`, one line each, naming the field,
// where a word on a button reaches its side, where the name under a button by the screen's side
// runs out towards it, and where like cards beside each other, in a row or a
// list, show the same text shrunk by very different amounts, and where a skill card breaks its
// name inside a phrase.
std::string TextFitFaultsUnder(const Widget& root, const LangueConfig& language);

}  // namespace tarnwick
