#include "engine/data/Prefs.h"
#include "game/bar/poker/TexasHoldemPokerWindow.h"
#include "game/battle/screens/BattleGuideDialogWindow.h"
#include "game/core/EventCenter.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/screens/EquipCompoundWindow.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/home/GuideModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/store/screens/DiamondToCoinWindow.h"
#include "game/ui/WindowManager.h"
#include "support/game/PlayTest.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

enum class CloseBy { BUTTON, TAP_OUTSIDE, CLOSE_ALL, ASKED_AGAIN };

// Counts the times that a closing step ran since it was armed.
struct StepProbe : Owner {
    std::function<void()> arm;
    std::function<int()> times;
};

// A window's own close runs for its button and for a tap outside, and runs once when it is asked
// for again while the window leaves, as a guide's timer and the end of its lesson both may ask.
// Closing every window at once, before a jump to another page, goes past it, so that no lesson
// moves on, no offer comes up over that page and no guide lingers. A window that keeps its steps
// to its close button does them there alone.
struct ClosingStep {
    const char* window;
    std::function<void()> open;
    std::function<Shared<StepProbe>()> probe;
    std::set<CloseBy> finishedBy;
    // Whether a tap outside reaches the window at all.
    bool centred = true;
    bool hasButton = true;
};

// The lesson is made current once the window is up, whatever its opening led the lesson to.
std::function<Shared<StepProbe>()> Finishes(const char* lesson) {
    return [lesson] {
        auto probe = MakeShared<StepProbe>();
        probe->arm = [lesson] {
            GuideModel::inst()->dicGuideInfo.Remove(lesson);
            GuideModel::inst()->SetCurrGuideKey(lesson);
        };
        probe->times = [lesson] { return GuideModel::inst()->IsGuideComplete(lesson) ? 1 : 0; };
        return probe;
    };
}

std::function<Shared<StepProbe>()> Broadcasts(SelfEventType event) {
    return [event] {
        auto probe = MakeShared<StepProbe>();
        auto count = MakeShared<int>(0);
        probe->arm = [probe = probe.Get(), count, event] {
            EventCenter::AddListener(event, probe, [count] { ++*count; });
        };
        probe->times = [count] { return *count; };
        return probe;
    };
}

// A guide slides its speech out before it leaves: each frame in which the speech moves off from
// where it stood is the start of a slide.
std::function<Shared<StepProbe>()> SlidesOut(const char* window) {
    return [window] {
        auto probe = MakeShared<StepProbe>();
        auto slides = MakeShared<int>(0);
        probe->arm = [probe = probe.Get(), slides, window] {
            const Ref<Widget> speech = WindowManager::GetWindow(window)
                                           .As<WindowOf<UIGuideDialogFrame>>()
                                           ->skin()
                                           ->GetChild("grpDialog");
            auto lastShift = MakeShared<float>(0);
            Stage::inst()->onUpdate.Add(probe, [slides, speech, lastShift] {
                if (!speech || !speech->onStage()) return;
                const float shift = speech->overlay.shift.x;
                if (shift < 0 && *lastShift >= 0) ++*slides;
                *lastShift = shift;
            });
        };
        probe->times = [slides] { return *slides; };
        return probe;
    };
}

Shared<EquipInfo> OwnedCrossbow() {
    const Shared<EquipInfo> piece = EquipInfo::CreateDefaultEquipInfo("1001", "1001");
    EquipModel::inst()->GetNewEquips({piece});
    return piece;
}

const List<ClosingStep>& ClosingSteps() {
    using enum CloseBy;
    static const List<ClosingStep> steps = {
        {"HeroUpgradeWindow",
         [] { WindowManager::Open<HeroUpgradeWindow>("1003"); },
         Finishes(GuideKey::HERO_UPGRADE),
         {BUTTON, TAP_OUTSIDE, ASKED_AGAIN}},
        {"PetInfoWindow",
         [] {
             PetModel::inst()->UnlockPet(2001, false, true);
             WindowManager::Open<PetInfoWindow>(2001);
         },
         Finishes(GuideKey::HERO_UPGRADE),
         {BUTTON, TAP_OUTSIDE, ASKED_AGAIN}},
        // These finish their steps on their close buttons alone.
        {"EquipInfoWindow",
         [] { WindowManager::Open<EquipInfoWindow>(OwnedCrossbow(), true); },
         Finishes(GuideKey::EQUIP_UPGRADE),
         {BUTTON}},
        {"EquipCompoundWindow",
         [] { WindowManager::Open<EquipCompoundWindow>(); },
         Finishes(GuideKey::EQUIP_COMPOUND),
         {BUTTON},
         false},
        {"DiamondToCoinWindow",
         [] { WindowManager::Open<DiamondToCoinWindow>(500); },
         Broadcasts(SelfEventType::DIAMONDTOCOIN_CLOSE),
         {BUTTON},
         false},
        // The guides have no button, and take no tap while they speak.
        {"BattleGuideDialogWindow",
         [] { WindowManager::Open<BattleGuideDialogWindow>(); },
         SlidesOut("BattleGuideDialogWindow"),
         {ASKED_AGAIN},
         false,
         false},
        {"TexasHoldemPokerGuideDialogWindow",
         [] { WindowManager::Open<TexasHoldemPokerGuideDialogWindow>(); },
         SlidesOut("TexasHoldemPokerGuideDialogWindow"),
         {ASKED_AGAIN},
         false,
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

    void Leave(CloseBy way, const char* window) {
        switch (way) {
            case CloseBy::BUTTON: driver.Tap("btnClose"); break;
            case CloseBy::TAP_OUTSIDE: driver.TapAt({8, 8}); break;
            case CloseBy::CLOSE_ALL: WindowManager::CloseAllWindow(); break;
            case CloseBy::ASKED_AGAIN: {
                const Ref<WindowExtend> leaving = WindowManager::GetWindow(window);
                leaving->Close();
                driver.Wait(0.1);
                if (leaving) leaving->Close();
                break;
            }
        }
        driver.Wait(1);
    }
};

TEST_F(ClosingStepsTest, EachWayOutRunsTheClosingStepsOfItsWindowOnceOrNotAtAll) {
    const std::pair<CloseBy, const char*> ways[] = {
        {CloseBy::BUTTON, "its button"},
        {CloseBy::TAP_OUTSIDE, "a tap outside"},
        {CloseBy::CLOSE_ALL, "closing every window"},
        {CloseBy::ASKED_AGAIN, "its close, asked for again as it leaves"}};
    for (const ClosingStep& step : ClosingSteps()) {
        for (const auto& [way, wayName] : ways) {
            if (way == CloseBy::TAP_OUTSIDE && !step.centred) continue;
            if (way == CloseBy::BUTTON && !step.hasButton) continue;
            SCOPED_TRACE(Format("{0} closed by {1}", step.window, wayName));
            step.open();
            driver.Wait(0.5);
            ASSERT_EQ(TopWindow(), step.window);
            const Shared<StepProbe> probe = step.probe();
            probe->arm();

            Leave(way, step.window);
            EXPECT_THAT(driver.windows(), testing::Not(testing::Contains(step.window)));
            EXPECT_EQ(probe->times(), step.finishedBy.contains(way) ? 1 : 0);
            WindowManager::CloseAllWindow();
            driver.Wait(0.5);
        }
    }
}

}  // namespace
}  // namespace tarnwick
