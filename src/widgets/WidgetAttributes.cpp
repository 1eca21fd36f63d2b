/*
 * Applies one name and value to a widget. SetAttribute offers it first to SetPlacementAttribute,
 * then to the backdrop, then to its own chain of names, and returns false when none of them takes
 * it. A placement value goes through a setter or straight into its field, and then the parent is
 * laid out again; the rest change how the widget looks or behaves.
 */
#include "engine/core/Text.h"
#include "widgets/Backdrop.h"
#include "widgets/Transition.h"
#include "widgets/Widget.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

// An axis that the alignment leaves open gets 0.5, its middle: with only the x edge given, at 0,
// the anchor is (0, 0.5).
Vec2 ReadAnchor(const Attribute& attribute) {
    const auto edges = attribute.With(Text::Replace(attribute.value, "-", " ")).AsAlignment();
    return {edges[AXIS_X].value_or(0.5f), edges[AXIS_Y].value_or(0.5f)};
}

// Both radial names give the same method; SetAttribute takes the direction from the raw value.
Fill::Method ReadWipe(const Attribute& attribute) {
    using enum Fill::Method;
    return attribute.AsOneOf<Fill::Method>({{"left", FROM_LEFT},
                                            {"right", FROM_RIGHT},
                                            {"top", FROM_TOP},
                                            {"bottom", FROM_BOTTOM},
                                            {"radial", RADIAL},
                                            {"radial-ccw", RADIAL}});
}

}  // namespace

bool Widget::SetAttribute(const Attribute& attribute) {
    if (SetPlacementAttribute(attribute)) return true;
    if (Backdrop::IsAttribute(attribute)) {
        backdrop().SetAttribute(attribute);
    } else if (attribute.Is("visible")) {
        SetVisible(attribute.AsFlag());
    } else if (attribute.Is("alpha")) {
        _alpha = attribute.AsNumber();
    } else if (attribute.Is("scale")) {
        _scale = attribute.AsPair();
    } else if (attribute.Is("rotation")) {
        _rotation = attribute.AsNumber();
    } else if (attribute.Is("tint")) {
        _tint = attribute.AsColor();
    } else if (attribute.Is("grey")) {
        _greyed = attribute.AsFlag();
    } else if (attribute.Is("additive")) {
        _additive = attribute.AsFlag();
    } else if (attribute.Is("enabled")) {
        SetEnabled(attribute.AsFlag());
    } else if (attribute.Is("touchable")) {
        _touchable = attribute.AsFlag();
    } else if (attribute.Is("opaque")) {
        _opaque = attribute.AsFlag();
    } else if (attribute.Is("data")) {
        data = attribute.AsInt();
    } else if (attribute.Is("wipe")) {
        _fill.method = ReadWipe(attribute);
        // Set for each wipe, so that going from "radial-ccw" to "left" turns clockwise back on.
        _fill.clockwise = attribute.value != "radial-ccw";
    } else if (attribute.Is("amount")) {
        SetFillAmount(attribute.AsNumber());
    } else if (attribute.Is("fade")) {
        overlay.fade = attribute.AsNumber();
    } else if (attribute.Is("effect")) {
        // The old effect stops before the value is looked at, so an empty value or "none" just
        // ends it.
        StopEffect();
        if (attribute.value.empty() || attribute.value == "none") return true;
        StartEffect(attribute.value).SetAutoPlay(Transition::AutoPlay::LOOP);
    } else {
        return false;
    }
    return true;
}

bool Widget::SetPlacementAttribute(const Attribute& attribute) {
    if (attribute.Is("x") || attribute.Is("y")) {
        // Starts from the present offset so the other axis keeps its value: y = 5 on (2, 3) gives
        // (2, 5).
        Vec2 offset = _offset;
        offset[attribute.Is("x") ? AXIS_X : AXIS_Y] = attribute.AsNumber();
        SetOffset(offset);
    } else if (attribute.Is("xy")) {
        SetOffset(attribute.AsPair());
    } else if (attribute.Is("w") || attribute.Is("h")) {
        SetLength(attribute.Is("w") ? AXIS_X : AXIS_Y, attribute.AsLength());
    } else if (attribute.Is("size")) {
        const List<std::string> lengths = Text::Words(attribute.value);
        if (lengths.empty() || lengths.Count() > 2) attribute.Reject("takes one or two lengths");
        // A single word is both front and back: "100" sets both axes, "100 40" sets width 100 and
        // height 40.
        SetLength(AXIS_X, attribute.With(lengths.front()).AsLength());
        SetLength(AXIS_Y, attribute.With(lengths.back()).AsLength());
    } else if (attribute.Is("minW") || attribute.Is("minH")) {
        // Measure reads the limits, but writing the field tells nobody, so the widget's own layout
        // is invalidated here.
        _placement.minSize[attribute.Is("minW") ? AXIS_X : AXIS_Y] = attribute.AsNumber();
        InvalidateLayout();
    } else if (attribute.Is("maxW") || attribute.Is("maxH")) {
        _placement.maxSize[attribute.Is("maxW") ? AXIS_X : AXIS_Y] = attribute.AsNumber();
        InvalidateLayout();
    } else if (attribute.Is("grow")) {
        _placement.grow = attribute.AsNumber();
    } else if (attribute.Is("at") && attribute.value == "fill") {
        // Caught ahead of the general "at" below, which would read the word as an alignment. The
        // offset is kept, unlike in MakeFullScreen.
        _placement.anchor = Vec2(0.5f);
        for (const Axis axis : BOTH_AXES) SetLength(axis, Length{.share = 1});
    } else if (attribute.Is("at")) {
        _placement.anchor = ReadAnchor(attribute);
    } else if (attribute.Is("pivot")) {
        _pivot = attribute.AsPair();
    } else if (attribute.Is("pivotAsAnchor")) {
        _pivotAsAnchor = attribute.AsFlag();
    } else if (attribute.Is("hideEmpty")) {
        _hideEmpty = attribute.AsFlag();
    } else {
        return false;
    }
    // Grow, anchor and pivot are plain field writes, so without this the parent would keep its old
    // arrangement.
    InvalidateParentLayout();
    return true;
}

}  // namespace tarnwick
