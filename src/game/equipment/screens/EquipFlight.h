#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Shared.h"

namespace tarnwick {

class UIEquipGrid;
class Widget;
struct EquipInfo;

// A copy of a piece that flies between a list's cell and a slot. It has to end with its grid, which
// owns the tweens. Where the piece has no cell, the list's end of the flight is the grid's parent's
// top left corner.
class EquipFlight {
public:
    EquipFlight(Ref<UIEquipGrid> grid, float seconds);

    // It grows on its way, and the slot is unseen until it has arrived.
    void IntoSlot(const Shared<EquipInfo>& piece, const Ref<Widget>& cell, const Ref<Widget>& slot);
    // It shrinks to nothing.
    void OutOfSlot(const Shared<EquipInfo>& piece, const Ref<Widget>& slot,
                   const Ref<Widget>& cell);

private:
    void Fly(const Shared<EquipInfo>& piece, const Ref<Widget>& from, const Ref<Widget>& to,
             float fromScale, float toScale);
    void Land();
    Vec2 PositionOver(const Ref<Widget>& widget) const;
    float ScaleOver(const Widget& slot) const;

    Ref<UIEquipGrid> _grid;
    float _seconds;
    Ref<Widget> _unseenSlot;
};

}  // namespace tarnwick
