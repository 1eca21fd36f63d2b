#include "support/game/Tips.h"

#include <cmath>

#include "engine/core/Format.h"
#include "support/Rects.h"
#include "widgets/Container.h"

namespace tarnwick {

// Rounding, and the ink of the arrow's point.
constexpr float TIP_TOLERANCE = 2;

std::string HangingFault(const Widget& tip, const Widget& target) {
    const Rect frame = tip.RectOnStage();
    const Rect under = target.RectOnStage();
    const Ref<Widget> arrow = dynamic_cast<const Container&>(tip).GetChild("imgBottom");
    const Rect point = arrow->RectOnStage();
    const Vec2 top{under.centre().x, under.y};
    std::string fault;
    if (std::abs(frame.bottom() - top.y) > TIP_TOLERANCE)
        fault += Format("the tip {0} ends at {1}, not on the top of {2} at {3}; ", Describe(frame),
                        frame.bottom(), Describe(under), top.y);
    if (std::abs(point.centre().x - top.x) > TIP_TOLERANCE ||
        std::abs(point.bottom() - top.y) > TIP_TOLERANCE)
        fault += Format("its arrow {0} points not at ({1}, {2}); ", Describe(point), top.x, top.y);
    return fault;
}

}  // namespace tarnwick
