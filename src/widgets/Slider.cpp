/*
 * Shows a value as the place of a grip along the bar and turns touches on the bar into values.
 * Refreshing and arranging both run the base class first and then place the grip, since they can
 * change the filled part or the bar.
 */
#include "widgets/Slider.h"

#include "widgets/package/Attribute.h"

namespace tarnwick {

bool Slider::SetAttribute(const Attribute& attribute) {
    if (!attribute.Is("whole")) return ProgressBar::SetAttribute(attribute);
    _wholeNumbers = attribute.AsFlag();
    return true;
}

void Slider::Refresh() {
    ProgressBar::Refresh();
    PlaceGrip();
}

Vec2 Slider::Arrange(const Room& room) {
    const Vec2 needed = ProgressBar::Arrange(room);
    PlaceGrip();
    return needed;
}

void Slider::PlaceGrip() {
    const Ref<Widget> knob = FindChild("grip");
    if (!knob || !FindChild("bar")) return;
    const Rect track = GetChild("bar")->RectIn(knob->parent());
    // Shifts the grip by the distance its centre is off: bar from 10, 200 wide, a quarter full,
    // aims at 60; a centre at 45 moves x from 30 to 45.
    knob->SetX(knob->x() + track.x + track.width * fraction() - knob->bounds().centre().x);
}

void Slider::OnTouch(TouchPhase phase, UiEvent& event) {
    if (phase != TouchPhase::BEGIN && phase != TouchPhase::MOVE) return;
    // Marks the touch as a drag, so Stage sends no click when it ends.
    event.draggedBy = this;
    const Ref<Widget> bar = GetChild("bar");
    const double share = Math::InverseLerp(0, bar->width(), bar->StageToLocal(event.position).x);
    const double wanted = _wholeNumbers ? std::round(share * max()) : share * max();
    if (wanted == value()) return;
    SetValue(wanted);
    onChanged.Send();
}

}  // namespace tarnwick
