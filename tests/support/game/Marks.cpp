/*
 * Finds the active callout sprite of a figure and projects it from world space to a rectangle on
 * the stage, or gives nothing when there is none to show.
 */
#include "support/game/Marks.h"

#include "engine/draw/SpriteRenderer.h"
#include "widgets/Stage.h"

namespace tarnwick {

std::optional<DrawnMark> MarkOf(const SceneObject& figure) {
    const Ref<SceneObject> callout = figure.FindChild("Figure/Callout");
    if (!callout || !callout->IsActiveInHierarchy()) return std::nullopt;
    const Ref<SpriteRenderer> picture = callout->FindInChildren<SpriteRenderer>();
    if (!picture) return std::nullopt;
    const SceneObject& holder = picture->object();
    const Vec3 centre = holder.WorldMatrix() * Vec4(picture->center, 1);
    const Vec2 size = picture->size * Vec2(holder.worldScale());
    const Vec2 at = Stage::FromWorld(centre);
    // It faces the camera, and is drawn at the scale of a length across the screen.
    const float perUnit = Math::Length(Stage::FromWorld(centre + Vec3(1, 0, 0)) - at);
    const Vec2 half = size * perUnit / 2.f;
    // The ground is at height 0: a picture 1 high centred at 0.4 reaches down to -0.1 and is sunk,
    // while one centred at 0.5 just touches it.
    return DrawnMark{{at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y}, centre.y < size.y / 2};
}

}  // namespace tarnwick
