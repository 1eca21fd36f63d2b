/*
 * Runs a pickup from its drop to the hero. SetDropInfo fills the label, attaches a pooled glow and
 * starts the scatter; OnUpdate then waits for both the end of that tween and the fly event before
 * it moves the pickup. On arrival the pickup goes back to its pool, so enabling and disabling must
 * reset what one use leaves behind.
 */
#include "game/battle/runtime/DropItemBehaviour.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/screens/UIDropItem.h"
#include "game/core/EventCenter.h"
#include "game/items/ItemModel.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {

REGISTER_COMPONENT(DropItemBehaviour);

namespace {

constexpr float LEAST_SCATTER = 0.5f;
constexpr float SCATTER_TIME = 0.5f;
constexpr float REST_TIME = 1;
constexpr float FLY_SPEED = 20;
constexpr float FLY_HEIGHT = 1;
constexpr float ARRIVED = 0.01f;
// In the pickup's own small units.
const Vec3 GLOW_POSITION{0, -30, 0};
constexpr float GLOW_SCALE = 100;

// Equipment gets a glow by its quality, and the plain one if the table has none for it.
std::string GlowOf(const ItemData& item) {
    const std::string plain = BattleDefine::DROP_ITEM_EFFECT_PREFAB_PATH;
    if (item.itemType != ItemType::EQUIP) return plain;
    return BattleDefine::DIC_DROP_EQUIP_EFFECT_PATH.Get(item.itemQuality, plain);
}

}  // namespace

void DropItemBehaviour::OnEnable() {
    _flying = _tweenComplete = false;
    EventCenter::AddListener(SelfEventType::DropItemsFlyStart, this,
                             &DropItemBehaviour::OnDropItemsFlyStart);
}

void DropItemBehaviour::OnDisable() {
    // A tween left running could still move the pickup or set _tweenComplete after it is disabled.
    KillDropTweener();
    EventCenter::RemoveListener(SelfEventType::DropItemsFlyStart, this,
                                &DropItemBehaviour::OnDropItemsFlyStart);
}

void DropItemBehaviour::SetDropInfo(const DropInfo& drop, float rangeMax) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    if (!item) return;
    const auto label = object().FindInChildren<WorldPanel>()->uiAs<UIDropItem>();
    label->imgItem->SetIcon(ItemModel::inst()->GetItemIcon(item->itemId));
    label->txtItemName->SetText(item->itemName_t());
    AttachGlow(GlowOf(*item));
    Scatter(rangeMax);
}

void DropItemBehaviour::KillDropTweener() { Tweens::Kill(this); }

void DropItemBehaviour::AttachGlow(std::string path) {
    // Comes before the new path is stored, because the old glow must go back under the path it was
    // taken from.
    ReturnGlow();
    _dropItemEffectPath = std::move(path);
    _dropItemEffect = BattleAssets::inst()->GetGameObjectFromPool(_dropItemEffectPath);
    if (!_dropItemEffect) return;
    _dropItemEffect->SetParent(object());
    _dropItemEffect->SetLocalPosition(GLOW_POSITION);
    _dropItemEffect->SetLocalScale(GLOW_SCALE);
}

void DropItemBehaviour::ReturnGlow() {
    // The exchange clears the member, so a glow is handed back once even though OnUpdate calls
    // this on every frame of the flight.
    BattleAssets::inst()->PushGameObjectToPool(_dropItemEffectPath,
                                               std::exchange(_dropItemEffect, nullptr));
}

void DropItemBehaviour::Scatter(float rangeMax) {
    // With a rangeMax of 2, the item lands between 0.5 and 2 from where it dropped, in any
    // direction.
    const float distance = Random::Range(LEAST_SCATTER, rangeMax);
    const Vec3 target =
        object().position() + Math::YawDirection(Random::Range(0.f, 360.f)) * distance;
    // The flag is set after 0.5 of movement and 1 of rest, 1.5 in all.
    Tweens::Sequence(this)
        .Append(Tweens::Move(this, object(), target, SCATTER_TIME))
        .AppendInterval(REST_TIME)
        .AppendCallback([this] { _tweenComplete = true; });
}

void DropItemBehaviour::OnUpdate() {
    // The two flags may come in either order: a fly event at 0.2 is remembered and acted on at
    // 1.5.
    if (!_flying || !_tweenComplete) return;
    ReturnGlow();
    // Read anew each frame, so the pickup follows a moving hero.
    const Vec3 target = Math::WithY(BattleManager::inst()->hero->position(), FLY_HEIGHT);
    // The step scales with frame time: 0.02 gives 0.4. MoveTowards stops at the target instead of
    // passing it, so the small ARRIVED distance is enough.
    object().SetPosition(Math::MoveTowards(object().position(), target, FLY_SPEED * Time::Delta()));
    if (Math::Distance(object().position(), target) < ARRIVED) {
        BattleAssets::inst()->PushGameObjectToPool(BattleDefine::DROP_ITEM_PREFAB_PATH, object());
    }
}

}  // namespace tarnwick
