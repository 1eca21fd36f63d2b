#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/screens/EquipCompoundWindow.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/home/GuideModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/ui/WindowManager.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

enum class CloseBy { BUTTON, TAP_OUTSIDE, CLOSE_ALL };

// A window whose closing finishes a lesson step, and the ways out that finish it. A window's own
// close runs for its button and for a tap outside; closing every window at once, before a jump to
// another page, goes past it, so that no lesson moves on and no offer comes up over that page.
struct ClosingStep {
    const char* window;
    const char* lesson;
    std::function<void()> open;
    std::set<CloseBy> finishedBy;
    // Whether a tap outside reaches the window at all.
    bool centred = true;
};

const Shared<EquipInfo> OwnedCrossbow() {
    const Shared<EquipInfo> piece = EquipInfo::CreateDefaultEquipInfo("1001", "1001");
    EquipModel::inst()->GetNewEquips({piece});
    return piece;
}

const List<ClosingStep>& ClosingSteps() {
    using enum CloseBy;
    static const List<ClosingStep> steps = {
        {"HeroUpgradeWindow",
         GuideKey::HERO_UPGRADE,
         [] { WindowManager::Open<HeroUpgradeWindow>("1003"); },
         {BUTTON, TAP_OUTSIDE}},
        {"PetInfoWindow",
         GuideKey::HERO_UPGRADE,
         [] {
             PetModel::inst()->UnlockPet(2001, false, true);
             WindowManager::Open<PetInfoWindow>(2001);
         },
         {BUTTON, TAP_OUTSIDE}},
        // The piece's window finishes its lesson on its close button alone.
        {"EquipInfoWindow",
         GuideKey::EQUIP_UPGRADE,
         [] { WindowManager::Open<EquipInfoWindow>(OwnedCrossbow(), true); },
         {BUTTON}},
        {"EquipCompoundWindow",
         GuideKey::EQUIP_COMPOUND,
         [] { WindowManager::Open<EquipCompoundWindow>(); },
         {BUTTON},
         false},
    };
    return steps;
}

class ClosingStepsTest : public PlayTest {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 30);
        Prefs::SetInt(PrefsKey::PET_FUNCTION_UNLOCKED, 1);
        driver.Start();
        WindowManager::CloseAllWindow();
        driver.Wait(0.5);
    }

    void Leave(CloseBy way) {
        switch (way) {
            case CloseBy::BUTTON: driver.Tap("btnClose"); break;
            case CloseBy::TAP_OUTSIDE: driver.TapAt({8, 8}); break;
            case CloseBy::CLOSE_ALL: WindowManager::CloseAllWindow(); break;
        }
        driver.Wait(0.5);
    }
};

TEST_F(ClosingStepsTest, EachWayOutFinishesTheLessonThatItsWindowFinishesOnClosing) {
    const std::pair<CloseBy, const char*> ways[] = {{CloseBy::BUTTON, "its button"},
                                                    {CloseBy::TAP_OUTSIDE, "a tap outside"},
                                                    {CloseBy::CLOSE_ALL, "closing every window"}};
    for (const ClosingStep& step : ClosingSteps()) {
        for (const auto& [way, wayName] : ways) {
            if (way == CloseBy::TAP_OUTSIDE && !step.centred) continue;
            SCOPED_TRACE(Format("{0} closed by {1}", step.window, wayName));
            GuideModel& guide = *GuideModel::inst();
            guide.dicGuideInfo.Remove(step.lesson);
            step.open();
            driver.Wait(0.5);
            ASSERT_EQ(TopWindow(), step.window);
            // Whatever the open itself led the lesson to.
            guide.SetCurrGuideKey(step.lesson);

            Leave(way);
            EXPECT_THAT(driver.windows(), testing::Not(testing::Contains(step.window)));
            EXPECT_EQ(guide.IsGuideComplete(step.lesson), step.finishedBy.contains(way));
            WindowManager::CloseAllWindow();
            driver.Wait(0.5);
        }
    }
}

}  // namespace
}  // namespace tarnwick
