#pragma once

#include <initializer_list>

#include "game/core/ModelBase.h"

namespace tarnwick {

// One listener for several events of a model.
template <class Event>
void ListenToAll(ModelBase* model, std::initializer_list<Event> events,
                 const EventListener& listener) {
    for (const Event event : events) model->AddListener(event, listener);
}

}  // namespace tarnwick
