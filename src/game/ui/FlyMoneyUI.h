#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/core/MsgType.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

class ParticleSystem;

// Lets the particles of its object burst out, steers them to the counter of their currency, and
// tells the top bar when the first one is there. At the end it destroys its object's parent.
class FlyMoneyUI : public Behaviour {
public:
    // Starts the burst.
    void SetMaxParticles(int count);

    template <class V>
    void Fields(V& visit) {
        visit("moneyType, itemId", moneyType, itemId);
    }

    CurrencyType moneyType = CurrencyType::NONE;
    // For what is no currency.
    std::string itemId;

protected:
    void OnWake() override;
    virtual std::optional<MsgType> flashMessage() const;

private:
    // In the UI's world, and its units a second.
    struct Course {
        Vec3 target{0};
        float speed = 15;
    };

    void OnUpdate() override;
    void OnDestroy() override;
    Routine WaitPlay();
    Course course() const;
    void ScheduleFlash(const Course& way);
    void SendFlashEvent();

    Ref<ParticleSystem> _particles;
    bool _flying = false;
    bool _flashScheduled = false;
    bool _flashSent = false;
};

// The flyer of energy, and the only one that flashes that counter.
class GetPowerAnimation : public FlyMoneyUI {
public:
    GetPowerAnimation() { moneyType = CurrencyType::POWER; }

private:
    std::optional<MsgType> flashMessage() const override { return MsgType::TOP_BAR_FLASH_POWER; }
};

}  // namespace tarnwick
