/*
 * Starts the game afresh for a test under a clock that is set first, and restarts it with the
 * clock moved on between shutdown and start.
 */
#include "support/game/ModelTest.h"

#include "engine/scene/Engine.h"
#include "game/battle/runtime/SectionData.h"
#include "support/stage/GameStart.h"

namespace tarnwick {

void ModelTest::SetUp() {
    Clock::Set(START());
    StartGame();
}

void ModelTest::TearDown() { Clock::Release(); }

void ModelTest::Restart() { RestartAfter(TimeSpan()); }

void ModelTest::RestartAfter(TimeSpan closedFor) {
    Engine::Shutdown();
    Clock::Advance(closedFor.totalSeconds());
    StartGame();
}

void ModelTest::ReachSection(int section) {
    const SectionData& row = Must(game().GetSectionData(section));
    // Progress is saved as the row's place within its group, not as its id.
    const int index = game().dicGroupSectionData.At(row.sectionGroup).IndexOf(&row);
    game().SaveSectionPassInfo(row.sectionGroup, index, 0, 0);
}

}  // namespace tarnwick
