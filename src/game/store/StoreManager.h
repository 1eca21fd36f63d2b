#pragma once

#include "engine/core/Owner.h"

namespace tarnwick {

// The store's clock: every second it opens and closes the theme gifts and restocks the main shop.
class StoreManager : public Owner {
public:
    StoreManager();

private:
    void OnSecondUpdate();
};

}  // namespace tarnwick
