#pragma once

#include <memory>

#include "engine/core/Global.h"

namespace tarnwick {

// The implementation of one interface that the running game uses. `app/ServiceChoice.cpp` installs
// them all before the first scene; a test installs those that it needs.
template <class Interface>
class Service {
public:
    template <class Implementation, class... Args>
    static Implementation& Install(Args&&... arguments) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(arguments)...);
        Implementation& installed = *service;
        GlobalState<Service>()._installed = std::move(service);
        return installed;
    }

    // Null when none is installed, which callers treat as a kit that did not start.
    static Interface* Find() { return GlobalState<Service>()._installed.get(); }

private:
    std::unique_ptr<Interface> _installed;
};

}  // namespace tarnwick
