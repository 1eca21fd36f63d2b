#pragma once

#include "engine/core/List.h"

namespace tarnwick {

class RandomTool {
public:
    // Draws indexes into the list: distinct ones while they last, then repeats. None for an empty
    // list.
    template <class T>
    static List<int> RandomSomeElementFromList(int randomCount, const List<T>& list) {
        return RandomIndexes(randomCount, list.Count());
    }

private:
    static List<int> RandomIndexes(int randomCount, int count);
};

}  // namespace tarnwick
