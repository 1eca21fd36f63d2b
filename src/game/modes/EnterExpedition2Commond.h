#pragma once

#include "game/core/ICommond.h"

namespace tarnwick {

// Starts a run of the second expedition, or carries on with the one that was left unfinished. It
// costs nothing: the card lets a new run start only while the week has runs left.
class EnterExpedition2Commond : public ICommond {
public:
    explicit EnterExpedition2Commond(bool enterNotCompleteBattle)
        : _enterNotCompleteBattle(enterNotCompleteBattle) {}

    bool Excute() override;

private:
    bool _enterNotCompleteBattle;
};

}  // namespace tarnwick
