#pragma once

#include <string>
#include <string_view>

#include "engine/core/Owner.h"

namespace tarnwick {

class Graph;
class SceneObject;

// What the chest and egg cards and result windows of the store share.

// The time to a free open: days and hours from one day up, else hours, minutes and seconds. Never
// below 0.
std::string ChestCountDown(double secondsLeft);

class TextField;

// A price in diamonds, "x60" (or only "60" when `bare`), in red while the player has fewer.
void ShowDiamondPrice(TextField& price, int cost, bool bare = false);

// "25%" for a discount of 0.25; halves go to the even neighbour.
std::string DiscountPercent(float discount);

// A copy of an effect or model in a holder, `depth` behind the stage; null if it is missing.
Ref<SceneObject> PlaceIn(const Ref<Graph>& holder, const std::string& path, float scale,
                         float depth = 1000);
// Before a find of purple or better: the screen's edges light up, and a flash grows where the find
// will be.
void ShowRareStage(const Ref<Graph>& fullScreenHolder, const Ref<Graph>& gridHolder,
                   float screenHeight);
// The find comes out.
void ShowReveal(const Ref<Graph>& gridShowHolder);

}  // namespace tarnwick
