/*
 * Forwards a model's listeners and events to its own table, and sends one-time unlock events
 * guarded by a key in Prefs.
 */
#include "game/core/ModelBase.h"

#include "engine/data/Prefs.h"

namespace tarnwick {

void ModelBase::AddListener(EventKey modelEvent, const EventListener& listener) {
    _listeners.Remove(modelEvent, listener);
    _listeners.Add(modelEvent, listener);
}

void ModelBase::RemoveListener(EventKey modelEvent, const EventListener& listener) {
    _listeners.Remove(modelEvent, listener);
}

void ModelBase::SendEvent(EventKey modelEvent) const { SendEvent(modelEvent, nullptr); }

void ModelBase::Dispose() { ClearAllEventListener(); }

void ModelBase::UnlockOnce(std::string_view key, EventKey modelEvent) const {
    if (Prefs::HasKey(key)) return;
    // Written before the event goes out, so a listener that leads back here finds the key and
    // sends nothing again.
    Prefs::SetInt(key, 1);
    SendEvent(modelEvent);
}

}  // namespace tarnwick
