#pragma once

#include "engine/core/Global.h"
#include "game/core/EventTable.h"

namespace tarnwick {

// The base of every model: `class HeroModel : public ModelBase, public Global<HeroModel>`. A model
// announces its changes under an enumeration of its own; arguments and listeners are as on Message.
class ModelBase : public Owner {
public:
    // A listener is held once: added again, it moves to the end.
    void AddListener(EventKey modelEvent, const EventListener& listener);
    template <class O, class F>
    void AddListener(EventKey modelEvent, const O& owner, F function) {
        AddListener(modelEvent, {owner, std::move(function)});
    }

    void RemoveListener(EventKey modelEvent, const EventListener& listener);
    template <class O, class M>
    void RemoveListener(EventKey modelEvent, const O& owner, M method) {
        RemoveListener(modelEvent, {owner, method});
    }

    void SendEvent(EventKey modelEvent) const;
    template <class T>
    void SendEvent(EventKey modelEvent, T&& param) const {
        _listeners.SendOne(modelEvent, std::forward<T>(param));
    }

    void ClearAllEventListener() { _listeners.Clear(); }
    virtual void Dispose();

protected:
    // For a feature that the mere presence of a key opens: writes it and sends the event, once.
    void UnlockOnce(std::string_view key, EventKey modelEvent) const;

private:
    EventTable _listeners;
};

}  // namespace tarnwick
