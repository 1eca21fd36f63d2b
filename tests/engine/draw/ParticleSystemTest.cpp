#include "engine/draw/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/draw/UiHolder.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    int live() { return _system->particles().Count(); }

    Ref<SceneObject> _object = SceneObject::Create("Effect");
    Ref<ParticleSystem> _system = _object->Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsAfterItsDelayAndPlaysUntilTheLastParticleEnds) {
    const RandomStream chance = Random::Source();
    _system->delay = 0.5f;
    _system->burst = 5;
    _system->rate = 10;
    _system->lifetime = {2};
    RunSeconds(0.4);
    EXPECT_EQ(live(), 0);
    EXPECT_TRUE(_system->isPlaying());
    RunSeconds(1.6);
    EXPECT_EQ(live(), 15);
    RunSeconds(1.6);
    EXPECT_FALSE(_system->isPlaying());
    EXPECT_EQ(Random::Source().Next(), RandomStream(chance).Next());
}

TEST_F(ParticleSystemTest, StartsAfreshFromAPoolWithWhatItsTakerSet) {
    _system->burst = 30;
    _system->worldSpace = true;
    RunFrames();
    _object->SetActive(false);
    EXPECT_EQ(live(), 0);

    _object->SetActive(true);
    _object->SetPosition({7, 0, 0});
    _system->maxParticles = 4;
    _system->Play();
    RunFrames(2);
    ASSERT_EQ(live(), 4);
    EXPECT_EQ(_system->particles()[0].position, Vec3(7, 0, 0));

    _system->particles()[0].remainingLifetime = 0;
    RunFrames();
    EXPECT_EQ(live(), 3);
}

TEST_F(ParticleSystemTest, ThrownParticlesComeToRestAtTheirCollisionHeight) {
    _system->burst = 10;
    _system->shape.kind = "cone";
    _system->lifetime = {60};
    _system->speed = {4, 8};
    _system->gravity = 3;
    _system->collisionRadiusScale = 0.2f;
    RunSeconds(3);
    ASSERT_EQ(live(), 10);
    for (const Particle& particle : _system->particles()) {
        EXPECT_EQ(particle.position.y, 0.2f);
        EXPECT_EQ(particle.velocity, Vec3(0));
    }
}

TEST_F(ParticleSystemTest, StandsStillInAPauseUnlessItIsInTheUi) {
    _system->loop = true;
    _system->rate = 20;
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(live(), 0);
    UiHolder::Create()->Hold(_object);
    RunSeconds(1);
    EXPECT_NEAR(live(), 10, 1);
}

}  // namespace
}  // namespace tarnwick
