#pragma once

#include "engine/draw/UiHolder.h"
#include "widgets/Widget.h"

namespace tarnwick {

// Between a widget's own coordinates, the stage's, and the world of the models shown in the UI.
namespace FGUIExtend {

inline Vec2 LocalToStage(const Ref<const Widget>& widget, Vec2 offset = {0, 0}) {
    return widget->LocalToStage(offset);
}
inline Vec2 CenterPosInStage(const Ref<const Widget>& widget) {
    return widget->LocalToStage(widget->size() / 2.0f);
}
inline Vec3 LocalToWorldSpace(Vec2 stagePosition) { return UiHolder::StageToWorld(stagePosition); }
inline Vec2 StageToLocal(Vec2 stagePosition, const Ref<const Widget>& widget) {
    return widget->StageToLocal(stagePosition);
}

}  // namespace FGUIExtend
}  // namespace tarnwick
