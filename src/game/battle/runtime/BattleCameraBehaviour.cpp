/*
 * Moves the camera rig in one of two ways: the late update places it by the hero each frame, or a
 * routine carries it ahead to a boss and back. The model's `bossShowStage` decides between them,
 * and following stops only while the rig is travelling. The projection sets the tilt and the
 * offset that following uses, so it must be refreshed when the model's choice changes. Shakes play
 * on the child's animator and leave the rig's own position alone.
 */
#include "game/battle/runtime/BattleCameraBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/EventCenter.h"

namespace tarnwick {
namespace {

constexpr Color BARE_TEST_MAP_COLOR = Color::Hex(0x0a9a38);

// The values of the model's `bossShowStage`.
enum BossShowStage { NO_SHOW, WAITING_FOR_HERO, TRAVELLING };

// From the map's near edge.
constexpr float BOSS_SHOW_LINE = 2.25f;
constexpr float BOSS_SHOW_DELAY = 0.3f;
constexpr float BOSS_SHOW_DISTANCE = 7.5f;
// The average over one leg: 7.5 / 7 is about 1.07 seconds. With the quadratic eases, the speed far
// out reaches twice this.
constexpr float BOSS_SHOW_MOVE_SPEED = 7;
constexpr float BOSS_SHOW_STAY = 1;

}  // namespace

REGISTER_COMPONENT(BattleCameraBehaviour);

void BattleCameraBehaviour::OnWake() {
    // Both events play the same shake.
    for (const SelfEventType event : {SelfEventType::SHAKE, SelfEventType::SHAKE2}) {
        EventCenter::AddListener(event, this, [this] { Shake("CameraDou"); });
    }
    EventCenter::AddListener(SelfEventType::SHAKE3, this, [this] { Shake("CameraDou_1"); });
}

void BattleCameraBehaviour::OnStart() {
    object().FindInChildren<Camera>()->backgroundColor =
        BattleModel::inst()->IsBareTestMap() ? BARE_TEST_MAP_COLOR : Color::Hex(0);
    RefreshProjection();
}

void BattleCameraBehaviour::RefreshProjection() {
    using namespace BattleDefine;
    const bool flat = BattleModel::inst()->cameraOrthographic;
    object().FindInChildren<Camera>()->orthographic = flat;
    object().SetLocalEulerAngles(
        {flat ? CAMERA_ORTHOGRAPHIC_EULAR_ANGLES_X : CAMERA_PERSPECTIVE_EULAR_ANGLES_X, 0, 0});
    // Lens, tilt and offset belong together; the new offset shows at the next late update that
    // follows the hero.
    offset = flat ? CAMERA_ORTHOGRAPHIC_OFFSET : CAMERA_PERSPECTIVE_OFFSET;
}

void BattleCameraBehaviour::Shake(std::string_view state) {
    object().FindInChildren<Animator>()->Play(state);
}

void BattleCameraBehaviour::OnLateUpdate() {
    const BattleModel& battle = *BattleModel::inst();
    // The tweens move this same object during the trip, and following would overwrite them. While
    // the trip is still waiting for the hero, following goes on.
    if (!_playerTransform || battle.bossShowStage == TRAVELLING) return;
    const BattleHeroInfo& info = *battle.mainHeroInfo;
    // The camera holds still during a super skill, unless the skill lets the hero move and shoot.
    if (info.usingSuperSkill && SuperSkillOf(info).canMoveAndShoot != 1) return;

    const Vec3 hero = _playerTransform->position();
    // In the orthographic view x is fixed, so sideways steps of the hero do not move the camera.
    const float x = battle.cameraOrthographic ? posX : posX + hero.x;
    object().SetPosition({x, offset.y, hero.z + offset.z});
}

void BattleCameraBehaviour::ShowBoss(Action onShowStart) {
    StartRoutine(TravelToBoss(std::move(onShowStart)));
}

Routine BattleCameraBehaviour::TravelToBoss(Action onShowStart) {
    BattleModel::inst()->bossShowStage = WAITING_FOR_HERO;
    // Worked out once, from the map that is current now. A near edge at 10 puts the line at 12.25,
    // which the hero must pass.
    const float line = PlacedMap::Current().nearEdge() + BOSS_SHOW_LINE;
    // The camera must have caught up with a hero that was only just placed.
    co_await NextFrame();
    // Without a hero the wait simply goes on.
    co_await Until([=, this] { return _playerTransform && _playerTransform->position().z > line; });

    BattleModel::inst()->bossShowStage = TRAVELLING;
    onShowStart();
    // Read only now, when following has stopped, so that the trip ends where it began.
    const Vec3 home = object().position();
    // The x of 0 brings the view to the middle of the strip's axis, whatever x it had while
    // following.
    const Vec3 away{0, home.y, home.z + BOSS_SHOW_DISTANCE};
    constexpr float TRIP_TIME = BOSS_SHOW_DISTANCE / BOSS_SHOW_MOVE_SPEED;
    co_await Tweens::Sequence(this)
        .AppendInterval(BOSS_SHOW_DELAY)
        .Append(Tweens::Move(this, object(), away, TRIP_TIME).SetEase(Ease::IN_QUAD))
        .AppendInterval(BOSS_SHOW_STAY)
        .Append(Tweens::Move(this, object(), home, TRIP_TIME).SetEase(Ease::OUT_QUAD));
    // Following resumes only after the whole trip, about 0.3 + 1.07 + 1 + 1.07 = 3.44 seconds.
    BattleModel::inst()->bossShowStage = NO_SHOW;
}

}  // namespace tarnwick
