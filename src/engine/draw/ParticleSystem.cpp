/*
 * Emits, moves and draws particles. OnLateUpdate hands the frame's time to Simulate, which cuts it
 * into short steps; each Advance moves the live particles, then emits as many as DueBetween
 * counts. Begin only sets flags, and the next Simulate starts the clock. Draw makes a quad of each
 * particle and changes none of them.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/UiHolder.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

template <>
struct JsonCodec<ParticleRange> {
    static void Read(const Json& json, ParticleRange& range) {
        const Vec2 ends = FromJson<Vec2>(json);
        range = {ends.x, ends.y};
    }
};

namespace {

constexpr float LONGEST_STEP = 1.f / 30;
constexpr float SHORTEST_DURATION = 0.01f;

// In the object's own space; Emit takes it to the world if need be. The direction has length 1, so
// that a speed can multiply it.
struct Departure {
    Vec3 position;
    Vec3 direction;
};

Departure DepartureFrom(const EmitterShape& shape, RandomStream& random) {
    const Vec3 outward = Math::YawDirection(random.Range(0.f, 360.f));
    if (shape.kind == "circle") return {outward * shape.radius, outward};
    if (shape.kind == "cone") {
        // The root spreads particles evenly over the disc: a quarter of them fall within half the
        // radius, which is a quarter of the area. Those further out also lean more: at half the
        // radius, 12.5 of 25 degrees.
        const float spread = std::sqrt(random.Value());
        const float lean = spread * shape.angle * Math::DEG_TO_RAD;
        return {outward * spread * shape.radius,
                outward * std::sin(lean) + Math::UP * std::cos(lean)};
    }
    if (shape.kind == "box") {
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.size,
                Math::UP};
    }
    const Vec3 direction = random.OnUnitSphere();
    return {direction * shape.radius, direction};
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return Begin();
    for (const auto& system : object().FindAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop(bool withChildren) {
    _emitting = false;
    if (!withChildren) return;
    for (const auto& system : object().FindAllInChildren<ParticleSystem>())
        system->_emitting = false;
}

void ParticleSystem::OnWake() {
    if (!List<std::string_view>{"sphere", "circle", "cone", "box"}.Contains(shape.kind)) {
        Fail("there is no emitter shape \"{0}\"", shape.kind);
    }
    // Seeded by the object's id, so systems on different objects do not move in step.
    _random = RandomStream(object().id());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    // Begin ignores a system that still emits, so without this one from a pool would not start
    // afresh. Clearing keeps its old particles from showing again.
    Stop(false);
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!isPlaying()) return;
    const bool unscaled = unscaledTime || UiHolder::Holds(object());
    Simulate((unscaled ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed);
}

// Nothing is emitted before the next step, since callers place and tune an effect after taking it.
void ParticleSystem::Begin() {
    if (_emitting) return;
    _emitting = true;
    _fresh = true;
}

void ParticleSystem::Simulate(float seconds) {
    if (std::exchange(_fresh, false)) {
        // Nothing is due while the clock is at 0 or below, which makes the delay.
        _time = -delay;
        // With a delay of 0.5 and lives of up to 2 seconds, it runs 2.5 seconds ahead, long enough
        // for the first particles to have died.
        if (loop && prewarm) seconds += delay + lifetime.max;
    }
    // A frame of 0.05 seconds makes 2 steps of 0.025. At 0 seconds there are no steps, and so no
    // division by 0.
    const int steps = Math::CeilToInt(seconds / LONGEST_STEP);
    for (int step = 0; step < steps; ++step) Advance(seconds / steps);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that new particles are not aged by the step that bears them.
    Move(seconds);
    if (!_emitting) return;
    const int due = emissionEnabled ? DueBetween(_time, _time + seconds) : 0;
    // Particles over the limit are lost, not put off, because the clock moves on regardless.
    for (int i = 0; i < due && _particles.Count() < maxParticles; ++i) Emit();
    _time += seconds;
    if (!loop && _time > duration) _emitting = false;
}

// The difference of two running totals, so no fraction is lost between steps. At a rate of 10, the
// steps ending at 0.03, 0.06 and 0.12 seconds give 1, 0 and 1. When looping, a burst comes as each
// `duration` begins.
int ParticleSystem::DueBetween(float from, float to) const {
    const auto emittedBefore = [&](float time) {
        if (time <= 0) return 0;
        if (!loop) return burst + Math::CeilToInt(rate * std::min(time, duration));
        return burst * Math::CeilToInt(time / std::max(duration, SHORTEST_DURATION)) +
               Math::CeilToInt(rate * time);
    };
    return emittedBefore(to) - emittedBefore(from);
}

void ParticleSystem::Move(float seconds) {
    // Particles in the world are not scaled by the object's matrix when drawn, so its scale enters
    // here.
    const float fall =
        gravity * Math::GRAVITY * seconds * (worldSpace ? object().worldScale().y : 1);
    // Exponential, so the loss does not depend on the length of the steps.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.rotation += particle.spin * seconds;
        particle.velocity = (particle.velocity + Math::UP * fall) * kept;
        particle.position += particle.velocity * seconds;
        // Only a falling particle lands. With a bounce of 0.4, a velocity of (3, -5, 0) becomes
        // (1.2, 2, 0).
        if (collisionRadiusScale > 0 && particle.position.y < collisionRadiusScale &&
            particle.velocity.y < 0) {
            particle.position.y = collisionRadiusScale;
            particle.velocity *= Vec3(bounce, -bounce, bounce);
            // What would not clear the ground for one step has come to rest.
            if (particle.velocity.y < -fall) particle.velocity = Vec3(0);
        }
    }
    _particles.RemoveIf([](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::Emit() {
    const Departure departure = DepartureFrom(shape, _random);
    // The rolls are made in the order written; another order would give the same seed other
    // particles.
    Particle particle{.position = departure.position,
                      .velocity = departure.direction * Roll(speed),
                      .startLifetime = Roll(lifetime),
                      .size = Roll(size),
                      .rotation = Roll(rotation),
                      .spin = Roll(spin)};
    particle.remainingLifetime = particle.startLifetime;
    if (!palette.empty()) particle.color = palette[_random.Range(0, palette.Count())];
    if (worldSpace) {
        const Mat4 toWorld = object().WorldMatrix();
        // The 1 lets the object's position count, and the 0 below keeps it out of the velocity.
        particle.position = toWorld * Vec4(particle.position, 1);
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
    }
    _particles.Add(particle);
}

void ParticleSystem::Draw(DrawList& list) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : object().WorldMatrix();
    const float scale = std::abs(object().worldScale().x);
    std::vector<DrawList::Quad> quads;
    for (const Particle& particle : _particles) {
        // A particle born with no lifetime stays listed until the next Move; passing over it
        // avoids 0 / 0 in its age.
        if (particle.remainingLifetime <= 0) continue;
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const float width = particle.size * scale * SampleEvenly(sizes, age, 1.f);
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        if (flat) {
            const Quat turn = object().rotation() * Math::Euler(0, particle.rotation, 0);
            quads.push_back(
                {center, turn * Math::RIGHT * width / 2.f, turn * Math::FORWARD * width / 2.f});
        } else if (lengthScale > 0) {
            // Travel up the view gives a lean of 0, and travel to its right -90 degrees.
            const Vec3 travel = toWorld * Vec4(particle.velocity, 0);
            const float lean =
                std::atan2(-glm::dot(travel, list.view().right), glm::dot(travel, list.view().up));
            quads.push_back(
                list.Billboard(center, {width, width * lengthScale}, lean * Math::RAD_TO_DEG));
        } else {
            quads.push_back(list.Billboard(center, Vec2(width), particle.rotation));
        }
        quads.back().color = particle.color * SampleEvenly(colors, age, Color());
    }
    list.AddQuads(quads, material);
}

}  // namespace tarnwick
