/*
 * Compares listeners by function and owner, or by callback when no function was identified.
 */
#include "game/core/EventListener.h"

namespace tarnwick {

bool EventListener::operator==(const EventListener& other) const {
    if (_method == Identity{}) return _call == other._call;
    return _method == other._method && _call.owner() == other._call.owner();
}

}  // namespace tarnwick
