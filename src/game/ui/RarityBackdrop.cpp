/*
 * Picks lighting effects by item quality: one set lights the screen's edges and is fitted to its
 * height, the other gives only the path of a cell's light.
 */
#include "game/ui/RarityBackdrop.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float BACKGROUND_SCALE = 100;

const char* BackgroundEffectOf(ItemQuality quality) {
    // The highest grade is tested first, since red would pass the lower tests too.
    if (quality >= ItemQuality::RED) return "Perfabs/Store/Wyv_bk03";
    if (quality >= ItemQuality::GOLDEN) return "Perfabs/Store/Wyv_bk02";
    if (quality >= ItemQuality::PURPLE) return "Perfabs/Store/Wyv_bk01";
    return nullptr;
}

// The effect's first child holds the lights of the top, one side, the bottom and the other side.
void FitToScreen(const SceneObject& effect, float screenHeight) {
    constexpr float EDGE_INSET = 0.6f;
    constexpr float SIDE_WIDTH = 1.5f;
    // The effect is drawn enlarged by BACKGROUND_SCALE, so stage lengths are divided by it: a
    // height of 1920 becomes 19.2, and the top light lies at 9.6 - 0.6 = 9.
    const float height = screenHeight / BACKGROUND_SCALE;
    const Ref<SceneObject> edges = effect.ChildAt(0);
    edges->ChildAt(0)->SetLocalPosition({0, height / 2 - EDGE_INSET, 0});
    edges->ChildAt(2)->SetLocalPosition({0, EDGE_INSET - height / 2, 0});
    for (const int side : {1, 3}) edges->ChildAt(side)->SetLocalScale({height, SIDE_WIDTH, 1});
}

}  // namespace

bool ShowRarityBackdrop(const Ref<Graph>& holder, ItemQuality quality, float screenHeight,
                        float depth) {
    const char* path = BackgroundEffectOf(quality);
    // Leaves before the holder is touched, so whatever it already shows stays there.
    if (!path) return false;
    FitToScreen(*ShowInHolder(holder, Template::Load(path), BACKGROUND_SCALE, depth), screenHeight);
    return true;
}

const char* QualityGridEffectPath(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::WHITE: return "Perfabs/Store/Wyv_icon0";
        case ItemQuality::GREEN: return "Perfabs/Store/Wyv_icon1";
        case ItemQuality::BLUE: return "Perfabs/Store/Wyv_icon2";
        case ItemQuality::PURPLE:
        // An in-between grade shares the light of the lower grade it is named after.
        case ItemQuality::PURPLE_GOLDEN: return "Perfabs/Store/Wyv_icon3";
        case ItemQuality::GOLDEN:
        case ItemQuality::GOLDEN_RED: return "Perfabs/Store/Wyv_icon4";
        default: return nullptr;
    }
}

}  // namespace tarnwick
