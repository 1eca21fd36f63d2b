/*
 * Opens an overlay, loads the effect of one currency into it and tells the effect how many icons
 * to throw. Each subclass only picks the effect, the icon count and, for chips, the depth. The
 * effect needs a FlyMoneyUI among its children, since that starts the burst.
 */
#include "game/ui/FlyCurrencyWindows.h"

#include <algorithm>

#include "engine/draw/Template.h"
#include "game/core/TimeManager.h"
#include "game/ui/FlyMoneyUI.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float EFFECT_SCALE = 70;
// Equals the burst and flight times of FlyMoneyUI together, 0.5 + 3 seconds, so a shorter time
// would cut the flight off.
constexpr float OPEN_TIME = 3.5f;
constexpr int CHIPS_PER_ICON = 60;
constexpr float CHIP_DEPTH = 2000;

int IconsFor(int amount, int plenty, int fortune) {
    // Both limits are inclusive: with 3000 and 10000, 2999 gives 8 icons, 3000 gives 15 and 10000
    // gives 30.
    return amount >= fortune ? 30 : amount >= plenty ? 15 : 8;
}

}  // namespace

FlyCurrencyWindow::FlyCurrencyWindow(const char* effectPath, int iconCount, float depth)
    : WindowOf({.fitType = FitScreen::FullScreen}),
      _effectPath(effectPath),
      _iconCount(iconCount),
      _depth(depth) {}

void FlyCurrencyWindow::InitView() {
    SetTouchable(false);
    const Ref<SceneObject> effect =
        ShowInHolder(skin()->effectHolder, Template::Load(_effectPath), EFFECT_SCALE, _depth);
    effect->FindInChildren<FlyMoneyUI>()->SetMaxParticles(_iconCount);
    TimeManager::Add(OPEN_TIME, {this, &FlyCurrencyWindow::Close}, 1);
}

FlyCoinWindow::FlyCoinWindow(int coinCount)
    : FlyCurrencyWindow("Effect/MoneyEffect/Wyv_jinbi02", IconsFor(coinCount, 3000, 10000)) {}

FlyDiamondWindow::FlyDiamondWindow(int diamondCount)
    : FlyCurrencyWindow("Effect/MoneyEffect/Wyv_diamond", IconsFor(diamondCount, 200, 2000)) {}

FlyPowerWindow::FlyPowerWindow(int powerCount)
    : FlyCurrencyWindow("Effect/MoneyEffect/Power/Wyv_power", std::clamp(powerCount, 3, 20)) {}

FlyDailyQuestPointWindow::FlyDailyQuestPointWindow(int dailyQuestPointCount)
    : FlyCurrencyWindow("Effect/MoneyEffect/Wyv_DailyQuestPoint", dailyQuestPointCount) {}

// The division drops the remainder: 150 chips give 2 icons.
FlyChipWindow::FlyChipWindow(int chipCount)
    : FlyCurrencyWindow("Effect/MoneyEffect/Wyv_Chip", chipCount / CHIPS_PER_ICON, CHIP_DEPTH) {}

}  // namespace tarnwick
