#pragma once

#include "engine/core/Math.h"

namespace tarnwick {

// How a box, an ellipse or a polygon is painted. Everything, the ink too, lies inside its outline.
struct ShapeStyle {
    static ShapeStyle Flat(Color color, float radius = 0) {
        return {.top = color, .bottom = color, .radius = radius};
    }

    // The face is a gradient from top to bottom.
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    // Of a box's corners; at most half of its shorter side is used.
    float radius = 0;
    // The darker edge that shows under the face and makes the shape stand up.
    Color lip{0, 0, 0, 0};
    float lipHeight = 0;
    // The opacity of the white streak near the top; 0.35 suits a button.
    float gloss = 0;
    Color ink{0, 0, 0, 0};
    float inkWidth = 0;
};

// The share of a shape or picture that is drawn, for bars and cool-down dials.
struct Fill {
    enum class Method { WHOLE, FROM_LEFT, FROM_RIGHT, FROM_TOP, FROM_BOTTOM, RADIAL };

    Method method = Method::WHOLE;
    float amount = 1;
    // Of a radial fill: where it starts, clockwise from twelve o'clock, and which way it turns.
    float startDegrees = 0;
    bool clockwise = true;
};

}  // namespace tarnwick
