#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// The two plates that circle the main hero. They show on ROTATETHESHIELD, and on REMOVE_THE_SHIELD
// the whole object is destroyed.
class ShieldRotate : public Behaviour {
public:
    static constexpr const char* PREFAB_PATH = "Perfabs/Player/hudun";

    // Degrees a second.
    float rotateSpeed = 200;

    template <class V>
    void Fields(V& visit) {
        visit("rotateSpeed", rotateSpeed);
    }

protected:
    void OnWake() override;

private:
    void OnFixedStep() override;
    void OnStartShield() { ShowPlates(true); }
    void OnRemoveShield() { object().Destroy(); }
    void ShowPlates(bool shown);
};

}  // namespace tarnwick
