#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tarnwick {

class Widget;

// What is wrong in the layout of a screen or window, by the rectangles of what it draws, one line
// each, naming the widgets: a text that lies (partly) off the screen; a close or back button over
// a text of its own window, or a text, picture, model or button drawn over the button; or a text or
// button that stands over the texts and pictures of a scrolled list where the list shows them.
// What a container clips away does not count, nor what passes beneath an opaque band across a
// list's edge, and a button's own label is its own. Rectangles are taken as drawn, with the
// overlays of effects.
std::string LayoutFaultsOf(const Widget& layer);

// Those of each screen and window that is a child of `root`, each checked by itself.
std::string LayoutFaultsUnder(const Widget& root);

// Where the letters of each text shown in `widget`, or in what it holds, are drawn on the stage.
std::vector<Rect> WordsOnStage(const Widget& widget);

}  // namespace tarnwick
