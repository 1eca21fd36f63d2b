#pragma once

#include <string>

#include "game/items/DropInfo.h"

// For tests of whatever gives rewards.
namespace tarnwick {

// Drops from, and as, a text such as "200x500 101x3 10201x1/3600", where "/3600" is a valid time.
DropList Drops(const std::string& text);
std::string TextOf(const DropList& drops);

// Grants them, as any reward would.
void Give(const std::string& drops);

}  // namespace tarnwick
