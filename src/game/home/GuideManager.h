#pragma once

#include "engine/core/Owner.h"

namespace tarnwick {

// Chooses the tutorial's step anew every second, and soon after anything that may open one.
class GuideManager : public Owner {
public:
    GuideManager();

    void Dispose();

private:
    static void CompleteWhatIsLearnt();
    void CheckSoon();
    void CheckCurrGuide();
    void OnSecondUpdate();
};

}  // namespace tarnwick
