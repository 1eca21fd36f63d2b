/*
 * Animates the warning markers of enemy attacks by moving, scaling and fading each marker's child
 * objects. Init starts an endless tween tied to the behaviour, and RemoveSelf kills it. The
 * chevrons and the bouncing line keep the common blink and also lay out their children every frame
 * from their public fields, while the cross replaces the blink with a tween of its own.
 */
#include "game/battle/enemies/AttackAlarmEffects.h"

#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

// To fade in, and as long again to fade out.
constexpr float BLINK_TIME = 0.5f;

constexpr float CHILD_ALARM_GAP = 0.8f;
constexpr float CHILD_ALARM_SPEED = 2;

// The length at which a stretch is drawn.
constexpr float ALARM_SOURCE_LENGTH = 6.17f;
constexpr float LONGEST_STRETCH = 25;
// Keeps a reflected ray from meeting its own wall again.
constexpr float RAY_LEAD = 0.1f;

constexpr float ONCE_TWEEN_TIME = 0.4f;
constexpr float ONCE_TWEEN_DISTANCE = 0.8f;
constexpr int CHILDREN_PER_ARM = 4;

void MoveAlongOwnUp(SceneObject& child, float distance) {
    child.SetLocalPosition(child.localPosition() + child.localRotation() * Math::UP * distance);
}

}  // namespace

REGISTER_COMPONENT(AttackAlarmUniversalEffect);
REGISTER_COMPONENT(AttackAlarm5Effect);
REGISTER_COMPONENT(AttackAlarm6Effect);
REGISTER_COMPONENT(AttackAlarm7Effect);

void AttackAlarmUniversalEffect::Init() {
    // The sprites are gathered once, so a child added later would not blink. Each step replaces
    // the whole colour, not just its alpha.
    const auto show = [sprites = object().FindAllInChildren<SpriteRenderer>()](float alpha) {
        for (const auto& sprite : sprites) sprite->material.color = Color().WithAlpha(alpha);
    };
    show(0);
    Tweens::Value(this, 0.f, 1.f, BLINK_TIME, show)
        .SetEase(Ease::LINEAR)
        .SetLoops(Tween::FOREVER, LoopType::YOYO);
}

void AttackAlarmUniversalEffect::RemoveSelf() { Tweens::Kill(this); }

void AttackAlarm5Effect::Init() {
    // With both lengths at 0 no position passes the test in OnUpdate, so the chevrons stay hidden
    // until the lengths are set.
    alarmLength = initAlarmLength = 0;
    for (int index = 0; index < object().childCount(); ++index) {
        object().ChildAt(index)->SetLocalPosition(Math::FORWARD * (CHILD_ALARM_GAP * index));
    }
    AttackAlarmUniversalEffect::Init();
}

void AttackAlarm5Effect::OnUpdate() {
    const int count = object().childCount();
    // Sibling order follows z, lowest first. Once the first chevron is past one gap, the last is
    // put a gap behind it and becomes the first: with the first at 0.9, it lands at 0.1. This
    // needs chevrons that gain z, so their own up must point backwards.
    if (const Vec3 first = object().ChildAt(0)->localPosition(); first.z > CHILD_ALARM_GAP) {
        const Ref<SceneObject> last = object().ChildAt(count - 1);
        last->SetLocalPosition(first - Math::FORWARD * CHILD_ALARM_GAP);
        last->SetSiblingIndex(0);
    }
    for (int index = 0; index < count; ++index) {
        SceneObject& chevron = *object().ChildAt(index);
        MoveAlongOwnUp(chevron, -CHILD_ALARM_SPEED * Time::Delta());
        const float along = chevron.localPosition().z;
        // With initAlarmLength 10 and alarmLength 4, chevrons between 6 and 10 show; as
        // alarmLength falls, the near end moves up to the far one.
        chevron.SetActive(along > initAlarmLength - alarmLength && along < initAlarmLength);
    }
}

void AttackAlarm6Effect::OnWake() {
    const SceneObject& first = *object().ChildAt(0);
    // LayStretches overwrites the first child's pose, so the designed one is saved here for
    // RemoveSelf to put back.
    _straight = {first.localPosition(), first.localRotation(), first.localScale()};
}

void AttackAlarm6Effect::RemoveSelf() {
    wallBounceCount = 0;
    SceneObject& first = *object().ChildAt(0);
    first.SetLocalPosition(_straight.position);
    first.SetLocalRotation(_straight.rotation);
    first.SetLocalScale(_straight.scale);
    AttackAlarmUniversalEffect::RemoveSelf();
}

void AttackAlarm6Effect::OnLateUpdate() {
    // When bounces are wanted but the first ray meets no wall, this is 0 and the whole line is
    // hidden.
    const int shown = wallBounceCount == 0 ? 1 : LayStretches();
    for (int index = 0; index < object().childCount(); ++index) {
        object().ChildAt(index)->SetActive(index < shown);
    }
}

int AttackAlarm6Effect::LayStretches() {
    // One bounce takes two stretches, one before the wall and one after; the number of children is
    // the limit.
    const int wanted = std::min(wallBounceCount + 1, object().childCount());
    Vec3 direction = object().forward();
    Vec3 start = Math::WithY(object().position(), Walls::RAY_HEIGHT);
    for (int index = 0; index < wanted; ++index) {
        const Vec3 origin = start + direction * RAY_LEAD;
        const List<RayHit> hits = Physics::RaycastAll(origin, direction, LONGEST_STRETCH);
        const RayHit* wall =
            hits.Find([](const RayHit& hit) { return Walls::BlocksBullet(hit.object()); });
        if (!wall) return index;

        SceneObject& stretch = *object().ChildAt(index);
        // The sprite's length runs along its own y: a wall 12.34 away gives a scale of 2.
        stretch.SetLocalScale({1, wall->distance / ALARM_SOURCE_LENGTH, 1});
        stretch.SetPosition(origin + direction * wall->distance / 2.f);
        // Faces the sprite straight down with its own up against the flight, so that its length
        // lies along the shot.
        stretch.SetRotation(Math::LookRotation(-Math::UP, -direction));

        // Only a box has faces to bounce off; the preview ends at any other shape.
        const auto* box = dynamic_cast<const BoxCollider*>(wall->collider);
        if (!box) return index + 1;
        start = wall->point;
        // Kept at unit length, because the next lead and midpoint multiply it by distances.
        direction = Math::Normalized(BattleTool::GetWallBounceDirection(direction, start, *box));
    }
    return wanted;
}

void AttackAlarm7Effect::OnWake() {
    // The centre, child 0, is left out, so start position i belongs to child i + 1. Spread relies
    // on that shift, and on this having run before Init.
    for (int index = 1; index < object().childCount(); ++index) {
        SceneObject& child = *object().ChildAt(index);
        MoveAlongOwnUp(child, ONCE_TWEEN_DISTANCE);
        _arrStartPos.Add(child.localPosition());
    }
}

void AttackAlarm7Effect::Init() {
    Spread(0);
    // Without a yoyo each pass jumps back to the start, so the arms move outwards and not in
    // again.
    Tweens::Value(this, 0.f, ONCE_TWEEN_DISTANCE, ONCE_TWEEN_TIME,
                  [this](float distance) { Spread(distance); })
        .SetEase(Ease::LINEAR)
        .SetLoops(Tween::FOREVER);
}

void AttackAlarm7Effect::Spread(float distance) {
    const Vec3 arms[] = {Math::FORWARD, -Math::FORWARD, -Math::RIGHT, Math::RIGHT};
    for (int index = 0; index < _arrStartPos.Count(); ++index) {
        // Four children in a row share an arm: index 5 gives 5 / 4 = 1, the backward one. Children
        // past the sixteenth join the last arm.
        const Vec3 arm = arms[std::min<size_t>(index / CHILDREN_PER_ARM, std::size(arms) - 1)];
        object().ChildAt(index + 1)->SetLocalPosition(_arrStartPos[index] + arm * distance);
    }
}

}  // namespace tarnwick
