#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "playtest/Driver.h"

// What the fault journeys share: the saves they start from, how long they run, and the checks that
// every one of them makes.
namespace tarnwick::FaultPlay {

enum class SaveKind { EMPTY, MIDDLING, RICH };
inline constexpr SaveKind SAVE_KINDS[] = {SaveKind::EMPTY, SaveKind::MIDDLING, SaveKind::RICH};
std::string_view NameOf(SaveKind kind);

// Writes the save into the store that the driver has open: a new player, one who has passed the
// first section, or one with plenty of everything who is two sections on and has the expedition.
void Fill(SaveKind kind);

// A count from the environment, where the long runs set it, else the short form's.
int Count(const char* variable, int shortForm);
uint64_t Seed();

// The currencies and counts that must never drop below zero, with their values when they do.
List<std::string> NegativeBalances();

// Backs out of whatever is open, as a player would, by the back key and the buttons that close or
// go home. Empty when nothing stays open, else what is stuck.
std::string LeaveOpenWindows(Driver& driver);

}  // namespace tarnwick::FaultPlay
