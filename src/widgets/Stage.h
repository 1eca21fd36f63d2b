#pragma once

#include <map>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "widgets/UiEvent.h"

namespace tarnwick {

class Canvas;
class Container;
class TextInput;
class UiRoot;
struct InputEvent;

// The toolkit's link to the frame loop: it hands input to widgets, runs what moves, and draws the
// panels of the world with the root above them. Its units are the root's: 1080 by 1920, y down.
// Panels that lie on the ground are not drawn over the world but painted for it, before it.
class Stage : public Owner, public Global<Stage> {
public:
    Stage();

    Ref<UiRoot> root() const { return _root; }
    // Under the root, and never touched: what WorldPanel components show.
    Ref<Container> worldLayer() const { return _worldLayer; }
    // Never drawn nor touched, but on the stage so that what it holds moves: the panels that the
    // world shows on its ground, each painted on a picture of its own.
    Ref<Container> groundLayer() const { return _groundLayer; }
    // Above the root, and touched first, even while the root is untouchable: for what must block
    // the whole game.
    Ref<Container> topLayer() const { return _topLayer; }

    // From and to the pixels of the logical screen, y down, in which Input speaks.
    static Vec2 FromScreen(Vec2 point);
    static Vec2 ToScreen(Vec2 point);
    // Where the main camera sees a point of the world; the origin if there is no camera.
    static Vec2 FromWorld(Vec3 point);

    // The widget that a touch there would reach; the root if no other.
    Ref<Widget> HitTest(Vec2 point) const;
    // Of the touch that is being handled, or the last one.
    Ref<Widget> touchTarget() const { return _touchTarget; }
    Vec2 touchPosition() const { return _touchPosition; }
    Ref<TextInput> focus() const { return _focus; }
    void SetFocus(const Ref<TextInput>& input);

    // After so much real time, and at the earliest in the next frame.
    static RoutineHandle CallLater(float seconds, Action action);

    // Takes this frame's input, then sends onUpdate and onLateUpdate.
    void Update();
    void Handle(const InputEvent& input);
    void Draw(Canvas& canvas) const;
    // Before the world is drawn, at so many pixels of the picture to a unit of the stage.
    void PaintGround(Canvas& canvas, float pixelsPerUnit) const;

    // Every frame, whatever the time scale. What follows other widgets uses the second.
    Signal<> onUpdate;
    Signal<> onLateUpdate;
    // Wherever the pointer moves, a finger or the mouse with or without its button, in stage units.
    Signal<Vec2> onPointerMove;
    // After the widgets under it have heard of it.
    Signal<Vec2> onRightClick;
    // Sent by PaintGround.
    Signal<Canvas&, float> onPaintGround;

private:
    using Chain = List<Ref<Widget>>;
    struct Touch {
        UiEvent event;
        // The widgets that saw it begin, from the target up.
        Chain followers;
    };

    static Chain ChainOf(Ref<Widget> target);
    static void Deliver(const Ref<Widget>& widget, TouchPhase phase, UiEvent& event);
    void BeginTouch(int finger, Vec2 position);
    void MoveTouch(int finger, Vec2 position);
    void EndTouch(int finger, Vec2 position, bool mayClick);
    bool IsClick(const UiEvent& event) const;
    void Click(UiEvent event);
    void TurnWheel(Vec2 position, float notches) const;
    void RightClick(Vec2 position);
    void PressKey(const InputEvent& input);

    Ref<UiRoot> _root;
    Ref<Container> _worldLayer;
    Ref<Container> _groundLayer;
    Ref<Container> _topLayer;
    std::map<int, Touch> _touches;
    Ref<Widget> _touchTarget;
    Vec2 _touchPosition{0, 0};
    Ref<TextInput> _focus;
};

}  // namespace tarnwick
