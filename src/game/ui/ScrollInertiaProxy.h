#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class Container;
class ScrollPane;

// Replaces a scrolling component's own coasting with one that the game's tunables shape.
class ScrollInertiaProxy : public Owner {
public:
    // The proxy lasts as long as the component. One that does not scroll is left alone.
    static void Attach(const Ref<Container>& component);

    explicit ScrollInertiaProxy(Container& component);

private:
    void OnTouchBegin();
    void OnTouchEnd();
    void OnUpdate();
    void Coast(float deltaTime);
    Vec2 position() const;

    Ref<ScrollPane> _pane;
    Vec2 _prePosition{0, 0};
    // Stage units a second.
    Vec2 _velocity{0, 0};
    bool _inertiaScroll = false;
    float _velocityRatio;
    // The share of the velocity that is left after a second.
    float _decelerationRate;
};

}  // namespace tarnwick
