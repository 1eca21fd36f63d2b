/*
 * Redraws a beam on every update from the bullet's position and facing. SetLine lays one segment
 * up to the nearest wall and calls itself for the reflected one, until the bounces, the lines or
 * the walls run out, and then hides the segments left over.
 */
#include "game/battle/enemies/EGA_Laser.h"

#include "engine/draw/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {

REGISTER_COMPONENT(EGA_Laser);

namespace {

constexpr float BEAM_LENGTH = 25;
// Keeps a reflected ray from meeting its own wall again.
constexpr float RAY_LEAD = 0.1f;

std::optional<RayHit> NearestWall(Vec3 position, Vec3 direction) {
    std::optional<RayHit> nearest;
    const Vec3 origin = Math::WithY(position + direction * RAY_LEAD, Walls::RAY_HEIGHT);
    // Shorter by the lead, so that the beam still reaches exactly 25 from its start.
    for (const RayHit& hit : Physics::RaycastAll(origin, direction, BEAM_LENGTH - RAY_LEAD)) {
        // The nearest is kept whatever order the hits come in.
        if (hit.tag() != "Obstacle" || (nearest && nearest->distance <= hit.distance)) continue;
        if (Walls::BlocksBullet(hit.object())) nearest = hit;
    }
    return nearest;
}

}  // namespace

void EGA_Laser::OnWake() {
    _bullet = object().Get<EnemyBulletBehaviour>();
    _bullet->isLineBullet = true;
    // A bullet flown before would otherwise show its old segments until the next update.
    _bullet->initCallback.Add(this, &EGA_Laser::OnInitCallback);
}

void EGA_Laser::OnUpdate() { SetLine(object().position(), object().forward(), 0); }

void EGA_Laser::SetLine(Vec3 position, Vec3 direction, int lineIndex) {
    const std::optional<RayHit> hit = NearestWall(position, direction);
    // The ray runs at the walls' height, so the end is brought back to the beam's own.
    const Vec3 end = Math::WithY(hit ? hit->point : position + direction * BEAM_LENGTH, position.y);
    const float length = Math::Distance(position, end);

    LineRenderer& line = *lstLine[lineIndex];
    SceneObject& segment = line.object();
    segment.SetPosition(position);
    segment.SetRotation(Math::LookRotation(direction));
    line.useWorldSpace = true;
    line.positions = {position, end};
    if (lstHitEffect.HasIndex(lineIndex)) lstHitEffect[lineIndex]->SetLocalPosition({0, 0, length});
    const auto box = segment.Get<BoxCollider>();
    // The box reaches from the segment's start to its end: a length of 10 gives a centre at 5 and
    // a depth of 10.
    box->SetCenter({0, 0, length / 2});
    box->SetSize({box->size().x, box->size().y, length});
    segment.SetActive(true);

    const auto* wall = hit ? dynamic_cast<const BoxCollider*>(hit->collider) : nullptr;
    // With 2 bounces, segments 0 and 1 may reflect and segment 2 is the last. A wall whose
    // collider is no box ends the beam.
    if (wall && lineIndex < _bullet->wallBounceCount && lstLine.HasIndex(lineIndex + 1)) {
        SetLine(end, BattleTool::GetWallBounceDirection(direction, hit->point, *wall),
                lineIndex + 1);
    } else {
        HideLinesFrom(lineIndex + 1);
    }
}

void EGA_Laser::HideLinesFrom(int lineIndex) {
    for (; lstLine.HasIndex(lineIndex); ++lineIndex) lstLine[lineIndex]->object().SetActive(false);
}

}  // namespace tarnwick
