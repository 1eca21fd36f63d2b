/*
 * Puts a pickup near the hero, and once it is touched offers one skill choice before it goes away.
 * `Init` places it and starts a short delay with the collider off; the trigger then starts the
 * routine that opens the window. That routine waits for a pick window already open to close, opens
 * its own, waits again, and then removes the object and tries the map door.
 */
#include "game/battle/enemies/PassiveSkillStarBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/StarPlacement.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

REGISTER_COMPONENT(PassiveSkillStarBehaviour);

namespace {

// In cells: it lies on a square around the hero.
constexpr int RING_DISTANCE = 4;
constexpr float TOUCHABLE_DELAY = 0.4f;
constexpr float WINDOW_DELAY = 0.1f;

bool IsPickOpen() { return WindowManager::IsOpenedOrOpening("BattleSelectSkillWindow"); }

}  // namespace

void PassiveSkillStarBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    object().SetPosition(RandomCellNearHero([](Vec2i offset) {
        // Offsets (4, -1) and (-4, 4) are on the ring, (3, 3) is not.
        return std::max(std::abs(offset.x), std::abs(offset.y)) == RING_DISTANCE;
    }));
    StartRoutine(BecomeTouchable());
}

void PassiveSkillStarBehaviour::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) StartRoutine(OfferSkill());
}

Routine PassiveSkillStarBehaviour::BecomeTouchable() {
    object().Get<BoxCollider>()->SetEnabled(false);
    co_await Seconds(TOUCHABLE_DELAY);
    object().Get<BoxCollider>()->SetEnabled(true);
}

Routine PassiveSkillStarBehaviour::OfferSkill() {
    // Off before the first wait, so that no second touch starts another offer.
    object().Get<BoxCollider>()->SetEnabled(false);
    BattleAssets::inst()->PlaySound(BattleDefine::TRIGGER_PASSIVE_SKILL_STAR_AUDIO_PATH);
    co_await Seconds(WINDOW_DELAY);
    // Stars that are touched together take turns, or one pick would stay owed for ever.
    while (IsPickOpen()) co_await NextFrame();
    WindowManager::Open<BattleSelectSkillWindow>(OpenSelectSkillSource::UPGRADE);
    while (IsPickOpen()) co_await NextFrame();
    RemoveSelf();
    BattleManager::TryOpenMapDoor();
}

}  // namespace tarnwick
