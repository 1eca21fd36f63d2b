/*
 * Lists item, talent and pet windows as samples. Most of the pet windows take the id alone, while
 * the star window takes a prepared PetInfo.
 */
#include "game/items/screens/ItemInfoWindow.h"
#include "game/items/screens/TalentUpgradeCompleteWindow.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/NewPetWindow.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/pets/screens/PetResetWindow.h"
#include "game/pets/screens/PetStarUpSuccessWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

constexpr int CINDER = 2006;

// A pet as it would be after its latest star.
Shared<PetInfo> StarredPet() {
    // The changes below go to a clone, so the player's own pet is neither unlocked nor raised by
    // opening the sample.
    const Shared<PetInfo> pet = PetModel::inst()->dicPetInfo.At(CINDER)->Clone();
    pet->unlocked = true;
    pet->petLv = 25;
    pet->petStar = 2;
    return pet;
}

}  // namespace

SAMPLE_WINDOW(ItemInfoWindow, "113", 5);
SAMPLE_WINDOW(TalentUpgradeCompleteWindow, 2, 3, 4);
SAMPLE_WINDOW(PetInfoWindow, CINDER);
SAMPLE_WINDOW(PetResetWindow, CINDER);
SAMPLE_WINDOW(NewPetWindow, CINDER, 40);
SAMPLE_WINDOW(PetStarUpSuccessWindow, StarredPet());

}  // namespace tarnwick
