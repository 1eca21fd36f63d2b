#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "widgets/UiEvent.h"

namespace tarnwick {
namespace {

// Within it the hero stands.
constexpr float DEAD_ZONE = 25;
constexpr float ROLL_TOUCH_SECONDS = 0.2f;
constexpr float MAX_SENSITIVITY = 100;
constexpr int LAST_BOSS_STAGE_TO_ROLL = 1;
constexpr float LESSON_AFTER_ROLL_DELAY = 0.5f;
constexpr float RUN_BLEND = 7.5f;
constexpr float BLEND_SPEED = 75;

struct Touch {
    float moveDistance = 0;
};

bool MayRoll() {
    using enum BattleGuideStep;
    const BattleModel& battle = *BattleModel::inst();
    const BattleGuideStep step = battle.battleGuideStep();
    return GameManager::inst()->RollOpen() && battle.bossShowStage <= LAST_BOSS_STAGE_TO_ROLL &&
           step != BEFORE_MOVE && step != MOVE && step != BEFORE_ROLL;
}

}  // namespace

float UIBattleFrame::touchMoveDistance() { return GlobalState<Touch>().moveDistance; }

void UIBattleFrame::OnFrameTouchBegin(UiEvent& event) {
    BattleModel& battle = *BattleModel::inst();
    _touchBeginPosition = event.position;
    _touchBeginTime = Time::Now();
    battle.isPlayerMoving = true;
    battle.playerMoveDirection = Vec3(0);
    Message::Send(MsgType::HERO_MOVE_START);
    GlobalState<Touch>().moveDistance = 0;

    const Vec2 point = StageToLocal(event.position);
    frmMoveControlBubble->Press(point);
    const auto side = point.x < width() / 2 ? HandDirection::LEFT : HandDirection::RIGHT;
    ++battle.dicHandDirectionTouchCount[side];
}

void UIBattleFrame::OnFrameTouchMove(UiEvent& event) {
    BattleModel& battle = *BattleModel::inst();
    const Vec2 delta = event.position - _touchBeginPosition;
    const float distance = Math::Length(delta);
    GlobalState<Touch>().moveDistance = distance;
    frmMoveControlBubble->Drag(delta, ROLL_TOUCH_MOVE_DISTANCE_MAX);
    battle.playerMoveDirection =
        distance > DEAD_ZONE ? Math::Normalized(Vec3(delta.x, 0, -delta.y)) : Vec3(0);
    // A newcomer who walks while the greeting is still on has already learnt what the move
    // lesson would ask, and is not asked again once the hero stands in the next fight.
    if (battle.battleGuideStep() == BattleGuideStep::BEFORE_MOVE) {
        battle.SetBattleGuideStep(BattleGuideStep::MOVE);
    }
    battle.CompleteBattleGuideStep(BattleGuideStep::MOVE);
}

void UIBattleFrame::OnFrameTouchEnd(UiEvent& event) {
    BattleModel& battle = *BattleModel::inst();
    battle.isPlayerMoving = false;
    frmMoveControlBubble->Release();
    if (!MayRoll() || !IsRollSwipe(event.position)) return;

    Message::Send(MsgType::HERO_ROLL_START);
    if (!battle.CompleteBattleGuideStep(BattleGuideStep::ROLL)) return;
    const auto nextLesson = [] {
        BattleModel::inst()->SetBattleGuideStep(BattleGuideStep::SUPER_SKILL);
    };
    TimeManager::Add(LESSON_AFTER_ROLL_DELAY, {this, nextLesson}, false);
}

// Touches are in the stage's units, a pixel and a half each on a screen 720 wide: at the middle
// setting any drag longer than 100 pixels that ends within 0.2 s rolls, and a roll carries the
// hero as far as its clip lasts, some five cells, however short the drag was.
bool UIBattleFrame::IsRollSwipe(Vec2 touchEndPosition) const {
    const float sensitivity =
        Prefs::GetInt(PrefsKey::ROLL_SENSITIVITY, BattleDefine::DEFAULT_ROLL_SENSITIVITY);
    const float needed = Math::Lerp(ROLL_TOUCH_MOVE_DISTANCE_MIN, ROLL_TOUCH_MOVE_DISTANCE_MAX,
                                    sensitivity / MAX_SENSITIVITY);
    return Time::Now() - _touchBeginTime < ROLL_TOUCH_SECONDS &&
           Math::Length(touchEndPosition - _touchBeginPosition) > needed;
}

void UIBattleFrame::UpdatePlayerIdleRunBlendValue() {
    BattleModel& battle = *BattleModel::inst();
    battle.playerIdleRunBlend =
        Math::MoveTowards(battle.playerIdleRunBlend, battle.isPlayerMoving ? RUN_BLEND : 0,
                          BLEND_SPEED * Time::Delta());
}

}  // namespace tarnwick
