#pragma once

#include "engine/core/Math.h"

namespace tarnwick {

class SceneObject;
class Template;

// These clear and fill the bound target, which has depth and the shape of the screen.

// The world as the main camera sees it; black without one.
void DrawWorld();

// An object as it stands now, for whoever makes it: above, from the battle's angle, coming and
// going; between, at its true size in a battle; below, from the front and half turned.
void DrawSheet(const SceneObject& object);
// The sheet of a passing copy, whose effects have played for a moment.
void DrawTemplateSheet(const Template& source);

}  // namespace tarnwick
