/*
 * Provides the effects that result screens share and the way back to the main screen. Both tweens
 * put the widget at its starting scale or alpha at once and then animate it to 1, so it does not
 * flash up in its final state first.
 */
#include "game/battle/screens/ResultTool.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/home/MainModel.h"
#include "game/ui/EnterMainLoadWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/Graph.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

constexpr float STAMP_SCALE = 2.5f;
constexpr float FADE_TIME = 0.3f;

constexpr const char* FIREWORKS_PATH = "UIModel/ResultWindow/Wyv_lh01";
constexpr float FIREWORKS_SCALE = 200;
constexpr float FIREWORKS_DEPTH = 2000;

}  // namespace

void ResultTool::ShowScaleInTweener(const Ref<Widget>& obj, OwnerRef thisObj, float duration) {
    obj->SetVisible(true);
    obj->SetScale(STAMP_SCALE);
    Tweens::Value(std::move(thisObj), STAMP_SCALE, 1, duration, [obj](float scale) {
        // The tween is tied to thisObj and not to the widget, hence the check of the reference at
        // each step.
        if (obj) obj->SetScale(scale);
    }).SetUnscaled();
}

void ResultTool::ShowAlphaInTweener(const Ref<Widget>& obj) {
    obj->SetVisible(true);
    obj->SetAlpha(0);
    UiTweens::Fade(obj, 1, FADE_TIME);
}

void ResultTool::ShowSuccessEffect(const Ref<Graph>& holder, Vec3 angle) {
    holder->SetVisible(true);
    if (holder->object()) return;
    ShowInHolder(holder, Template::Load(FIREWORKS_PATH), FIREWORKS_SCALE, FIREWORKS_DEPTH)
        ->SetLocalEulerAngles(angle);
}

void ResultTool::ReturnToMain() {
    // Set before the loading window opens, so that the source is already in place for whatever
    // follows.
    MainModel::inst()->openMainSource = OpenMainSource::LEAVE_BATTLE;
    WindowManager::Open<EnterMainLoadWindow>();
}

}  // namespace tarnwick
