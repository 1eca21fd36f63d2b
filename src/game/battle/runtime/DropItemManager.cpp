/*
 * Books the whole drop in the battle's list first, then stands one pooled pickup in the scene for
 * each unit of equipment or material. The booking does not depend on the pickups, which only show
 * what has been won.
 */
#include "game/battle/runtime/DropItemManager.h"

#include "engine/draw/Camera.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/DropItemBehaviour.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"

namespace tarnwick {
namespace {

constexpr float PICKUP_HEIGHT = 0.5f;
// Within a pickup, sizes are in pixels of its label.
constexpr float PICKUP_SCALE = 0.008f;

}  // namespace

void DropItemManager::CreateDropItem(const Shared<DropInfo>& drop, Vec3 position, float rangeMax) {
    ItemTool::MergeNewDropToDropInfos(BattleModel::inst()->lstDropedInfo, drop);

    const ItemModel& items = *ItemModel::inst();
    if (!items.IsOfType(drop->dropItemId, ItemType::EQUIP) &&
        !items.IsOfType(drop->dropItemId, ItemType::MATERIAL)) {
        return;
    }
    for (int i = 0; i < drop->dropItemCount; ++i) {
        const Ref<SceneObject> pickup =
            BattleAssets::inst()->GetGameObjectFromPool(BattleDefine::DROP_ITEM_PREFAB_PATH);
        // The units still to come get no pickup, but nothing is lost, because the drop has been
        // booked above.
        if (!pickup) return;
        pickup->SetParent(object());
        pickup->SetPosition(Math::WithY(position, PICKUP_HEIGHT));
        // Turned like the camera, so that the label lies parallel to the screen.
        pickup->SetRotation(Camera::main()->object().rotation());
        pickup->SetLocalScale(PICKUP_SCALE);
        pickup->Get<DropItemBehaviour>()->SetDropInfo(*drop, rangeMax);
    }
}

}  // namespace tarnwick
