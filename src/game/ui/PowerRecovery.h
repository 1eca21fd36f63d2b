#pragma once

#include <cstdint>
#include <optional>

namespace tarnwick {

// Energy grows back by the device's clock. The start of the running period is saved, so time spent
// in a battle or with the game closed is credited at the next step.
namespace PowerRecovery {

inline constexpr int MAX_RECOVER_POWER = 20;
inline constexpr int MAX_RECOVER_POWER_WITH_PASS = 30;
// Seconds for one unit.
inline constexpr int POWER_REOCVER_TIME = 720;

int GetRecoverMaxPower();
// Starts or ends the period, and grants what is due. Answers the seconds to the next unit, or
// nothing once the energy has reached the cap.
std::optional<uint32_t> Step();

}  // namespace PowerRecovery
}  // namespace tarnwick
