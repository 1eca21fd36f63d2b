#pragma once

namespace tarnwick {

// One action of the player. Its constructor only reads, so it is built right before it runs. It
// makes every check before it spends anything, and tells the player itself why it refuses.
class ICommond {
public:
    virtual ~ICommond() = default;

    // False when the action was refused, with nothing spent or changed.
    virtual bool Excute() = 0;
};

}  // namespace tarnwick
