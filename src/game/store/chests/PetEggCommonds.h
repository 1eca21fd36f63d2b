#pragma once

#include "game/ads/AnalysticsTypes.h"
#include "game/core/ICommond.h"
#include "game/items/DropInfo.h"
#include "game/store/chests/StoreChestType.h"

namespace tarnwick {

// Opens one pet egg, or ten.
class OpenPetEggCommondBase : public ICommond {
public:
    // The evolution crystals that the pets and shards among the drops will turn into.
    static int CountConvertedMaterial(const DropList& lstDropInfo);

protected:
    explicit OpenPetEggCommondBase(bool multiOpen) : _multiOpen(multiOpen) {}

    // Grants the drops, and shows them as they were drawn.
    static void GetPetOrItem(const DropList& lstDropInfo, StoreChestType storeChestType);

    bool _multiOpen;
};

// The first of a game is free, and after that one a day for a video.
class OpenPetEggGreenCommond : public OpenPetEggCommondBase {
public:
    explicit OpenPetEggGreenCommond(bool multiOpen) : OpenPetEggCommondBase(multiOpen) {}

    bool Excute() override;

private:
    DropList Draw() const;
    bool TryOpenFree() const;
    void Give(const DropList& drops, OPEN_BOX_TYPE openType) const;
};

// Holds a purple pet at least once in every ten draws.
class OpenPetEggPurpleCommond : public OpenPetEggCommondBase {
public:
    explicit OpenPetEggPurpleCommond(bool multiOpen) : OpenPetEggCommondBase(multiOpen) {}

    bool Excute() override;
};

}  // namespace tarnwick
