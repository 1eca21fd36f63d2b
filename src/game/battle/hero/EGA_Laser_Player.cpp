/*
 * Lays a beam as a chain of straight stretches, all worked out at once when the bullet is
 * initialised. For each stretch SetLine finds the nearest thing that stops it, shows a line and
 * its collider up to there, asks TurnAt for the way onward, and calls itself for the next line.
 * The chain ends at a zero direction or when lstLine has no further line. The enemy last jumped
 * from is remembered between stretches.
 */
#include "game/battle/hero/EGA_Laser_Player.h"

#include "engine/draw/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/hero/LighteningBehaviour.h"
#include "game/battle/hero/NormalBullet.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

constexpr float REACH = 25;
// The ray starts this far back, as it would miss an enemy that the muzzle is already inside.
constexpr float RAY_BACK_OFF = 2;

}  // namespace

REGISTER_COMPONENT(EGA_Laser_Player);
REGISTER_COMPONENT(PetBulletLaser);

// The defaults stand for a beam that meets nothing and runs its full reach.
struct EGA_Laser_Player::Stop {
    SceneObject* thing = nullptr;
    Vec3 point{0};
    float distance = REACH;
};

void EGA_Laser_Player::OnWake() {
    _bullet = object().Get<NormalBullet>();
    _bullet->isLineBullet = true;
    _bullet->initCallback = {this, &EGA_Laser_Player::OnInit};
}

void EGA_Laser_Player::OnInit() {
    _lastCatapulzEnemy = nullptr;
    SetLine(object().position(), object().forward(), 0);
}

void EGA_Laser_Player::SetLine(Vec3 start, Vec3 way, int index) {
    const Stop stop = FindStop(start, way);
    const Vec3 direction = AimAt(stop, start, way);
    ShowStretch(index, start, direction, stop.distance);
    // TurnAt counts the bounce or jump, so it is asked only while a line is left to show the next
    // stretch. Three lines allow two turns at most.
    const Vec3 onward = lstLine.HasIndex(index + 1) ? TurnAt(stop, direction) : Vec3(0);
    // The stop point may lie at the ray's height, so the next stretch is put back at the height of
    // the muzzle.
    if (onward != Vec3(0)) return SetLine(Math::WithY(stop.point, start.y), onward, index + 1);
    while (lstLine.HasIndex(++index)) lstLine[index]->object().SetActive(false);
}

EGA_Laser_Player::Stop EGA_Laser_Player::FindStop(Vec3 start, Vec3 direction) const {
    const Vec3 origin = Math::WithY(start - direction * RAY_BACK_OFF, Walls::RAY_HEIGHT);
    Stop nearest;
    for (const RayHit& hit : Physics::RaycastAll(origin, direction, REACH)) {
        SceneObject& thing = hit.collider->body();
        // A stretch begins inside the enemy it has just jumped from, and would otherwise stop
        // there at once.
        if (_lastCatapulzEnemy == &thing || !IsStoppedBy(thing)) continue;
        const bool isEnemy = thing.tag == "Enemy";
        const Vec3 point = isEnemy ? Math::WithY(thing.position(), Walls::RAY_HEIGHT) : hit.point;
        // As the ray starts further back, it can meet a wall behind the muzzle, which must not
        // count. An enemy there does count, as the muzzle may be inside it.
        if (!isEnemy && glm::dot(point - start, direction) < 0) continue;
        // On the ground, or the beam would reach into the wall by the height of the muzzle.
        const float distance = Math::GroundDistance(point, start);
        if (distance < nearest.distance) nearest = {&thing, point, distance};
    }
    return nearest;
}

bool EGA_Laser_Player::IsStoppedBy(const SceneObject& thing) const {
    const NormalBullet& bullet = *_bullet;
    // Even a piercing beam stops at an enemy while it can still jump onward from there.
    if (thing.tag == "Enemy") return bullet.CanCatapult() || !bullet.powers().pierces;
    if (Walls::BlocksBullet(thing)) return !bullet.powers().beamPassesWalls;
    return Walls::DestroysHeroBullet(thing);
}

void EGA_Laser_Player::ShowStretch(int index, Vec3 start, Vec3 direction, float length) {
    LineRenderer& line = *lstLine[index];
    line.object().SetActive(true);
    line.object().SetPosition(start);
    line.object().SetRotation(Math::LookRotation(direction));
    DrawStretch(line, length);
    if (lstHitEffect.HasIndex(index)) lstHitEffect[index]->SetActive(false);

    BoxCollider& box = *line.object().Get<BoxCollider>();
    // The box begins where the stretch does: a length of 10 puts its centre at 5.
    box.SetCenter({0, 0, length / 2});
    box.SetSize({box.size().x, box.size().y, length});
}

void EGA_Laser_Player::DrawStretch(LineRenderer& line, float length) const {
    line.SetPosition(1, {0, 0, length});
}

// A zero vector tells SetLine that the beam ends here.
Vec3 EGA_Laser_Player::TurnAt(const Stop& stop, Vec3 direction) {
    if (!stop.thing) return Vec3(0);
    NormalBullet& bullet = *_bullet;
    if (Walls::BlocksBullet(*stop.thing)) {
        // Only a box has faces to bounce off; any other shape ends the beam.
        const Ref<BoxCollider> box = stop.thing->Find<BoxCollider>();
        if (!box || !bullet.CanBounce()) return Vec3(0);
        ++bullet.bulletBrief.wallBounceCount;
        return Math::Normalized(BattleTool::GetWallBounceDirection(direction, stop.point, *box));
    }
    const auto next = stop.thing->tag == "Enemy" ? bullet.FindCatapultTarget(*stop.thing) : nullptr;
    if (!next) return Vec3(0);
    ++bullet.bulletBrief.catapulzCount;
    _lastCatapulzEnemy = stop.thing;
    bullet.OnBeamJumpsFrom(*stop.thing);
    // Flattened to the ground, so that the next stretch runs level whatever the heights of the two
    // enemies.
    return Math::Normalized(Math::OnGround(next->position() - stop.point));
}

// Does without the base version, which would discard the callback already set. That one is copied
// first, and runs before the beam is laid.
void PetBulletLaser::OnWake() {
    _bullet = object().Get<NormalBullet>();
    _bullet->isLineBullet = true;
    _bullet->initCallback = {this, [this, before = _bullet->initCallback] {
                                 before();
                                 OnInit();
                             }};
}

Vec3 PetBulletLaser::AimAt(const Stop& stop, Vec3 start, Vec3 direction) const {
    // The muzzle may already be past the centre of the enemy it is inside. The stretch is then
    // turned round, so that it still covers that centre.
    const bool behind = stop.thing && glm::dot(stop.point - start, direction) < 0;
    return behind ? -direction : direction;
}

void PetBulletLaser::DrawStretch(LineRenderer& line, float length) const {
    // A line with lightning beside it gets the same two ends through that component instead.
    const auto lightning = line.object().Find<LighteningBehaviour>();
    if (!lightning) return EGA_Laser_Player::DrawStretch(line, length);
    lightning->point1 = Vec3(0);
    lightning->point2 = {0, 0, length};
}

}  // namespace tarnwick
