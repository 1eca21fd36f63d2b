#pragma once

#include "game/core/ICommond.h"
#include "game/items/Price.h"
#include "game/pets/PetInfo.h"

namespace tarnwick {

// What the four actions on a pet share: `PetUpgradeCommond(petId).Excute()`.
class PetCommond : public ICommond {
public:
    explicit PetCommond(int petId);

protected:
    bool TryPay(const Price& price) const;

    int _petId;
    Shared<PetInfo> _petInfo;
};

// Unlocks a pet with its shards, and turns the spare ones into crystals.
class PetSummonCommond : public PetCommond {
public:
    using PetCommond::PetCommond;
    bool Excute() override;
};

// Raises a pet by one level.
class PetUpgradeCommond : public PetCommond {
public:
    using PetCommond::PetCommond;
    bool Excute() override;
};

// Raises a pet by one star.
class PetAwakeCommond : public PetCommond {
public:
    using PetCommond::PetCommond;
    bool Excute() override;
};

// Takes a pet back to level 1 and no stars, and refunds all that those cost.
class PetResetCommond : public PetCommond {
public:
    using PetCommond::PetCommond;
    bool Excute() override;
};

}  // namespace tarnwick
