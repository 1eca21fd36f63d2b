/*
 * Turns touches on the bar's screen into a walk or a tap on a speech bubble. A touch that begins
 * on a shown bubble is spent there; elsewhere it sets the hero moving through BarModel, later
 * moves steer him and the end of the touch stops him. The length of the drag sits in global state,
 * so the static touchMoveDistance needs no frame to ask.
 */
#include "game/bar/screens/UIBarFrame.h"

#include "engine/core/Global.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarNpcBehaviour.h"
#include "game/bar/BarScene.h"
#include "widgets/Stage.h"
#include "widgets/UiEvent.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr const char* BUBBLE_TAG = "BarNpcDialogBubble";
// The lens hangs some 28 units from the floor; past 40 there is only the street.
constexpr float TAP_REACH = 40;
constexpr float LONGEST_ARM = 250;

struct Touch {
    float moveDistance = 0;
};

}  // namespace

float UIBarFrame::touchMoveDistance() { return GlobalState<Touch>().moveDistance; }

void UIBarFrame::OnConstructed() {
    onTouchBegin.Add(this, &UIBarFrame::OnFrameTouchBegin);
    onTouchMove.Add(this, &UIBarFrame::OnFrameTouchMove);
    onTouchEnd.Add(this, &UIBarFrame::OnFrameTouchEnd);
    // Keeps a press on the button from reaching the frame's own handler, which would start a walk.
    btnClose->onTouchBegin.Add(this, [](UiEvent& event) { event.StopPropagation(); });
    btnClose->onClick.Add(this, [] { BarDoorBehaviour::AskToLeave(); });
    BarModel::inst()->AddListener(BarEvent::BAR_GUIDE_STEP_CHANGE, this, [this] { RefreshHint(); });
    // The listener answers later changes, so the step already reached has to be shown once here.
    RefreshHint();
}

void UIBarFrame::RefreshHint() {
    // The step's number is used as the page index, so the enum and the controller's pages must
    // keep the same order.
    ctrlGuide->SetSelectedIndex(static_cast<int>(BarModel::inst()->barGuideStep()));
}

bool UIBarFrame::TapBubble(Vec2 stagePoint) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec2 screen = Stage::ToScreen(stagePoint);
    // The vertical axis is flipped for the camera: on a screen 1000 high, y 200 becomes 800.
    const Ray ray = camera->ScreenPointToRay({screen.x, Screen::HEIGHT - screen.y});
    for (const RayHit& hit : Physics::RaycastAll(ray.origin, ray.direction, TAP_REACH)) {
        if (hit.tag() != BUBBLE_TAG) continue;
        // A hidden bubble is no target: the touch walks instead.
        const auto bubble = hit.object().Find<BarNpcDialogBubbleBehaviour>();
        if (!bubble || !bubble->IsShown()) continue;
        bubble->OnTouchBegin();
        UiSettings::inst()->PlayButtonSound();
        return true;
    }
    return false;
}

void UIBarFrame::OnFrameTouchBegin(UiEvent& event) {
    if (TapBubble(event.position)) return;
    BarModel& bar = *BarModel::inst();
    _touchBeginPosition = event.position;
    bar.isHeroMoving = true;
    bar.heroMoveDirection = Math::FORWARD;
    GlobalState<Touch>().moveDistance = 0;
    frmMoveControlBubble->Press(StageToLocal(event.position));
}

void UIBarFrame::OnFrameTouchMove(UiEvent& event) {
    const Vec2 delta = event.position - _touchBeginPosition;
    const float distance = Math::Length(delta);
    GlobalState<Touch>().moveDistance = distance;
    frmMoveControlBubble->Drag(delta, LONGEST_ARM);
    // A finger still on its starting point gives no direction to normalize, so the last one
    // stands.
    if (distance > 0) {
        // Stage y grows downwards: a drag of (0, -10) becomes (0, 0, 1), straight ahead.
        BarModel::inst()->heroMoveDirection = Math::Normalized(Vec3(delta.x, 0, -delta.y));
    }
}

void UIBarFrame::OnFrameTouchEnd(UiEvent&) {
    BarModel::inst()->isHeroMoving = false;
    frmMoveControlBubble->Release();
}

}  // namespace tarnwick
