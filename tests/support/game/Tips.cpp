/*
 * Checks how a tip sits on the stage: that it hangs on its target with its arrow on the target's
 * top, that taps on it do not press a button elsewhere, and that it hides no figure of the window.
 * The three checks share no state and can be called in any order, on a stage where the tip is
 * already laid out. Each returns its faults as clauses that end in "; ", or an empty string if it
 * finds none.
 */
#include "support/game/Tips.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "support/Rects.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/text/Markup.h"

namespace tarnwick {

// Rounding, and the ink of the arrow's point.
constexpr float TIP_TOLERANCE = 2;
// How far apart the tip is tapped, on its frame.
constexpr float TAP_SPACING = 12;

// The tip must be a Container with a child named "imgBottom", since the cast to a reference throws
// otherwise and the arrow is used without a test. With a target whose top is at 500, a tip that
// ends at 498 to 502 passes and one that ends at 503 does not.
std::string HangingFault(const Widget& tip, const Widget& target) {
    const Rect frame = tip.RectOnStage();
    const Rect under = target.RectOnStage();
    const Ref<Widget> arrow = dynamic_cast<const Container&>(tip).GetChild("imgBottom");
    const Rect point = arrow->RectOnStage();
    const Vec2 top{under.centre().x, under.y};
    std::string fault;
    if (std::abs(frame.bottom() - top.y) > TIP_TOLERANCE)
        fault += Format("the tip {0} ends at {1}, not on the top of {2} at {3}; ", Describe(frame),
                        frame.bottom(), Describe(under), top.y);
    if (std::abs(point.centre().x - top.x) > TIP_TOLERANCE ||
        std::abs(point.bottom() - top.y) > TIP_TOLERANCE)
        fault += Format("its arrow {0} points not at ({1}, {2}); ", Describe(point), top.x, top.y);
    return fault;
}

std::string PressedThroughTipFault(const Widget& tip, const Widget& target) {
    const Rect frame = tip.RectOnStage();
    std::vector<std::string> pressed;
    // The grid starts half a step inside the frame: one 30 wide is tapped 6 and 18 from its left
    // side, and one 6 or less in width or height is not tapped.
    for (float y = frame.y + TAP_SPACING / 2; y < frame.bottom(); y += TAP_SPACING) {
        for (float x = frame.x + TAP_SPACING / 2; x < frame.right(); x += TAP_SPACING) {
            Ref<Widget> taker = Stage::inst()->HitTest({x, y});
            if (!taker || taker->IsInside(Ref<const Widget>(&tip)) ||
                taker->IsInside(Ref<const Widget>(&target)))
                continue;
            while (taker && !dynamic_cast<const Button*>(&*taker)) taker = taker->parent();
            // The climb ends at the nearest button, so a disabled one counts as no press even
            // inside an enabled one.
            if (!taker || !taker->enabled()) continue;
            const std::string name = Format("{0} ({1})", taker->name, taker->Describe());
            // A wide button takes many of the taps but is reported once.
            if (std::ranges::find(pressed, name) == pressed.end()) pressed.push_back(name);
        }
    }
    std::string fault;
    for (const std::string& name : pressed)
        fault += Format("a tap on the tip {0} presses {1}, which lies under it; ", Describe(frame),
                        name);
    return fault;
}

namespace {

void GatherFigures(const Widget& widget, const Widget& tip, const Widget& target,
                   std::vector<const Widget*>& figures) {
    // Returning here leaves out the whole subtree, so figures inside the tip or its target are
    // never gathered.
    if (!widget.IsShownOnStage() || widget.alpha() <= 0 || &widget == &tip || &widget == &target)
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) {
        // A text that the window writes, by its name, with a figure in its words, not in their
        // markup: a hint written as it stands, such as "choose 1", is not weighed.
        std::string words;
        for (const TextRun& run : ParseMarkup(field->text(), Markup::BRACKETS_AND_HTML))
            words += run.text;
        const bool figure = std::ranges::any_of(
            words, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (figure && field->name.starts_with("txt")) figures.push_back(field);
    } else if (widget.fillAmount() < 1) {
        // A gauge that the window fills, such as the time or the health left, is read as a
        // figure is.
        figures.push_back(&widget);
    }
    // A gauge's children are visited too, so a gauge and a number written on it can both be
    // gathered.
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children())
            GatherFigures(*child, tip, target, figures);
    }
}

}  // namespace

std::string CoveredFiguresFault(const Widget& tip, const Widget& target, const Widget& window) {
    const Rect frame = tip.RectOnStage();
    std::vector<const Widget*> figures;
    GatherFigures(window, tip, target, figures);
    std::string fault;
    for (const Widget* figure : figures) {
        const auto* field = dynamic_cast<const TextField*>(figure);
        // A text is measured by its letters, so a tip over the empty part of a wide box hides
        // nothing.
        const Rect shown =
            field ? field->LocalRectToDrawn(field->lettersRect()) : figure->RectOnStage();
        if (!Overlap(shown, frame)) continue;
        const std::string what = field ? Format("\"{0}\" of ", field->text()) : "the gauge ";
        fault += Format("the tip {0} hides {1}{2} at {3}; ", Describe(frame), what,
                        figure->Describe(), Describe(shown));
    }
    return fault;
}

}  // namespace tarnwick
