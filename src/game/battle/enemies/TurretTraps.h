#pragma once

#include "game/battle/enemies/TrapBehaviourBase.h"

namespace tarnwick {

// A trap that turns its head, and then fires enemy bullets.
class TurretTrapBehaviour : public TrapBehaviourBase {
protected:
    // How a barrel that stands upright is lowered, fired to the trap's right, and raised again.
    struct Gunnery {
        int bulletId;
        float muzzleDistance;
        float restAfterShot;
    };

    Routine RunGun(Gunnery gunnery);
    void TurnHead(Vec3 angles);
    void Fire(int bulletId, float yaw, float muzzleDistance);
};

// Fires a cross of four bullets, straight and diagonal by turns.
class Trap1Behaviour : public TurretTrapBehaviour {
public:
    static constexpr int BULLET_ID = 501011;

private:
    Routine Run() override;
};

// A cannon, whose template chooses its bullet.
class Trap2Behaviour : public TurretTrapBehaviour {
public:
    static inline const List<int> ARR_BULLET_ID{502011, 502012, 502013, 502014, 502015};

    int bulletIndex = 0;

    template <class V>
    void Fields(V& visit) {
        TrapBehaviourBase::Fields(visit);
        visit("bulletIndex", bulletIndex);
    }

private:
    Routine Run() override;
};

// A mortar.
class Trap3Behaviour : public TurretTrapBehaviour {
public:
    static constexpr int BULLET_ID = 503011;

private:
    Routine Run() override;
};

}  // namespace tarnwick
