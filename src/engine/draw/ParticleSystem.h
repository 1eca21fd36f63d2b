#pragma once

#include "engine/core/Random.h"
#include "engine/draw/Renderer.h"

namespace tarnwick {

struct Particle {
    // In the world if its system is in `worldSpace`, else in the space of the system's object.
    Vec3 position;
    Vec3 velocity;
    // At 0 or less it vanishes.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
};

// A value that is drawn afresh for each particle. A template gives it as `2` or as `1,3`.
struct ParticleRange {
    float min = 0;
    float max = min;
};

// Where particles are born, and which way they set out.
struct EmitterShape {
    // "sphere": outwards in all directions; "circle": outwards in x and z; "cone": up y, leaning by
    // up to `angle` degrees; "box": up y, from anywhere within `size`.
    std::string kind = "sphere";
    float radius = 0;
    float angle = 25;
    Vec3 size{1};
    JSON_FIELDS(kind, radius, angle, size)
};

// Small pictures that are emitted, move and fade. It runs whether or not anything is drawn, and
// never draws on the game's source of chance. The scale of its object scales all of it.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { material.picture = "Sprite/Glow"; }

    // A system that is emitting plays on; any other begins again.
    void Play(bool withChildren = true);
    // Ends the emission. The live particles see out their time.
    void Stop(bool withChildren = true);
    void Clear() { _particles.clear(); }
    // While it emits, is about to, or has live particles.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    // The frame loop calls this; call it yourself only to skip ahead.
    void Simulate(float seconds);

    // The live ones, to read and to steer.
    List<Particle>& particles() { return _particles; }

    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        Renderer::Fields(visit);
        visit("duration, loop, prewarm, playOnAwake, delay, simulationSpeed, unscaledTime",
              duration, loop, prewarm, playOnAwake, delay, simulationSpeed, unscaledTime);
        visit("emissionEnabled, rate, burst, maxParticles, shape, worldSpace", emissionEnabled,
              rate, burst, maxParticles, shape, worldSpace);
        visit("lifetime, speed, size, rotation, spin, palette, sizes, colors", lifetime, speed,
              size, rotation, spin, palette, sizes, colors);
        visit("gravity, drag, collisionRadiusScale, bounce, lengthScale, flat", gravity, drag,
              collisionRadiusScale, bounce, lengthScale, flat);
    }

    // Seconds of emission, after `delay`.
    float duration = 1;
    bool loop = false;
    // A looping system starts as if it had been running.
    bool prewarm = false;
    // It plays whenever it is enabled, and so each time that it leaves a pool.
    bool playOnAwake = true;
    float delay = 0;
    float simulationSpeed = 1;
    // In the UI it always runs on unscaled time.
    bool unscaledTime = false;

    bool emissionEnabled = true;
    // Particles a second, and particles at the start of each `duration`.
    float rate = 0;
    int burst = 0;
    int maxParticles = 200;
    // Particles stay behind when the object moves.
    bool worldSpace = false;

    // Times the world's.
    float gravity = 0;
    // The speed falls to a third in 1 / drag seconds.
    float drag = 0;
    // Above 0, particles land at this height, and keep `bounce` of their speed each time.
    float collisionRadiusScale = 0;
    float bounce = 0.4f;
    // Above 0, the picture's top points the way of travel and it is this many times as long.
    float lengthScale = 0;
    // Lies in x and z instead of facing the viewer.
    bool flat = false;

private:
    List<Particle> _particles;
    // Since it was played, less the delay.
    float _time = 0;
    bool _emitting = false;
    bool _fresh = false;
    RandomStream _random;

public:
    // What each frame reads comes above; what only a new particle reads, below.
    EmitterShape shape;

    ParticleRange lifetime{0.5f};
    ParticleRange speed;
    ParticleRange size{0.3f};
    // Degrees, and degrees a second.
    ParticleRange rotation;
    ParticleRange spin;
    // Each particle takes one of these colours.
    List<Color> palette;
    // Factors of size and colour, spread evenly over a particle's life.
    List<float> sizes;
    List<Color> colors;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Advance(float seconds);
    void Move(float seconds);
    int DueBetween(float from, float to) const;
    void Emit();
    float Roll(ParticleRange range) { return _random.Range(range.min, range.max); }
};

}  // namespace tarnwick
