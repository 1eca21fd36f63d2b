#pragma once

namespace tarnwick {

// Starts the whole game in this process, with every table and model loaded at once, but no UI,
// services or frames. The clock, the random source and the store are as the caller left them.
void StartGame();

}  // namespace tarnwick
