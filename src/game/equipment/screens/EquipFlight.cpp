/*
 * Moves one reused grid between a list's cell and a slot, with a scale tween and a move tween that
 * run side by side for the same time. Both directions go through Fly, which first ends a flight
 * still under way. Land hides the grid and shows the waiting slot, whether the flight ended by
 * itself or was cut short.
 */
#include "game/equipment/screens/EquipFlight.h"

#include "engine/tween/Tween.h"
#include "game/ui/UIEquipGrid.h"
#include "widgets/UiTweens.h"

namespace tarnwick {

EquipFlight::EquipFlight(Ref<UIEquipGrid> grid, float seconds)
    : _grid(std::move(grid)), _seconds(seconds) {}

void EquipFlight::IntoSlot(const Shared<EquipInfo>& piece, const Ref<Widget>& cell,
                           const Ref<Widget>& slot) {
    Fly(piece, cell, slot, 0, ScaleOver(*slot));
    // Noted only after Fly, whose call to Land would otherwise clear it and show this slot.
    _unseenSlot = slot;
    slot->SetAlpha(0);
}

void EquipFlight::OutOfSlot(const Shared<EquipInfo>& piece, const Ref<Widget>& slot,
                            const Ref<Widget>& cell) {
    Fly(piece, slot, cell, ScaleOver(*slot), 0);
}

void EquipFlight::Fly(const Shared<EquipInfo>& piece, const Ref<Widget>& from,
                      const Ref<Widget>& to, float fromScale, float toScale) {
    // A flight that is cut short must not leave its slot unseen.
    Tweens::Kill(_grid);
    Land();

    _grid->UpdateEquipInfo(piece);
    _grid->SetPosition(PositionOver(from));
    _grid->SetScale(fromScale);
    UiTweens::Scale(_grid, Vec2(toScale), _seconds);
    UiTweens::Move(_grid, PositionOver(to), _seconds).OnComplete([this] { Land(); });
}

void EquipFlight::Land() {
    _grid->SetVisible(false);
    if (const auto slot = std::exchange(_unseenSlot, nullptr)) slot->SetAlpha(1);
}

Vec2 EquipFlight::PositionOver(const Ref<Widget>& widget) const {
    return widget ? widget->CenterIn(_grid->parent()) - _grid->size() / 2.0f : Vec2(0);
}

// A slot 90 wide under a grid 120 wide gives 0.75.
float EquipFlight::ScaleOver(const Widget& slot) const {
    return slot.actualWidth() / _grid->width();
}

}  // namespace tarnwick
