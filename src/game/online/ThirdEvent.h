#pragma once

#include <any>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "engine/core/Signal.h"
#include "game/online/ThirdEventType.h"

namespace tarnwick {

using ThirdEventListener = Callback<const std::any&>;

// The services' event bus. An event is delivered later, to those who listen by then.
class ThirdEvent : public Global<ThirdEvent> {
public:
    // A listener that is already there moves to the last place.
    static void AddListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener);
    static void RemoveListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener);
    static void SendEvent(THIRD_EVENT_TYPE type, std::any parameter = {});

private:
    Map<THIRD_EVENT_TYPE, Signal<const std::any&>> _list;
};

}  // namespace tarnwick
