#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

// A projectile that needs no table row: it drops along its own down axis and bursts on anything.
class EnemyBoss6BulletOneMove : public Behaviour {
public:
    // The path of the burst's template.
    std::string effect;
    JSON_FIELDS(effect)

private:
    static constexpr float FALL_SPEED = 15;
    static constexpr float LINGER = 0.1f;

    void OnUpdate() override { object().Translate(object().up() * (-FALL_SPEED * Time::Delta())); }

    void OnTriggerEnter(Collider&) override {
        Must(Template::Load(effect)).Instantiate(object().position(), object().rotation());
        object().DestroyAfter(LINGER);
    }
};

REGISTER_COMPONENT(EnemyBoss6BulletOneMove);

}  // namespace tarnwick
