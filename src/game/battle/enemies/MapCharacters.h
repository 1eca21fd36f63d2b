#pragma once

#include "game/battle/enemies/MapCharacterBehaviour.h"

namespace tarnwick {

// The village elder, who stands in sight from the start and spins a reel of coins.
class ChiefBehaviour : public MapCharacterBehaviour {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;

private:
    void OpenWindow() override;
};

// A wheel of coins, diamonds and skills that rises once its map is passed.
class BossWheelBehaviour : public MapCharacterBehaviour {
    void OpenWindow() override;
};

// Offers a choice of gifts.
class AngelBehaviour : public MapCharacterBehaviour {
    void OpenWindow() override;
};

// Sells a skill for hit points.
class DevilBehaviour : public MapCharacterBehaviour {
    void OpenWindow() override;
};

// Sells healing, to a hero who needs it.
class AddHpMysteryManBehaviour : public MapCharacterBehaviour {
    bool WantsToAppear() const override;
    void OpenWindow() override;
};

// Appears some way ahead of the hero, with a prize.
class LuckyStarBehaviour : public MapCharacterBehaviour {
    bool WantsToAppear() const override;
    void ChoosePlace() override;
    void OnTouched() override;
    void OpenWindow() override;
};

// The gate to the forge, where a skill can be exchanged.
class ForgingTransferBehaviour : public MapCharacterBehaviour {
    void OpenWindow() override;
};

}  // namespace tarnwick
