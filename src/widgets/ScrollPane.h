#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "widgets/Placement.h"
#include "widgets/UiEvent.h"

namespace tarnwick {

class Container;

// Where in the view something should come to lie: wherever is the least scrolling away, at the
// start, or in the middle.
enum class ScrollAlign { NEAREST, FIRST, CENTER };

// The scrolling of a container: by finger, with coasting and a bounce at the ends, by wheel and
// from code. A position is how far the content has moved up or to the left.
class ScrollPane : public Owner {
public:
    explicit ScrollPane(Container& container) : _container(container) {}

    Vec2 viewSize() const { return _viewSize; }
    float viewWidth() const { return _viewSize.x; }
    float viewHeight() const { return _viewSize.y; }
    Vec2 contentSize() const { return _contentSize; }
    // The greatest position.
    Vec2 range() const;

    // Within the range, even while the content is pulled past an end.
    Vec2 position() const { return Clamp(_offset); }
    float posX() const { return position().x; }
    float posY() const { return position().y; }
    void SetPosition(Vec2 position, bool animated = false);
    void SetPosX(float x, bool animated = false) { SetPosition({x, posY()}, animated); }
    void SetPosY(float y, bool animated = false) { SetPosition({posX(), y}, animated); }

    // From 0 to 1. An axis that cannot scroll is at its end.
    float percX() const { return Fraction(AXIS_X); }
    float percY() const { return Fraction(AXIS_Y); }
    void SetPercX(float fraction, bool animated = false) {
        SetPosX(fraction * range().x, animated);
    }
    void SetPercY(float fraction, bool animated = false) {
        SetPosY(fraction * range().y, animated);
    }
    void ScrollToTop(bool animated = false) { SetPercY(0, animated); }
    void ScrollToBottom(bool animated = false) { SetPercY(1, animated); }

    // A rectangle among the container's children, or any widget inside it.
    void ScrollToView(const Rect& rect, bool animated = false,
                      ScrollAlign align = ScrollAlign::NEAREST);
    void ScrollToView(const Ref<Widget>& widget, bool animated = false,
                      ScrollAlign align = ScrollAlign::NEAREST);

    bool isDragged() const { return _motion == Motion::DRAGGED; }
    // Ends a drag, a coast or an animated scroll where it is.
    void StopScrolling();
    // False if the pane did not move, so that one around it may take the wheel.
    bool TurnWheel(float notches);

    // For the container.
    Vec2 offset() const { return _offset; }
    void SetExtent(Vec2 viewSize, Vec2 contentSize);
    void OnTouch(TouchPhase phase, UiEvent& event);

    bool inertia = true;
    bool bounce = true;
    // If not, only code scrolls it.
    bool draggable = true;
    // Without ends: the position may take any value.
    bool endless = false;
    // Given where a released drag would come to rest, answers where it should.
    std::function<Vec2(Vec2)> snap;

    Signal<> onScroll;
    // It has come to rest after a drag or an animated scroll.
    Signal<> onScrollEnd;

private:
    friend class Container;

    enum class Motion { NONE, DRAGGED, COASTING, GLIDING };

    Vec2 axisMask() const;
    Vec2 Clamp(Vec2 position) const;
    float Fraction(Axis axis) const;
    void MoveTo(Vec2 offset);
    void SetMotion(Motion motion);
    void GlideTo(Vec2 position);
    void BeginDrag(UiEvent& event);
    void Drag(UiEvent& event);
    void Release();
    void Update();
    void Coast(float seconds);
    void Glide(float seconds);
    void Rest();

    Container& _container;
    Vec2 _viewSize{0, 0};
    Vec2 _contentSize{0, 0};
    Vec2 _offset{0, 0};
    Vec2 _velocity{0, 0};
    Motion _motion = Motion::NONE;
    // Of a drag: the finger, the offset that it would give at the origin, and last frame's offset.
    int _finger = 0;
    Vec2 _grip{0, 0};
    Vec2 _lastOffset{0, 0};
    Vec2 _glideFrom{0, 0};
    Vec2 _glideTo{0, 0};
    float _glideTime = 0;
};

}  // namespace tarnwick
