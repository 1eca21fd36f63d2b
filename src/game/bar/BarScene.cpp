/*
 * Sets up the bar's room and runs the first steps of a visit. BarManager picks the groups of
 * characters, creates the hero hidden and hands it to the camera rig, then ShowHero reveals it in
 * time with an effect and two sounds. If the guide step is MOVE by then, the arrow is laid out
 * too; it watches the hero through BarManager::inst() and moves the step on when the hero arrives.
 * EnterBar must therefore have set the step before the hero appears.
 */
#include "game/bar/BarScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarTool.h"
#include "game/bar/HeroInBarBehaviour.h"
#include "game/bar/screens/UIBarFrame.h"
#include "game/battle/hero/EffectScripts.h"
#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroAssets.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/ui/EnterMainLoadWindow.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr const char* ROOM_PATH = "Perfabs/Bar/BarRoom";
constexpr const char* SHOW_EFFECT_PATH = "Perfabs/Wyv_chuansong02";
constexpr const char* HERO_SHOW1_SOUND = "Sound/Battle/HeroShow1";
constexpr const char* HERO_SHOW2_SOUND = "Sound/Battle/HeroShow2";
constexpr Vec3 HERO_START{0, 0, -8};
constexpr Vec3 SHOW_EFFECT_PLACE{0, 0, -7};
constexpr Vec3 SHOW_EFFECT_TURN{55, 0, 0};
constexpr Vec3 GUIDE_ARROW_PLACE{0, 0, -7};
constexpr Vec3 GUIDE_ARROW_TURN{90, 30, 0};
// Along the arrow's own +y: where its second head ends, and the ring's radius, as its template
// draws them. The marks and the ring lie just above the floor.
constexpr float GUIDE_ARROW_LENGTH = 2.9f;
constexpr float GUIDE_RING_RADIUS = 1.4f;
constexpr int GUIDE_MARK_COUNT = 3;
constexpr float GUIDE_FLOOR_LIFT = 0.04f;

}  // namespace

REGISTER_COMPONENT(BarManager);
REGISTER_COMPONENT(BarCameraBehaviour);
REGISTER_COMPONENT(BarDoorBehaviour);
REGISTER_COMPONENT(BarGuideArrowBehaviour);

void BarManager::BuildScene() { Must(Template::Load(ROOM_PATH)).Instantiate(); }

void BarManager::LoadRoom() { Template::Load(ROOM_PATH); }

// Done on waking, so that inst() already answers when the room's other behaviours update.
void BarManager::OnWake() { BecomeInstance(); }

void BarManager::OnStart() {
    ShowNpcGroups();
    CreateHero();
    _frmBar = UIBarFrame::CreateInstance();
    _frmBar->MakeFullScreen();
    UiRoot::inst()->AddChildAt(_frmBar, 0);
    BarTool::PlayBarBGM();
    AnalysticsUtil::CollectEnterBarEvent();
}

void BarManager::OnDestroy() {
    SoundTool::inst()->StopBGM();
    // The bar screen hangs under UiRoot rather than the room, so it would outlive the room if it
    // were not disposed of here.
    if (_frmBar) _frmBar->Dispose();
}

void BarManager::ShowNpcGroups() {
    for (const auto& group : lstNpcGroup) group->SetActive(true);
    for (const auto& group : lstRandomNpcGroup) group->SetActive(false);
    if (lstRandomNpcGroup.empty()) return;
    List<int> left;
    for (int i = 0; i < lstRandomNpcGroup.Count(); ++i) left.Add(i);
    for (int drawn = 0; drawn < BarDefine::RANDOM_NPC_GROUP_COUNT; ++drawn) {
        // With a single group, that one is drawn again.
        if (left.empty()) break;
        // Draws a place in the list of groups still left, not a group's own index. With groups 0,
        // 1, 2 and a first draw of 1, the list becomes 0, 2, and a second draw of 1 shows group 2.
        // Removing the drawn entry keeps a group from coming up twice.
        const int at = Random::Range(0, left.Count());
        lstRandomNpcGroup[left[at]]->SetActive(true);
        left.RemoveAt(at);
    }
}

void BarManager::CreateHero() {
    const HeroModel& heroes = *HeroModel::inst();
    const std::string& heroId = heroes.selctedHeroId();
    const HeroData& data = heroes.dicHeroData.At(heroId);
    const auto weapon = EquipModel::inst()->lstEquippedEquipInfo[EquipDefine::WEAPON_SLOT_INDEX];
    const auto& poses = HeroAssets::inst()->dicHeroAnimatorControllers.At(heroId);

    hero = Must(Template::Load(Format(BarDefine::HERO_OBJECT_PATH, data.resourceName)))
               .Instantiate(HERO_START, Quat(1, 0, 0, 0));
    // The weapon decides the hero's stance; an empty weapon slot takes the set for NONE.
    hero->FindInChildren<Animator>()->SetController(
        poses.At(weapon ? weapon->data().weaponType : WeaponType::NONE));
    if (const auto camera = Camera::main()) {
        // The lens hangs below the rig that follows.
        const auto rig = camera->object().parent();
        if (const auto follow = rig ? rig->Find<BarCameraBehaviour>() : nullptr) {
            follow->heroTransform = hero;
        }
    }
    // From here on `hero` is set but not visible, so code that needs it on stage must also ask
    // whether it is active.
    hero->SetActive(false);
    StartRoutine(ShowHero());
}

Routine BarManager::ShowHero() {
    constexpr float BEFORE_EFFECT = 0.1f, BEFORE_HERO = 0.3f, BEFORE_SECOND_SOUND = 0.25f;
    co_await Seconds(BEFORE_EFFECT);
    Must(Template::Load(SHOW_EFFECT_PATH))
        .Instantiate(SHOW_EFFECT_PLACE, Math::Euler(SHOW_EFFECT_TURN))
        ->Add<AutoDestroyEffect>();
    SoundTool::inst()->PlaySoundEffect(HERO_SHOW1_SOUND);
    co_await Seconds(BEFORE_HERO);
    // The hero may have gone during the waits. It appears 0.4 seconds after the start, 0.3 after
    // the effect.
    if (hero) hero->SetActive(true);
    if (BarModel::inst()->barGuideStep() == BarGuideStep::MOVE) {
        Must(Template::Load(BarDefine::BAR_GUIDE_ARROW_OBJECT_PATH))
            .Instantiate(GUIDE_ARROW_PLACE, Math::Euler(GUIDE_ARROW_TURN));
    }
    co_await Seconds(BEFORE_SECOND_SOUND);
    SoundTool::inst()->PlaySoundEffect(HERO_SHOW2_SOUND);
}

float BarCameraBehaviour::PosXMax(float aspect) {
    // Half of what the room has over the view's width. An aspect of 0.5625 sees 10.8 of the 19.37
    // units, which leaves 4.285 to either side; from an aspect of about 1.009 the result is 0.
    return std::max(0.f, (BAR_WIDTH - aspect * BAR_LENGTH) / 2);
}

void BarCameraBehaviour::OnWake() {
    _posXMax = PosXMax(static_cast<float>(Screen::WIDTH) / Screen::HEIGHT);
}

// Runs after the updates in which the hero walks, so the camera takes this frame's position and
// does not trail by one.
void BarCameraBehaviour::OnLateUpdate() {
    if (!heroTransform) return;
    const Vec3 hero = heroTransform->position();
    // Only the sideways place is limited: with a limit of 4.285, a hero at x = 6 leaves the camera
    // at 4.285. The height stays as the room sets it.
    object().SetPosition({Math::Clamp(hero.x, -_posXMax, _posXMax), object().position().y, hero.z});
}

void BarDoorBehaviour::AskToLeave() {
    GameTool::ShowAskWindow(GameText::LEAVE_BAR_ASK(),
                            {GameLifetime(), [] {
                                 EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
                                 SoundTool::inst()->StopBGM();
                                 // Set before the load window opens, so the main screen's source
                                 // is in place by the time loading begins.
                                 MainModel::inst()->openMainSource = OpenMainSource::LEAVE_BAR;
                                 WindowManager::Open<EnterMainLoadWindow>();
                             }});
}

void BarDoorBehaviour::OnTriggerEnter(Collider& other) {
    if (other.tag() != "Player") return;
    // HeroInBarBehaviour walks as long as this flag is set; clearing it halts the hero while the
    // question is up.
    BarModel::inst()->isHeroMoving = false;
    AskToLeave();
}

void BarGuideArrowBehaviour::OnStart() { LayTheWay(); }

void BarGuideArrowBehaviour::LayTheWay() {
    const Vec3 lift{0, GUIDE_FLOOR_LIFT, 0};
    const Vec3 spot = TARGET_POS + lift;
    if (const auto ring = object().FindChild("Ring")) ring->SetPosition(spot);
    const Vec3 head = object().TransformPoint({0, GUIDE_ARROW_LENGTH, 0});
    Vec3 way = spot - head;
    way.y = 0;
    // Measured to the ring's edge, not its centre. If the arrow's head already reaches the ring,
    // nothing is left to mark and the marks stay where the template has them.
    const float length = Math::Length(way) - GUIDE_RING_RADIUS;
    if (length <= 0) return;
    way = Math::Normalized(way);
    // Evenly spaced between the arrow's head and the ring's edge.
    for (int i = 0; i < GUIDE_MARK_COUNT; ++i) {
        const auto mark = object().FindChild(Format("Mark{0}", i));
        if (!mark) continue;
        // Three marks cut the way into four equal parts: over a length of 2 they lie at 0.5, 1 and
        // 1.5 from the head.
        const float along = length * static_cast<float>(i + 1) / (GUIDE_MARK_COUNT + 1);
        mark->SetPosition(Vec3(head.x, 0, head.z) + lift + way * along);
    }
}

void BarGuideArrowBehaviour::OnUpdate() {
    const auto manager = BarManager::inst();
    if (!manager || !manager->hero || !manager->hero->IsActiveInHierarchy()) return;
    // Compares squares, so the hero has arrived when the squared distance falls below 4. From its
    // start at (0, 0, -8) it is 51.25, so the lesson cannot end before the hero walks.
    if (Math::SqrLength(manager->hero->position() - TARGET_POS) >= REACH * REACH) return;
    BarModel::inst()->SetBarGuideStep(BarGuideStep::CLICK_NPC_DIALOG_BUBBLE);
    object().Destroy();
}

}  // namespace tarnwick
