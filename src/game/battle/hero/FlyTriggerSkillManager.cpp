/*
 * Shows skill icons over units with frames taken from a pool. A frame shown is a child of one
 * shared layer and is listed under its unit, and a repeating timer moves it with the unit's head.
 * When its animation ends, PutAway returns it to the pool. Init fills the pool and starts the
 * timer, and Dispose undoes both.
 */
#include "game/battle/hero/FlyTriggerSkillManager.h"

#include "engine/physics/Collider.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/screens/UIFlyTriggerSkillFrame.h"
#include "game/core/TimeManager.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Real seconds, so that the frames follow their units even in a pause.
constexpr float FOLLOW_INTERVAL = 0.01f;

}  // namespace

FlyTriggerSkillManager::FlyTriggerSkillManager() : _flySkillParent(Widget::Make<Container>()) {
    _flySkillParent->SetTouchable(false);
    _flySkillParent->SetSortingOrder(UiRoot::UNDER_SCREENS_ORDER);
    Stage::inst()->root()->AddChildAt(_flySkillParent, 0);
}

void FlyTriggerSkillManager::Init() {
    // Clearing first means that a second Init neither stacks another timer nor keeps the earlier
    // frames.
    Dispose();
    for (int i = 0; i < FLY_SKILL_POOL_INIT_COUNT; ++i)
        _stkFlySkillPool.Add(UIFlyTriggerSkillFrame::CreateInstance());
    TimeManager::Add(FOLLOW_INTERVAL, {_flySkillParent, [this] { RefreshFlySkillsPosition(); }},
                     true);
}

void FlyTriggerSkillManager::Dispose() {
    _dicShowingFlySkill.clear();
    // The pool is emptied before its frames are disposed, so none can be handed out again. The
    // frames on show are not in it; they go with the layer's children below.
    for (const auto& frame : std::exchange(_stkFlySkillPool, {})) {
        if (frame) frame->Dispose();
    }
    if (!_flySkillParent) return;
    TimeManager::Remove(OwnerRef(_flySkillParent));
    _flySkillParent->DisposeChildren();
}

void FlyTriggerSkillManager::ShowFlyTriggerSkill(Shared<BattleObjectInfoBase> unit, int skillId) {
    const SkillData& skill = Must(SkillModel::inst()->GetSkillData(skillId));
    // A dry pool makes one more frame, which later joins the others, so the pool grows to the most
    // shown at once.
    if (_stkFlySkillPool.empty()) _stkFlySkillPool.Add(UIFlyTriggerSkillFrame::CreateInstance());
    const Ref<UIFlyTriggerSkillFrame> frame = _stkFlySkillPool.back();
    _stkFlySkillPool.pop_back();

    _flySkillParent->AddChild(frame);
    frame->frmSkillGrid->imgSkillIcon->SetIcon(
        Format(SkillDefine::SKILL_ICON_PATH, skill.skillIconPath));
    frame->SetPosition(GetBattleObjectHeadPos(*unit));
    // The bare pointer is taken before the unit is moved away. It stays valid as a key because the
    // entry itself shares ownership of the unit.
    const BattleObjectInfoBase* key = unit.Get();
    Showing& showing = _dicShowingFlySkill[key];
    showing.unit = std::move(unit);
    showing.frames.Add(frame);
    frame->tFly->SetUsesGameTime(true);
    frame->tFly->Play(Action{frame, [this, key, frame] { PutAway(key, frame); }});
}

void FlyTriggerSkillManager::PutAway(const BattleObjectInfoBase* unit,
                                     Ref<UIFlyTriggerSkillFrame> frame) {
    frame->RemoveFromParent();
    _stkFlySkillPool.Add(frame);
    Showing* showing = _dicShowingFlySkill.Find(unit);
    if (!showing) return;
    showing->frames.Remove(frame);
    // Dropping the empty entry also lets go of the unit and spares the timer a needless look-up.
    if (showing->frames.empty()) _dicShowingFlySkill.Remove(unit);
}

Vec2 FlyTriggerSkillManager::GetBattleObjectHeadPos(const BattleObjectInfoBase& unit) {
    const Ref<BattleManager> battle = BattleManager::inst();
    const Ref<SceneObject> body = battle ? battle->GetBattleObject(unit) : nullptr;
    const Ref<CapsuleCollider> capsule = body ? body->Find<CapsuleCollider>() : nullptr;
    if (!capsule) return {0, 0};
    // With a capsule centre 1 up and a height of 2, the point lies 2 above the body's position.
    return Stage::FromWorld(body->position() + capsule->center() +
                            Math::UP * capsule->height() / 2.f);
}

// Each unit's head is found once, and all its frames share the place.
void FlyTriggerSkillManager::RefreshFlySkillsPosition() {
    for (const auto& [key, showing] : _dicShowingFlySkill) {
        const Vec2 head = GetBattleObjectHeadPos(*showing.unit);
        for (const auto& frame : showing.frames) frame->SetPosition(head);
    }
}

}  // namespace tarnwick
