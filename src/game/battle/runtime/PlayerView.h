#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Lets the audio source on its object play only while the object is on the screen.
class PlayerView : public Behaviour {
public:
    static bool IsInView(Vec3 worldPosition);

private:
    void OnUpdate() override;
};

}  // namespace tarnwick
