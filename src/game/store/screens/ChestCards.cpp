/*
 * Holds the small helpers that chest and egg screens draw with: texts for countdowns, prices and
 * discounts, and effects placed in holders. The staged reveal comes in two steps, ShowRareStage
 * for the build-up and ShowReveal for the find itself, each pairing its effects with a sound. Both
 * go through PlaceIn, which copes with a missing prefab.
 */
#include "game/store/screens/ChestCards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/store/StoreDefine.h"
#include "game/ui/RarityBackdrop.h"
#include "game/ui/UiEffect.h"
#include "widgets/TextField.h"

namespace tarnwick {
namespace {}  // namespace

std::string ChestCountDown(double secondsLeft) {
    // Part seconds are dropped and negatives become 0 before the unsigned cast: 59.9 gives 59, and
    // -3 gives 0.
    const auto seconds = static_cast<uint32_t>(std::max(0.0, std::trunc(secondsLeft)));
    return TimeTool::FormatSecondToBestFit(seconds, GameText::DAY_HOUR(), "{0}:{1}:{2}");
}

void ShowDiamondPrice(TextField& price, int cost, bool bare) {
    constexpr Color SHORT = Color::Hex(0xff8073);
    constexpr Color ENOUGH = Color::Hex(0xffffff);
    price.SetText(bare ? std::to_string(cost) : GameTool::CountText(cost));
    price.SetColor(GameManager::inst()->GetDiamant() < cost ? SHORT : ENOUGH);
}

std::string DiscountPercent(float discount) {
    // Two halves show the rounding: 0.125 makes 12.5 and prints 12%, while 0.375 makes 37.5 and
    // prints 38%.
    return Format("{0}%", Math::RoundToInt(double{discount} * 100));
}

Ref<SceneObject> PlaceIn(const Ref<Graph>& holder, const std::string& path, float scale,
                         float depth) {
    const Template* prefab = Template::Load(path);
    // A missing effect costs the player a picture, not the reveal: the callers here ignore the
    // null.
    if (!prefab) return nullptr;
    return ShowInHolder(holder, prefab, scale, depth);
}

void ShowRareStage(const Ref<Graph>& fullScreenHolder, const Ref<Graph>& gridHolder,
                   float screenHeight) {
    constexpr float FLASH_SCALE = 100;
    constexpr float DEPTH = 1000;
    // The backdrop is asked for in purple whatever the find's real quality, so the stage does not
    // give away anything better.
    ShowRarityBackdrop(fullScreenHolder, ItemQuality::PURPLE, screenHeight, DEPTH);
    PlaceIn(gridHolder, StoreDefine::CHEST_OPEN_ONE_EQUIP_GRID_SHOW_EFFECT2, FLASH_SCALE, DEPTH);
    SoundTool::inst()->PlaySoundEffect(StoreDefine::EQUIP_READY_SHOW_SOUND);
}

void ShowReveal(const Ref<Graph>& gridShowHolder) {
    constexpr float BURST_SCALE = 130;
    PlaceIn(gridShowHolder, StoreDefine::CHEST_OPEN_ONE_EQUIP_GRID_SHOW_EFFECT, BURST_SCALE);
    SoundTool::inst()->PlaySoundEffect(StoreDefine::EQUIP_SHOW_SOUND);
}

}  // namespace tarnwick
