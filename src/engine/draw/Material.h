#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// How one renderer is coloured. Each has its own, so a tint never spreads to another object.
struct Material {
    // "_Color": multiplies the renderer's own colours. Its alpha is the opacity.
    Color color;
    // "_Light": multiplies the colour again. Where their product passes about 1.2, a model flashes.
    float light = 1;
    // Of a model; 0 is grey.
    float saturation = 1;

    // The rest is for sprites, lines, trails and particles.
    std::string picture = "Sprite/Square";
    // It glows: its light is added to what lies behind.
    bool additive = false;
    // Higher is drawn later. Below 0 is for what lies on the ground; shadows are at -10.
    int order = 0;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    JSON_FIELDS(color, light, saturation, picture, additive, order, textureScale, textureOffset)
};

}  // namespace tarnwick
