#pragma once

#include "engine/tween/Tween.h"

namespace tarnwick {

class Widget;

// Tweens of a widget from the value that it has. They run in real time, and the widget owns them.
namespace UiTweens {

Tween Move(const Ref<Widget>& widget, Vec2 to, float seconds);
Tween Scale(const Ref<Widget>& widget, Vec2 to, float seconds);
Tween Resize(const Ref<Widget>& widget, Vec2 to, float seconds);
Tween Rotate(const Ref<Widget>& widget, float degrees, float seconds);
Tween Fade(const Ref<Widget>& widget, float alpha, float seconds);

}  // namespace UiTweens
}  // namespace tarnwick
