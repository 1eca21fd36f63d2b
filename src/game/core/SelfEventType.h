/*
 * Makes an enumerator of each SELF_EVENT entry in the included list.
 */
#pragma once

namespace tarnwick {

enum class SelfEventType {
#define SELF_EVENT(name) name,
#include "game/core/SelfEventType.inc"
#undef SELF_EVENT
};

}  // namespace tarnwick
