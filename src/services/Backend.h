#pragma once

#include "services/Answer.h"

namespace tarnwick {

// What accounts, documents, cloud objects and remote configuration all depend on.
class Backend {
public:
    virtual ~Backend() = default;

    // Asked once a run. After a failure none of those services may be used.
    virtual void Start(Reply<> reply) = 0;
};

}  // namespace tarnwick
