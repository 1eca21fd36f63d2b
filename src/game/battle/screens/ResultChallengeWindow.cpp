/*
 * Supplies the wave figures of the result: those passed and the section's total, with the text
 * field for them.
 */
#include "game/battle/screens/ResultChallengeWindow.h"

#include "game/core/GameManager.h"

namespace tarnwick {

ResultChallengeWindow::Tally ResultChallengeWindow::tally() const {
    return {banner().txtRound, _battleResult.passWaveCount,
            GameManager::inst()->GetSectionWaveCount(_battleResult.section)};
}

}  // namespace tarnwick
