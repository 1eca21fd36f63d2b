#pragma once

#include "game/core/ModelBase.h"

namespace tarnwick {

// The names of the document database's collections.
class FirestoreModel : public ModelBase, public Global<FirestoreModel> {
public:
    static constexpr const char* PLAYER_NAME_COLLECT = "PLAYER_NAME_POOL";
};

}  // namespace tarnwick
