#include "game/core/ModelBase.h"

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

}  // namespace tarnwick
