#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tarnwick {

class Widget;

// What is wrong in the layout of a screen or window, by the rectangles of what it draws, one line
// each, naming the widgets: a text that lies (partly) off the screen; a close or back button over
// a text of its own window, or a text, picture, model or button drawn over the button; a text or
// button that stands over the texts and pictures of a scrolled list where the list shows them; a
// text under anything drawn after it that is not its own (a text, a picture, a model, an opaque
// shape: a badge, a ribbon, a hand, a mark, a card); a list's item cut at an edge that the list
// cannot scroll past; and a ribbon or badge with words across a button's edge. What a container
// clips away does not count, nor what passes beneath an opaque band across a list's edge, a
// button's own label, the ground of a screen, the light behind a prize, a lesson's highlight or
// the stroke through an old price. A tip hangs over its point and the toast stands in the middle
// as they are placed, over whatever lies there, but for the title of a tip's window. Rectangles
// are taken as drawn, with the overlays of effects.
std::string LayoutFaultsOf(const Widget& layer);

// Those of each screen and window that is a child of `root`, each checked by itself.
std::string LayoutFaultsUnder(const Widget& root);

// Those of every sheet of the stage, each checked by itself, the panels that the world shows
// among them, and where a sheet that floats over those drawn before it (a drop's name, the
// battle's screen, a lesson, a toast, the chest room's hint) lies over their words and pictures.
// What flies off a hit does not count, nor what a screen or the dark behind a window hides on
// purpose, nor the pattern on a page's backdrop, which is its ground.
std::string StageLayoutFaults();

// Where what the scene draws at `drawn` on the stage, such as a mark over a figure, lies under
// the words, pictures and shapes of a sheet that floats over the scene, one line each.
std::string FaultsOver(const Rect& drawn, const std::string& name);

// Where the ring of the lesson's light, as it grows and fades, crosses a word of the button that
// it frames: a word of its own lies wholly inside it, as the button's label, or wholly outside, as
// a name hung under the button.
std::string LessonLightFaults();

// Where the letters of each text shown in `widget`, or in what it holds, are drawn on the stage.
std::vector<Rect> WordsOnStage(const Widget& widget);

// What a sheet draws besides its words: a picture, a shape that hides what lies beneath or a model,
// with its place in the order of drawing and that of the last thing inside it.
struct DrawnPiece {
    const Widget* widget;
    // Where it can be seen: clipped by its containers and, in a list, short of the bands across
    // the list's edges.
    Rect rect;
    int first;
    int last;
    // The scrolled list that holds it, if any.
    const Widget* list;
    // Drawn over what lies beneath on purpose, or beneath everything: a light, a stroke, a
    // lesson's highlight, a page's pattern, or the ground or dark of the whole screen.
    bool seeThrough;
    // A mark that flags something new or waiting from a corner of what it marks.
    bool badge;
    // Drawn at full opacity, it hides what lies beneath; a cloud or a sparkle drawn faint does not.
    bool opaque;
};
std::vector<DrawnPiece> PiecesOf(const Widget& sheet);

// A word that a scrolled list holds: where its letters are drawn, without the air above and below
// its lines, and where the list lets them be seen.
struct ListedWord {
    const Widget* text;
    const Widget* list;
    Rect letters;
    Rect seen;
};
std::vector<ListedWord> ListedWordsOf(const Widget& sheet);

// The screens and windows of the stage and the panels that the world shows, in the order of
// drawing, leaving out the numbers that fly off a hit.
std::vector<const Widget*> SheetsOnStage();

}  // namespace tarnwick
