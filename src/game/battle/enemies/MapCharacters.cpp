/*
 * Fills in the steps that MapCharacterBehaviour leaves open: whether a character appears, where it
 * stands and which window its touch opens. The base class still decides when each step runs. Most
 * of these characters supply just a window, while the healer and the lucky star also hold back in
 * a player's first battles.
 */
#include "game/battle/enemies/MapCharacters.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/StarPlacement.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/BattleAngelWindow.h"
#include "game/battle/screens/BattleDevilWindow.h"
#include "game/battle/screens/BattleForgingWindow.h"
#include "game/battle/screens/BattleLuckyStarWindow.h"
#include "game/battle/screens/BattleLuckyWheel1Window.h"
#include "game/battle/screens/BattleLuckyWheel2Window.h"
#include "game/battle/screens/BattleMysteryManWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ChiefBehaviour);
REGISTER_COMPONENT(BossWheelBehaviour);
REGISTER_COMPONENT(AngelBehaviour);
REGISTER_COMPONENT(DevilBehaviour);
REGISTER_COMPONENT(AddHpMysteryManBehaviour);
REGISTER_COMPONENT(LuckyStarBehaviour);
REGISTER_COMPONENT(ForgingTransferBehaviour);

namespace {

// A new player is left in peace until this battle.
constexpr int FIRST_BATTLE_WITH_OFFERS = 3;
// A hair below 1, so that a ratio which rounding leaves just short of full still counts as full.
constexpr float FULL_HP_RATIO = 0.9999f;
// In cells, both across and along the map.
constexpr int LUCKY_STAR_LEAST_DISTANCE = 3;

bool AreOffersOpen() { return BattleModel::inst()->enterBattleCount >= FIRST_BATTLE_WITH_OFFERS; }

}  // namespace

void ChiefBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    MapCharacterBehaviour::Init(path, onSurpriseMap, index);
    // Undoes the hiding just done by the base, so it must come second. The collider stays off, and
    // the chief cannot be touched until his map is passed.
    object().ChildAt(0)->SetActive(true);
}

void ChiefBehaviour::OpenWindow() {
    const BattleModel& battle = *BattleModel::inst();
    // Only the first map of a section battle gives the entry wheel; later maps, and other kinds of
    // battle, give the passing one.
    const bool entering = battle.IsSectionBattle() && battle.currMapIndex == 0;
    WindowManager::Open<BattleLuckyWheel1Window>(entering ? ChiefWheelType::WHEEL_ENTER
                                                          : ChiefWheelType::WHEEL_PASS);
}

void BossWheelBehaviour::OpenWindow() {
    WindowManager::Open<BattleLuckyWheel2Window>(BossWheelType::WHEEL_NORMAL);
}

void AngelBehaviour::OpenWindow() { WindowManager::Open<BattleAngelWindow>(); }

void DevilBehaviour::OpenWindow() { WindowManager::Open<BattleDevilWindow>(); }

bool AddHpMysteryManBehaviour::WantsToAppear() const {
    // When this fails, the base makes him leave at once, so the door does not wait for him.
    return AreOffersOpen() && BattleModel::inst()->mainHeroInfo->currHpRatio < FULL_HP_RATIO;
}

void AddHpMysteryManBehaviour::OpenWindow() { WindowManager::Open<BattleMysteryManWindow>(); }

bool LuckyStarBehaviour::WantsToAppear() const { return AreOffersOpen(); }

void LuckyStarBehaviour::ChoosePlace() {
    object().SetPosition(RandomCellNearHero([](Vec2i offset) {
        // Only x loses its sign, so the star is always ahead: (-3, 3) will do, but (5, 2) is too
        // near and (4, -6) lies behind.
        return std::min(std::abs(offset.x), offset.y) >= LUCKY_STAR_LEAST_DISTANCE;
    }));
}

// The reverse of the base's order: the window is already open when Leave tries the door.
void LuckyStarBehaviour::OnTouched() {
    OpenWindow();
    Leave();
}

void LuckyStarBehaviour::OpenWindow() { WindowManager::Open<BattleLuckyStarWindow>(); }

void ForgingTransferBehaviour::OpenWindow() { WindowManager::Open<BattleForgingWindow>(); }

}  // namespace tarnwick
