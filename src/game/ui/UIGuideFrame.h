#pragma once

#include <optional>
#include <utility>

#include "widgets/Container.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The tutorial's pointer: a finger, an arrow and a halo round its own centre, of which the
// transition that plays shows some. It takes no touch. The halo frames the parts of the target in
// sight, off their edges; the finger and the arrow come to the target from a side where they cover
// no words, its own or its neighbours', no other button, no picture that its screen names, nor the
// hero standing on the screen. Where no side is clear for the whole hand, a smaller one may be.
// While a window covers the target, it waits unseen.
class UIGuideFrame : public Container {
public:
    UI_COMPONENT(UIGuideFrame, "Common/GuideFrame");

    void StopAllTransition() { StopTransitions(); }

    // Where the arrow stands: where the package puts it, above the centre, unless words lie there;
    // or with its tip coming down onto the target's top edge, for a target with little room above
    // it, such as a tab under a page.
    enum class ArrowAt { PACKAGE, TOP_EDGE };

    // Shows it on the target, playing one of its transitions for ever.
    void PointAt(const Ref<const Widget>& target, const Ref<Transition>& pointer,
                 ArrowAt arrowAt = ArrowAt::PACKAGE);
    // Pictures of its screen besides words and buttons that the finger and the arrow keep off, as
    // the prizes round a board, of which the one under a finger would seem meant. For the next
    // PointAt on.
    void KeepOff(List<Ref<const Widget>> pictures) { _keepOff = std::move(pictures); }
    // What it points at last, shown or not.
    const Ref<const Widget>& target() const { return _target; }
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
    Child<Widget> imgLight{this, "imgLight"};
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
    // While a window covers its target, it fades out: its finger would seem to point at the
    // window, as at its close button, at what cannot be tapped before the window is gone.
    void WaitWhileCovered();
    // Lays the halo round the target, off its edges, so that it frames the target's words rather
    // than covering them.
    void FrameWithLight(const Ref<const Widget>& target);
    void PlaceArrow(const Ref<const Widget>& target, ArrowAt arrowAt);
    // Of the arrow's holder, how far below its top the tip lies: the holder scales about its
    // centre.
    float ArrowTip() const {
        const float height = grpArrow->size().y;
        const float drawn = height * grpArrow->scale().y;
        return (height - drawn) / 2 + drawn * ARROW_TIP;
    }
    // Stands the arrow where the package puts it, or farther out where the halo reaches past
    // that, so that even at the low point of its bob its tip stays off the halo: on the halo's
    // top, or on its side when the arrow is turned to point across.
    void ReachPastLight(bool across);

    std::optional<Vec2> _arrowHome;
    List<Ref<const Widget>> _keepOff;
    Ref<const Widget> _target;
    bool _finger = false;
    bool _arrow = false;
    // Where it stood when it last stood aside, if it was in sight then.
    std::optional<Rect> _asideAt;
    // How many words, models and buttons it saw then.
    int _asideSaw = 0;
    bool _watching = false;
};

}  // namespace tarnwick
