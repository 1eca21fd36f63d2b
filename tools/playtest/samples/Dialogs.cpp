/*
 * Lists general dialogs as samples; the question and the tip get their wording here, and the
 * loading window takes nothing.
 */
#include "game/ui/AskWindow.h"
#include "game/ui/EnterMainLoadWindow.h"
#include "game/ui/GameTipFrame2Window.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

SAMPLE_WINDOW(AskWindow, "Leave the battle? What you have found so far stays yours.", nullptr);
SAMPLE_WINDOW(GameTipFrame2Window, std::nullopt, "Swap the levels of these two pieces?");
SAMPLE_WINDOW(EnterMainLoadWindow);

}  // namespace tarnwick
