#include "playtest/MapWalker.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/ui/WindowManager.h"
#include "playtest/Bot.h"

namespace tarnwick {
namespace {

constexpr double FIGHT_SECONDS = 400;
constexpr double MOVE_SECONDS = 2.5;
// While the team runs in circles: a look every so many frames, and how far it turns in one.
constexpr int LOOK_FRAMES = 9;
constexpr float TURN_A_LOOK = 0.25f;
constexpr Vec2 STICK_CENTRE{360, 900};
constexpr float STICK_REACH = 28;
constexpr double ONE_GLANCE = 0.001;
// After a tap, for a window to open or close.
constexpr double TAP_PAUSE = 0.4;

ExpeditionModel& run() { return *ExpeditionModel::inst(); }

int GridIndex(int line, int column) {
    int index = column;
    for (int before = 0; before < line; ++before) index += ExpeditionWindow::LINE_WIDTHS[before];
    return index;
}

ExpeditionGridType TypeAt(int line, int column) {
    return run().lstExpeditionMapData[run().currMapFloorIndex()][line][column].gridType;
}

// Of the fights with waves of enemies, from the easiest up; 0 for other grids.
int Hardness(ExpeditionGridType type) {
    using enum ExpeditionGridType;
    static const List<ExpeditionGridType> EASIEST_FIRST{NORMAL_ENEMY,
                                                        SHORT_RANGE_ENEMY,
                                                        LONG_RANGE_ENEMY,
                                                        ON_GROUND_ENEMY,
                                                        FLY_ENEMY,
                                                        ELITE_ENEMY,
                                                        CHALLENGE_MODE_NORMAL_ENEMY,
                                                        CHALLENGE_MODE_ELITE_ENEMY,
                                                        BOSS_ENEMY,
                                                        FINAL_BOSS};
    return static_cast<int>(EASIEST_FIRST.IndexOf(type)) + 1;
}

bool FightsAWave() {
    const BattleModel& battle = *BattleModel::inst();
    return !battle.currMapPassed && battle.currMapBrief().enemyWave > 0;
}

// What to tap in a window that waits on the way, in order of preference.
struct Answer {
    const char* window;
    List<const char*> taps;
};

const List<Answer> ANSWERS{
    {"ExpeditionGoToBattleWindow", {"btnGo"}},
    {"ExpeditionGoToLimitTimeSurviveWindow", {"btnGo"}},
    {"ExpeditionGoToNpcWindow", {"btnGo"}},
    {"ExpeditionGoToSurpriseChestWindow", {"btnGo"}},
    {"ExpeditionAngelWindow", {"frmSkill1", "frmSkill2"}},
    {"ExpeditionDevilWindow", {"btnOK", "btnCancel"}},
    {"ExpeditionSelectSkillWindow", {"lstSkill.0.frmSkillIcon", "btnDiscard"}},
    {"ExpeditionRestoreHpWindow", {"btnUse", "btnGo"}},
    {"ExpeditionReviveWindow", {"btnUse", "btnGo"}},
    {"ExpeditionFloorPassWindow", {"btnEnterNextFloor"}},
    {"GetItemWindow", {"ribbon"}},
    // The home page's main quest, which comes back until it is claimed.
    {"MainQuestWindow", {"btnReward", "btnClose"}},
};

// Those go by themselves, and need no answer.
const List<std::string> PASSING_WINDOWS{"BattleGuideDialogWindow", "HeroSuperSkillTachieWindow",
                                        "TimeLimitSurvivePassMapEffectWindow",
                                        "EnterBattleLoadWindow"};

}  // namespace

WalkResult MapWalker::Walk(int steps) {
    _result = {};
    const std::function<void()> before = _driver.afterFrame;
    _driver.afterFrame = [&] {
        if (before) before();
        const List<std::string> windows = _driver.windows();
        if (!windows.empty() && !_result.windows.Contains(windows.back())) {
            _result.windows.Add(windows.back());
        }
    };
    // Put back however the walk ends.
    struct Restore {
        Driver& driver;
        std::function<void()> afterFrame;
        ~Restore() { driver.afterFrame = std::move(afterFrame); }
    } restore{_driver, before};
    for (int step = 0; step < steps; ++step) {
        OpenMap();
        if (run().lstHeroOrder.empty()) ChooseTeam();
        const int lines = run().lstExpeditionData[run().currFloorIndex].Count();
        if (run().lstSelectGridIndex.Count() >= lines) {
            TakePortal();
        } else {
            TakeGrid();
        }
    }
    _result.floor = run().currFloorIndex;
    _result.line = run().lstSelectGridIndex.Count() - 1;
    return _result;
}

bool MapWalker::OnMap() const {
    const List<std::string> windows = _driver.windows();
    if (_driver.scene() != "MainScene" || windows.empty() || windows.back() != "ExpeditionWindow") {
        return false;
    }
    // The map takes no touch while the team walks on after a battle, or enters its choice.
    const Ref<ExpeditionWindow> map = WindowManager::GetWindow<ExpeditionWindow>();
    return map && map->skin()->touchable();
}

bool MapWalker::TryTap(const std::string& path) {
    if (!_driver.CanTap(path)) return false;
    _driver.Tap(path);
    return true;
}

void MapWalker::OpenMap() { AnswerUntilMap(); }

void MapWalker::ChooseTeam() {
    _driver.Tap("frmCurrGrid");
    _driver.RunFrames(2);
    PickHeroes();
    if (!run().lstHeroOrder.empty()) return;
    // Everybody has fallen: a free horn of the day calls them back, and none is bought.
    _driver.Tap("btnSummon");
    _driver.Wait(TAP_PAUSE);
    TryTap("btnReceiveHorn");
    TryTap("btnUse");
    _driver.Wait(1.5);
    if (run().lstHeroOrder.empty()) Fail("the whole team has fallen, and there is no horn");
}

void MapWalker::PickHeroes() {
    for (int row = 0; row < 8; ++row) {
        const std::string path = Format("lstHero.{0}", row);
        if (!_driver.CanTap(path)) break;
        const Json controllers = _driver.Describe(path).At("controllers");
        if (controllers.At("ctrlUnlocked").AsInt() == 1 &&
            controllers.At("ctrlSelected").AsInt() == 0) {
            _driver.Tap(path);
        }
    }
    _driver.Tap("btnConfirm");
    _driver.Wait(TAP_PAUSE);
}

void MapWalker::TakePortal() {
    _driver.Tap("frmNextFloorTransfer");
    _driver.Wait(1.3);
    // A tap beside its button closes the floor's pass, and the team stays on its floor.
    if (otherWays && !std::exchange(_floorPassTappedAway, true)) {
        _driver.Tap("txtContinue");
        _driver.Wait(TAP_PAUSE);
        return;
    }
    _driver.Tap("btnEnterNextFloor");
    _driver.Wait(0.5);
    _result.visited.Add("floor");
}

void MapWalker::TakeGrid() {
    const int line = run().lstSelectGridIndex.Count();
    const int chosen = ChooseColumn(line);
    if (chosen == ExpeditionRun::NO_GRID) Fail("no grid of line {0} can be taken", line);
    const std::string type = NameOf(TypeAt(line, chosen));
    _driver.Tap(Format("frmGrid{0}", GridIndex(line, chosen)));
    _driver.RunFrames(2);
    AnswerUntilMap();
    if (run().lstSelectGridIndex.Count() > line) {
        _result.visited.Add(type);
        if (!_taken.Contains(type)) _taken.Add(type);
    }
    _driver.Wait(MOVE_SECONDS);
}

int MapWalker::ChooseColumn(int line) const {
    int chosen = ExpeditionRun::NO_GRID;
    int best = -1;
    for (int column = 0; column < ExpeditionWindow::LINE_WIDTHS[line]; ++column) {
        if (!ExpeditionWindow::GridCanClick(line, column)) continue;
        List<std::string> onTheWay;
        int fresh = FreshKindsFrom(line, column, onTheWay);
        // Holding its fire, it seeks the hardest fight with waves of enemies, and no chest room.
        if (holdFire) fresh = Hardness(TypeAt(line, column));
        if (fresh > best) {
            best = fresh;
            chosen = column;
        }
    }
    return chosen;
}

int MapWalker::FreshKindsFrom(int line, int column, List<std::string>& onTheWay) const {
    const std::string type = NameOf(TypeAt(line, column));
    const bool fresh = !_taken.Contains(type) && !onTheWay.Contains(type);
    if (fresh) onTheWay.Add(type);
    int best = 0;
    const int next = line + 1;
    if (next < run().lstExpeditionData[run().currFloorIndex].Count()) {
        const int width = ExpeditionWindow::LINE_WIDTHS[line];
        const int nextWidth = ExpeditionWindow::LINE_WIDTHS[next];
        for (int to = 0; to < nextWidth; ++to) {
            const bool adjacent = nextWidth == width + 1   ? to == column || to == column + 1
                                  : nextWidth == width - 1 ? to == column - 1 || to == column
                                                           : true;
            if (adjacent) best = std::max(best, FreshKindsFrom(next, to, onTheWay));
        }
    }
    if (fresh) onTheWay.Remove(type);
    return best + (fresh ? 1 : 0);
}

// The first level-up pick of the run is forged anew, the new pick paid for with an ad; with none
// to forge, the forge is left.
void MapWalker::AnswerForge() {
    // The other ways: the first pick is forged anew for diamonds, and the forge is left after.
    if (otherWays) {
        if (!std::exchange(_forgePaid, true) && TryTap("lstSkill.0")) {
            _driver.Wait(TAP_PAUSE);
            if (TryTap("btnChangeSkill")) return;
        }
        return void(_driver.Tap("btnClose"));
    }
    bool chosen = false;
    try {
        chosen = _driver.Describe("frmSelectSkill").At("visible").AsBool();
    } catch (const Fault&) {
        // Hidden: nothing is chosen yet.
    }
    if (!chosen && TryTap("lstSkill.0")) return;
    if (TryTap("btnChangeSkillFree")) return;
    if (_driver.CanTap("btnChangeSkillAd")) {
        _driver.conditions().SetNext(LocalConditions::Request::AD,
                                     LocalConditions::Outcome::SUCCEED);
        return _driver.Tap("btnChangeSkillAd");
    }
    TryTap("btnClose");
}

void MapWalker::RunInCircles() {
    const List<std::string> windows = _driver.windows();
    const bool asked = !windows.empty() && !PASSING_WINDOWS.Contains(windows.back());
    if (asked) {
        LetGoOfStick();
        if (windows.back() != "ExpeditionUseHornWindow") {
            // The bot answers one window a glance, and plays only when none waits.
            Bot(_driver).Fight(ONE_GLANCE);
        } else if (!std::exchange(_hornUsed, true)) {
            TryTap("btnUse");
        } else {
            TryTap("btnClose");
        }
    } else if (BattleManager::inst() && !FightsAWave()) {
        // Through the doors to where the enemies wait.
        LetGoOfStick();
        Bot(_driver).Fight(ONE_GLANCE);
        return;
    } else if (BattleManager::inst()) {
        using enum InputEvent::Type;
        if (!std::exchange(_stickHeld, true)) _driver.Touch(TOUCH_BEGIN, STICK_CENTRE);
        _heading += TURN_A_LOOK;
        _driver.Touch(TOUCH_MOVE,
                      STICK_CENTRE + Vec2(std::cos(_heading), std::sin(_heading)) * STICK_REACH);
    }
    _driver.RunFrames(LOOK_FRAMES);
}

void MapWalker::LetGoOfStick() {
    if (std::exchange(_stickHeld, false)) _driver.Touch(InputEvent::Type::TOUCH_END, STICK_CENTRE);
}

// Through entry, event and result windows and any battle, back to the map.
void MapWalker::AnswerUntilMap() {
    try {
        WaitForMap();
    } catch (const Fault& fault) {
        Fail("{0}, in {1} under {2}", fault.what(), _driver.scene(),
             Text::Join(_driver.windows(), ", "));
    }
}

void MapWalker::WaitForMap() {
    _driver.WaitUntil(
        [&] {
            if (OnMap()) return true;
            if (_driver.scene() != "BattleScene") _stickHeld = false;
            if (_driver.scene() == "BattleScene") {
                if (holdFire) {
                    RunInCircles();
                } else {
                    Bot(_driver).Fight(FIGHT_SECONDS);
                }
                return false;
            }
            const List<std::string> windows = _driver.windows();
            if (_driver.scene() == "MainScene" && windows.empty()) {
                TryTap("btnExpedition");
                return false;
            }
            if (windows.empty()) return false;
            if (windows.back() == "ExpeditionHeroSelectWindow") {
                PickHeroes();
                return false;
            }
            // The forge's new pick is taken, and discarded at once, which is too late.
            if (otherWays && windows.back() == "ExpeditionSelectSkillWindow" &&
                _driver.CanTap("btnDiscard") && TryTap("lstSkill.0.frmSkillIcon")) {
                TryTap("btnDiscard");
                _driver.Wait(TAP_PAUSE);
                return false;
            }
            if (windows.back() == "ExpeditionForgingWindow") {
                AnswerForge();
                _driver.Wait(TAP_PAUSE);
                return false;
            }
            for (const Answer& answer : ANSWERS) {
                if (windows.back() != answer.window) continue;
                List<const char*> taps = answer.taps;
                if (otherWays) std::ranges::reverse(taps);
                for (const char* tap : taps) {
                    if (TryTap(tap)) break;
                }
                _driver.Wait(TAP_PAUSE);
                return false;
            }
            // Whatever else pops up on the way home is closed, and given time to go; the map
            // itself is waited for.
            if (windows.back() != "ExpeditionWindow") {
                for (const char* wayOut : {"btnClose", "btnBack", "btnCancel", "txtContinue"}) {
                    if (TryTap(wayOut)) break;
                }
            }
            _driver.Wait(TAP_PAUSE);
            return false;
        },
        FIGHT_SECONDS, "the floor map");
}

}  // namespace tarnwick
