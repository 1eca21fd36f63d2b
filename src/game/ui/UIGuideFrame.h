#pragma once

#include <optional>

#include "widgets/Container.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The tutorial's pointer: a finger, an arrow and a halo round its own centre, of which the
// transition that plays shows some. It takes no touch. The finger and the arrow come to the
// target from a side where they cover no words, its own or its neighbours'.
class UIGuideFrame : public Container {
public:
    UI_COMPONENT(UIGuideFrame, "Common/GuideFrame");

    void StopAllTransition() { StopTransitions(); }

    // Where the arrow stands: where the package puts it, above the centre, unless words lie there;
    // or with its tip on the target's top edge, for a target with little room above it, such as a
    // tab under a page.
    enum class ArrowAt { PACKAGE, TOP_EDGE };

    // Shows it on the target, playing one of its transitions for ever.
    void PointAt(const Ref<const Widget>& target, const Ref<Transition>& pointer,
                 ArrowAt arrowAt = ArrowAt::PACKAGE);
    void Hide() {
        StopAllTransition();
        SetVisible(false);
    }

    // Of the arrow's picture, the share of its height above its tip.
    static constexpr float ARROW_TIP = 0.93f;

    Child<Widget> grpArrowTurn{this, "grpArrowTurn"};
    Child<Widget> grpArrow{this, "grpArrow"};
    Child<Widget> grpFinger{this, "grpFinger"};
    Child<Widget> imgFinger{this, "imgFinger"};
    Child<Transition> tFinger{this, "tFinger"};
    Child<Transition> tLight{this, "tLight"};
    Child<Transition> tArrow{this, "tArrow"};
    Child<Transition> tFingerAndLight{this, "tFingerAndLight"};
    Child<Transition> tArrowAndLight{this, "tArrowAndLight"};

private:
    // Turns the finger, or the arrow, to the side where it covers the least of the words on the
    // screen; the fingertip may slide from the target's centre towards its edge.
    void StandAside(const Ref<const Widget>& target, bool finger, bool arrow);
    // A pointer placed while its screen was out of sight, or that has moved with its screen
    // since, saw other words than the player does: it stands aside again.
    void KeepAside();
    void PlaceArrow(const Ref<const Widget>& target, ArrowAt arrowAt) {
        if (!_arrowHome) _arrowHome = grpArrow->position();
        if (arrowAt == ArrowAt::PACKAGE) return grpArrow->SetPosition(*_arrowHome);
        // The holder scales about its centre; the arrow bobs from here towards the target.
        const float height = grpArrow->size().y;
        const float drawn = height * grpArrow->scale().y;
        const float tip = (height - drawn) / 2 + drawn * ARROW_TIP;
        grpArrow->SetY(target->RectIn(this).y - tip);
    }

    std::optional<Vec2> _arrowHome;
    Ref<const Widget> _target;
    bool _finger = false;
    bool _arrow = false;
    // Where it stood when it last stood aside, if it was in sight then.
    std::optional<Rect> _asideAt;
    bool _watching = false;
};

}  // namespace tarnwick
