/*
 * Passes a dialogue line and its two answers through GameText at each call, leaving the stored
 * strings as they are.
 */
#include "game/bar/BarData.h"

#include "game/data/GameText.h"

namespace tarnwick {

std::string BarNpcDialogData::dialogContent_t() const { return GameText::_(_dialogContent); }
std::string BarNpcDialogData::answer1_t() const { return GameText::_(_answer1); }
std::string BarNpcDialogData::answer2_t() const { return GameText::_(_answer2); }

}  // namespace tarnwick
