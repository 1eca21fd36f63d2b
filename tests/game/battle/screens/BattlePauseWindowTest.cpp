/*
 * Opens the pause window over a running arena battle and works it by taps, checking the clock, the
 * stored settings and the skill list. Pause taps the button on the battle's screen and returns the
 * window's skin, on which the tests then act. Whatever the window should show on opening has to be
 * set before that call.
 */
#include "game/battle/screens/BattlePauseWindow.h"

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/SkillModel.h"
#include "game/core/EventCenter.h"
#include "game/data/PrefsKey.h"
#include "game/ui/UIPassiveSkillIconGrid.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleScreenTest.h"

namespace tarnwick {
namespace {

class PauseWindow : public BattleScreenTest {
protected:
    static UIBattlePauseFrame& Pause() {
        Tap(screen().btnPause);
        return *WindowManager::GetWindow<BattlePauseWindow>()->skin();
    }
};

TEST_F(PauseWindow, StopsTheBattleUntilItIsLeftEitherWay) {
    StartArena();
    // Read before the tap, to show that pressing the pause button is not counted as a touch of the
    // left hand.
    const auto touches = battle().dicHandDirectionTouchCount[HandDirection::LEFT];
    UIBattlePauseFrame& pause = Pause();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(battle().dicHandDirectionTouchCount[HandDirection::LEFT], touches);
    Tap(pause.btnContinue);
    EXPECT_EQ(Time::Scale(), 1);

    Pause();
    // The second way out is an event, with no button of the window involved.
    EventCenter::Broadcast(SelfEventType::CloseWindows);
    EXPECT_FALSE(WindowManager::IsOpenedOrOpening<BattlePauseWindow>());
}

TEST_F(PauseWindow, SavesEachSettingAsItChanges) {
    StartArena();
    Prefs::SetInt(PrefsKey::ROLL_SENSITIVITY, 62);
    Prefs::SetInt(PrefsKey::DROP_COIN_SHOW_RATIO, 30);
    UIBattlePauseFrame& pause = Pause();

    const Ref<Slider> slider = pause.frmRollSensitivity->sldRollSensitivity;
    // The stored 62 is shown as 50, and a release at 92% of the width below stores 100: the slider
    // snaps to its steps.
    EXPECT_EQ(slider->value(), 50);
    const Vec2 nearTheEnd = slider->LocalToStage(slider->size() * Vec2(0.92f, 0.5f));
    Press(nearTheEnd);
    Lift(nearTheEnd);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::ROLL_SENSITIVITY), 100);

    // The stored 30 is not in the cycle; the first tap goes to 100, and the fifth is back there.
    for (const int ratio : {100, 50, 25, 0, 100}) {
        Tap(pause.btnCoinShowRatio);
        EXPECT_EQ(Prefs::GetInt(PrefsKey::DROP_COIN_SHOW_RATIO), ratio);
    }
    Tap(pause.frmRollSensitivity->btnRoll);
    EXPECT_FALSE(game().RollOpen());
    Tap(pause.btnHandLeft);
    EXPECT_LT(screen().btnSuperSkill->RectOnStage().right(), screen().width() / 2);
}

TEST_F(PauseWindow, ListsEveryTakeOfASkillThatHasAnIcon) {
    StartArena();
    // UNSEEN has a row but no icon, and UNKNOWN has no row at all; neither gets a cell.
    constexpr int STACKING = 9001, UNSEEN = 9002, UNKNOWN = 9003;
    SkillModel& skills = *SkillModel::inst();
    skills.dicSkillData[STACKING] = {
        .skillId = STACKING, .skillIconPath = "Vigour", .getCountMax = 3};
    skills.dicSkillData[UNSEEN] = {.skillId = UNSEEN};
    heroInfo().lstBattleSkill.clear();
    for (const int id : {STACKING, UNSEEN, STACKING, UNKNOWN, STACKING}) {
        heroInfo().lstBattleSkill.Add(
            SelectSkillInfo::Create(id, SkillSource::BATTLE_UPGRADE_SELECT_SKILL));
    }

    const ListView& list = *Pause().lstSkill;
    List<std::string> counts;
    for (int index = 0; index < list.itemCount(); ++index) {
        const TextField& count = *list.ItemAt<UIPassiveSkillIconGrid>(index)->txtSkillCount;
        // A hidden count is read as an empty string, so the first take differs from the later
        // ones.
        counts.Add(count.visible() ? count.text() : "");
    }
    EXPECT_THAT(counts, testing::ElementsAre("", "+1", "+2"));
}

}  // namespace
}  // namespace tarnwick
