#pragma once

#include "game/core/ModelBase.h"

namespace tarnwick {

enum class Advertising1GameEvent { ALLOW_SHOOT_CHANGE };

// Whether the sniper's scope is up far enough for a shot.
class Advertising1GameModel : public ModelBase, public Global<Advertising1GameModel> {
public:
    void Init() { _allowShoot = false; }

    bool allowShoot() const { return _allowShoot; }
    void SetAllowShoot(bool allowShoot) {
        _allowShoot = allowShoot;
        SendEvent(Advertising1GameEvent::ALLOW_SHOOT_CHANGE);
    }

private:
    friend class Advertising1GameManager;
    bool _allowShoot = false;
};

}  // namespace tarnwick
