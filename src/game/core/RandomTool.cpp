/*
 * Draws by taking indexes out of a shrinking list, and once that is empty draws freely: 7 from a
 * count of 5 gives 5 distinct ones and then 2 repeats.
 */
#include "game/core/RandomTool.h"

#include <numeric>

#include "engine/core/Random.h"

namespace tarnwick {

List<int> RandomTool::RandomIndexes(int randomCount, int count) {
    List<int> drawn;
    if (count == 0) return drawn;
    List<int> unused(count);
    std::iota(unused.begin(), unused.end(), 0);
    while (drawn.Count() < randomCount && !unused.empty()) {
        const int position = Random::Range(0, unused.Count());
        drawn.Add(unused[position]);
        unused.RemoveAt(position);
    }
    while (drawn.Count() < randomCount) drawn.Add(Random::Range(0, count));
    return drawn;
}

}  // namespace tarnwick
