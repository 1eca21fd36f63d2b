#pragma once

#include "engine/core/Owner.h"

namespace tarnwick {

// Gives the activity sections their entries back when the day changes.
class ActivitySectionManager : public Owner {
public:
    ActivitySectionManager();

    void CheckResetActivitySectionInfo();
    void Dispose();
};

}  // namespace tarnwick
