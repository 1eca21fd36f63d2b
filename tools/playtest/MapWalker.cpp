#include "playtest/MapWalker.h"

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/ui/WindowManager.h"
#include "playtest/Bot.h"

namespace tarnwick {
namespace {

constexpr double FIGHT_SECONDS = 400;
constexpr double MOVE_SECONDS = 2.5;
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
    {"ExpeditionForgingWindow", {"btnChangeSkillFree", "btnClose"}},
    {"ExpeditionSelectSkillWindow", {"lstSkill.0.frmSkillIcon", "btnDiscard"}},
    {"ExpeditionRestoreHpWindow", {"btnUse", "btnGo"}},
    {"ExpeditionReviveWindow", {"btnUse", "btnGo"}},
    {"ExpeditionFloorPassWindow", {"btnEnterNextFloor"}},
    {"GetItemWindow", {"ribbon"}},
};

}  // namespace

WalkResult MapWalker::Walk(int steps) {
    _result = {};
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
    _driver.Tap("btnEnterNextFloor");
    _driver.Wait(0.5);
    _result.visited.Add("floor");
}

void MapWalker::TakeGrid() {
    const int line = run().lstSelectGridIndex.Count();
    int chosen = run().nextGridColumnIndex;
    if (chosen == ExpeditionRun::NO_GRID) {
        for (int column = 0; column < ExpeditionWindow::LINE_WIDTHS[line]; ++column) {
            if (!ExpeditionWindow::GridCanClick(line, column)) continue;
            const bool fresh = !_result.visited.Contains(NameOf(TypeAt(line, column)));
            if (chosen == ExpeditionRun::NO_GRID || fresh) chosen = column;
            if (fresh) break;
        }
    }
    if (chosen == ExpeditionRun::NO_GRID) Fail("no grid of line {0} can be taken", line);
    const std::string type = NameOf(TypeAt(line, chosen));
    _driver.Tap(Format("frmGrid{0}", GridIndex(line, chosen)));
    _driver.RunFrames(2);
    AnswerUntilMap();
    if (run().lstSelectGridIndex.Count() > line) _result.visited.Add(type);
    _driver.Wait(MOVE_SECONDS);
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
            if (_driver.scene() == "BattleScene") {
                Bot(_driver).Fight(FIGHT_SECONDS);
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
            for (const Answer& answer : ANSWERS) {
                if (windows.back() != answer.window) continue;
                for (const char* tap : answer.taps) {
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
