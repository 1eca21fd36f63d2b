#pragma once

#include "game/core/ModelBase.h"

namespace tarnwick {

class RemoteSyncModel : public ModelBase, public Global<RemoteSyncModel> {
public:
    // While the settings window runs a sync, it cannot be closed and the language stays as it is.
    bool isSyncing = false;
};

}  // namespace tarnwick
