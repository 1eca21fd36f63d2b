// The player's side: the hero with its entrance, its assistants and its pets.
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/HeroAnimation.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/SurroundObjectControl.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/battle/screens/BattleMultipleHeroSelectHeroWindow.h"
#include "game/battle/screens/BattleSelect5SkillWindow.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/battle/screens/HandDirectionSelectWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroAssets.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

// Where an assistant waits for a map with a place for it.
constexpr Vec3 OFFSTAGE{0, 0, -1000};
constexpr Vec3 ORBIT_START{0, 1, 0};

constexpr float VANISHED_SCALE = 0.01f;
constexpr float BEAM_DELAY = 0.1f;
constexpr float BEAM_TIME = 0.3f;
constexpr float ENTRANCE_PAUSE = 0.25f;
// Game time stands still under a modal window, so this wait ends just after the window does.
constexpr float PAST_THE_WINDOW = 0.01f;

// For each line of the map, how far behind its centre a pet may be before it is fetched.
constexpr float PET_LAG_PER_LINE = 0.5f;
constexpr float PET_EFFECT_HEIGHT = 0.01f;
constexpr float PET_EFFECT_SCALE = 0.5f;

BattleModel& battle() { return *BattleModel::inst(); }

// Matches by address, not by content: a copy of a record is not found.
template <class Info>
int PlaceIn(const List<Shared<Info>>& records, const BattleObjectInfoBase& info) {
    return records.FindIndex([&](const Shared<Info>& each) { return each.Get() == &info; });
}

Ref<SceneObject> AtOrEmpty(const List<Ref<SceneObject>>& objects, int index) {
    return objects.HasIndex(index) ? objects[index] : nullptr;
}

// Every hero holds the player's weapon.
Ref<SceneObject> MakeHero(const Shared<BattleHeroInfo>& info, Ref<SceneObject>& slot) {
    const std::string path =
        Format(HERO_PREFAB_PATH, HeroModel::inst()->dicHeroData.At(info->heroId).resourceName);
    const auto weapon = EquipModel::inst()->lstEquippedEquipInfo[EquipDefine::WEAPON_SLOT_INDEX];
    const auto& animations = HeroAssets::inst()->dicHeroAnimatorControllers.At(info->heroId);

    // Its skills look for it through the manager while it is set up.
    slot = BattleAssets::inst()->GetGameObjectFromPool(path);
    // Without a weapon the NONE entry is used, so each hero's table needs one beside those of the
    // weapon types.
    slot->FindInChildren<Animator>()->SetController(
        animations.At(weapon ? weapon->data().weaponType : WeaponType::NONE));
    slot->Get<HeroBehaviour>()->Init(info, path);
    return slot;
}

// The order of the cases decides. A surprise chest section starts in its room whatever the map
// index, and a resumed EXPEDITION2 battle comes before the test for the first map. On a later map
// with its near edge at z 40, an inset of 2 would give z 42.
Vec3 StartPosition() {
    if (battle().sectionMode == SectionMode::SURPRISE_CHEST) return {SURPRISE_PLAY_MAP_POS_X, 0, 0};
    const PlacedMap map = PlacedMap::Current();
    if (battle().battleType == BattleType::EXPEDITION2_BATTLE && battle().enterNotCompleteBattle) {
        return {0, 0, map.farEdge() + START_INSET};
    }
    return battle().currMapIndex == 0 ? map.center : Vec3(0, 0, map.nearEdge() + START_INSET);
}

Vec3 PetPlace(const SceneObject& hero, int petIndex) {
    return hero.position() + (petIndex == 0 ? -Math::RIGHT : Math::RIGHT);
}

void PlayPetEffect(const char* path, Vec3 position) {
    const auto effect = AutoPushEffectToPool::Play(path, Math::WithY(position, PET_EFFECT_HEIGHT));
    if (effect) effect->SetLocalScale(PET_EFFECT_SCALE);
}

// With fewer than two heroes unlocked there is nobody to choose as a companion. A section asks
// until an assistant is selected; EXPEDITION2 asks only on floor index 0.
bool OffersAssistants() {
    if (HeroModel::inst()->GetHeroUnlockNum() < 2) return false;
    if (battle().battleType == BattleType::EXPEDITION2_BATTLE) {
        return Expedition2Model::inst()->battleProgressInfo->floorIndex == 0;
    }
    return battle().IsSectionBattle() && battle().sectionData().isMultipleHero &&
           !battle().selectedAssistantHero;
}

bool OffersFiveSkills() {
    if (battle().battleType == BattleType::EXPEDITION_BATTLE) {
        return !ExpeditionModel::inst()->passedBattleGrid;
    }
    return battle().IsSectionBattle() && battle().currBattleLv == 1 &&
           battle().sectionData().select5SkillFirstTime;
}

Ref<SceneObject> MakeOrbit(const Shared<BattleHeroInfo>& info, Ref<SceneObject> hero) {
    const Ref<SceneObject> orbit = SceneObject::Create("SurroundObjectControl");
    orbit->Add<SurroundObjectControl>()->Init(info, hero);
    orbit->SetPosition(ORBIT_START);
    return orbit;
}

}  // namespace

Ref<HeroBehaviour> BattleManager::mainHero() const {
    return hero ? hero->Get<HeroBehaviour>() : nullptr;
}

// Bodies and records are matched by index, so lstAssistantHero must keep the order of
// lstAssistantHeroInfo. The result is null while the body has not been made.
Ref<SceneObject> BattleManager::GetHero(const BattleObjectInfoBase& info) const {
    if (&info == battle().mainHeroInfo.Get()) return hero;
    return AtOrEmpty(lstAssistantHero, PlaceIn(battle().lstAssistantHeroInfo, info));
}

Ref<SceneObject> BattleManager::GetPet(const BattleObjectInfoBase& info) const {
    return AtOrEmpty(lstPet, PlaceIn(battle().lstBattlePetInfo, info));
}

Ref<SceneObject> BattleManager::GetBattleObject(const BattleObjectInfoBase& info) const {
    return info.battleObjectType() == BattleObjectType::HERO ? GetHero(info) : GetPet(info);
}

Ref<HeroBehaviour> BattleManager::GetHeroBehaviour(const BattleObjectInfoBase& info) const {
    const Ref<SceneObject> body = GetHero(info);
    return body ? body->Get<HeroBehaviour>() : nullptr;
}

Ref<PetBehaviour> BattleManager::GetPetBehaviour(const BattleObjectInfoBase& info) const {
    const Ref<SceneObject> body = GetPet(info);
    return body ? body->Get<PetBehaviour>() : nullptr;
}

// Orbits are made on first request, so the hero's body has to exist by then.
Ref<SurroundObjectControl> BattleManager::GetSurroundObjectControl(const BattleHeroInfo& info) {
    Ref<SceneObject> orbit;
    if (&info == battle().mainHeroInfo.Get()) {
        if (!_surroundObjCtrl) _surroundObjCtrl = MakeOrbit(battle().mainHeroInfo, hero);
        orbit = _surroundObjCtrl;
    } else {
        List<Ref<SceneObject>>& orbits = _lstAssistantHeroSurroundObjCtrl;
        // Catches up with assistants added since the last such call, in index order: with one
        // orbit and three assistants it makes those for indices 1 and 2.
        for (int index = orbits.Count(); index < lstAssistantHero.Count(); ++index) {
            orbits.Add(MakeOrbit(battle().lstAssistantHeroInfo[index], lstAssistantHero[index]));
        }
        orbit = AtOrEmpty(orbits, PlaceIn(battle().lstAssistantHeroInfo, info));
    }
    return orbit ? orbit->Get<SurroundObjectControl>() : nullptr;
}

// Only the main hero's orbit goes, since StartChangeHero replaces that body alone.
void BattleManager::DestorySurroundObjectControl() {
    if (_surroundObjCtrl) _surroundObjCtrl->Destroy();
}

void BattleManager::CreateHero() {
    // The position comes first, because ShowHero makes the hero appear at the place where it
    // already stands.
    MakeHero(battle().mainHeroInfo, hero)->SetPosition(StartPosition());
    battleCamera()->SetPlayerTransform(hero);
    StartRoutine(ShowHero());
}

void BattleManager::CreateAssistantHeros() {
    const auto& records = battle().lstAssistantHeroInfo;
    // Starts after the bodies already made, so a repeated call adds only new records: two bodies
    // and three records make one more, for index 2.
    for (int index = lstAssistantHero.Count(); index < records.Count(); ++index) {
        MakeHero(records[index], lstAssistantHero.emplace_back())->SetPosition(OFFSTAGE);
    }
    SetAssistantHerosToCurrMap();
}

void BattleManager::SetAssistantHerosToCurrMap() {
    const List<Vec3> stands = _dicAssistantHeroPos.Get(battle().currMapIndex);
    // The shorter list sets the limit: with two stands and three assistants the third stays where
    // it was.
    for (int index = 0; index < std::min(stands.Count(), lstAssistantHero.Count()); ++index) {
        // Brings back the size that HideAssistantHeros sets to zero.
        lstAssistantHero[index]->Get<HeroBehaviour>()->ChangeBodyScale();
        lstAssistantHero[index]->SetPosition(stands[index]);
    }
}

void BattleManager::HideAssistantHeros() {
    for (const auto& assistant : lstAssistantHero) assistant->SetLocalScale(0);
}

// Adds a body for every record on each call, so it is meant to run once: a second run would break
// the match by index. The hero must exist already, as the pets are placed beside it.
void BattleManager::CreatePets() {
    for (const auto& info : battle().lstBattlePetInfo) {
        const std::string path =
            Format(PET_PREFAB_PATH, PetModel::inst()->dicPetData.At(info->petId).resourceName);
        lstPet.Add(BattleAssets::inst()->GetGameObjectFromPool(path));
        lstPet.back()->Get<PetBehaviour>()->Init(info, path);
    }
    SetPetsBesideHero();
}

void BattleManager::SetPetsBesideHero() {
    for (int index = 0; index < lstPet.Count(); ++index) {
        lstPet[index]->SetPosition(PetPlace(*hero, index));
    }
}

void BattleManager::SetPetsToCurrMap() {
    const PlacedMap map = PlacedMap::Current();
    // A map centred at z 30 with 20 lines gives 30 - 0.5 * 20 = 20: a pet at z 19 is fetched, one
    // at z 20 or beyond is left alone.
    const float limit = map.center.z - PET_LAG_PER_LINE * static_cast<float>(map.size().lines);
    for (int index = 0; index < lstPet.Count(); ++index) {
        SceneObject& pet = *lstPet[index];
        if (pet.position().z >= limit) continue;
        PlayPetEffect(PET_TRANSFER1_EFFECT_PATH, pet.position());
        pet.SetPosition(PetPlace(*hero, index));
        PlayPetEffect(PET_TRANSFER2_EFFECT_PATH, pet.position());
    }
}

Routine BattleManager::TransferHero(Vec3 transferPos) {
    hero->SetLocalScale(VANISHED_SCALE);
    hero->SetPosition(transferPos);
    co_await Seconds(BEAM_DELAY);

    AutoPushEffectToPool::Play(CREATE_HERO_EFFECT_PATH, hero->position());
    BattleAssets::inst()->PlaySound(HERO_SHOW_AUDIO1_PATH);
    co_await Seconds(BEAM_TIME);

    mainHero()->ChangeBodyScale();
    const auto animator = hero->FindInChildren<Animator>();
    animator->Play(HeroAnimation::STAND_OR_RUN);
    animator->SetBool(HeroAnimation::IS_SHOOT, false);
}

Wait BattleManager::WindowClosed(std::string windowType) {
    // The name is captured by value because the check outlives this call. A window still opening
    // counts as open, and one that was never opened counts as closed at once.
    return Until([=] { return !WindowManager::IsOpenedOrOpening(windowType); });
}

Routine BattleManager::ShowHero() {
    // The hero's own position is passed, so it vanishes and reappears on the spot.
    co_await TransferHero(hero->position());
    co_await Seconds(ENTRANCE_PAUSE);
    if (!battle().IsExpedition()) BattleAssets::inst()->PlaySound(HERO_SHOW_AUDIO2_PATH);

    if (battle().IsTutorial()) {
        WindowManager::Open<HandDirectionSelectWindow>();
        co_await Seconds(PAST_THE_WINDOW);
        battle().SetBattleGuideStep(BattleGuideStep::BEFORE_MOVE);
        Message::Send(MsgType::OPEN_MAP_DOOR);
        // The tutorial ends here: it offers no assistants or skills and opens the door without
        // asking CanOpenMapDoor.
        co_return;
    }

    if (OffersAssistants()) {
        WindowManager::Open<BattleMultipleHeroSelectHeroWindow>();
        co_await WindowClosed("BattleMultipleHeroSelectHeroWindow");
    }
    // Nothing in this loop lowers the count, so it has to fall elsewhere while a window is open,
    // or the loop goes on opening windows.
    while (battle().waitSelectSkillTimes > 0) {
        // Kept for the wait below, since a choice may change the answer before the window's name
        // is needed.
        const bool five = OffersFiveSkills();
        if (five) {
            WindowManager::Open<BattleSelect5SkillWindow>();
        } else {
            WindowManager::Open<BattleSelectSkillWindow>(OpenSelectSkillSource::UPGRADE);
        }
        // A window that failed to open must not hold up the frame for ever.
        co_await NextFrame();
        co_await WindowClosed(five ? "BattleSelect5SkillWindow" : "BattleSelectSkillWindow");
    }

    const bool onStrip = battle().sectionMode != SectionMode::SURPRISE_CHEST;
    // Covers an entrance onto a map that is already cleared, where no last enemy is left to fall
    // and open the door.
    if (onStrip && battle().currMapPassed && liveEnemyCount == 0) TryOpenMapDoor();
}

void BattleManager::ChangeHero(const std::string& newHeroId) {
    StartRoutine(StartChangeHero(newHeroId));
}

// The id is taken by value: the routine runs on after ChangeHero has returned, when the caller's
// string may be gone.
Routine BattleManager::StartChangeHero(std::string newHeroId) {
    // Read before RemoveSelf gives up the old body, so that the new one appears in the same place.
    const Vec3 position = hero->position();
    mainHero()->RemoveSelf();
    DestorySurroundObjectControl();
    EventCenter::Broadcast(SelfEventType::REMOVE_THE_SHIELD);

    // The model changes first, because MakeHero is then given the new mainHeroInfo.
    battle().ChangeHero(newHeroId);
    BattleTool::InitActiveHeroFetters();
    MakeHero(battle().mainHeroInfo, hero);
    mainHero()->CreateBuff(battle().mainHeroInfo, BuffDefine::REVIVE_INVINCIBLE_BUFF_ID);
    battleCamera()->SetPlayerTransform(hero);
    // A pooled body may still carry the death pose and a disabled collider from its last use.
    hero->FindInChildren<Animator>()->SetBool(HeroAnimation::IS_DIE, false);
    hero->Get<CapsuleCollider>()->SetEnabled(true);
    co_await TransferHero(position);

    Message::Send(MsgType::HERO_REVIVE);
    battle().isPlayerMoving = false;
    mainHero()->CreateReviveExplosion();
    EventCenter::Broadcast(SelfEventType::SHAKE3);
}

}  // namespace tarnwick
