/*
 * Makes tweens that each change one property of a widget, by handing its getter and setter to
 * Change.
 */
#include "widgets/UiTweens.h"

#include "widgets/Widget.h"

namespace tarnwick::UiTweens {
namespace {

template <class T>
Tween Change(const Ref<Widget>& widget, T (Widget::*get)() const, void (Widget::*set)(T), T to,
             float seconds) {
    // The lambdas copy the Ref and the member pointers, as they are called long after Change has
    // returned. The start value is read through the getter and not passed in.
    return Tweens::To(
               widget, [=] { return (*widget.*get)(); }, [=](T value) { (*widget.*set)(value); },
               to, seconds)
        .SetUnscaled();
}

}  // namespace

Tween Move(const Ref<Widget>& widget, Vec2 to, float seconds) {
    return Change<Vec2>(widget, &Widget::position, &Widget::SetPosition, to, seconds);
}

Tween Scale(const Ref<Widget>& widget, Vec2 to, float seconds) {
    // Vec2 as T picks the SetScale that takes a Vec2, not the one that takes a single float.
    return Change<Vec2>(widget, &Widget::scale, &Widget::SetScale, to, seconds);
}

Tween Resize(const Ref<Widget>& widget, Vec2 to, float seconds) {
    return Change<Vec2>(widget, &Widget::size, &Widget::SetSize, to, seconds);
}

Tween Rotate(const Ref<Widget>& widget, float degrees, float seconds) {
    return Change(widget, &Widget::rotation, &Widget::SetRotation, degrees, seconds);
}

Tween Fade(const Ref<Widget>& widget, float alpha, float seconds) {
    return Change(widget, &Widget::alpha, &Widget::SetAlpha, alpha, seconds);
}

}  // namespace tarnwick::UiTweens
