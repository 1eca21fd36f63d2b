#pragma once

#include <functional>
#include <memory>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace tarnwick {

class SceneObject;

namespace detail {
struct Timeline;
}

enum class LoopType { RESTART, YOYO };

// Names a running tween or sequence; see `Tweens`. It tests true until that has ended, and does
// nothing afterwards. Dropping it stops nothing. No function given to it runs once the tween's
// owner is destroyed.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

    explicit operator bool() const;
    // Stops it where it is, without its completion.
    void Kill() const;
    // Over when it has completed or was killed.
    Wait Completion() const;

    // DEFAULT_EASE unless set. The tweens in a sequence each keep their own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // How often it plays in all.
    Tween SetLoops(int count, LoopType type = LoopType::RESTART) const;
    // 0 holds it still.
    Tween SetTimeScale(float scale) const;
    // Runs on while game time stands still.
    Tween SetUnscaled(bool unscaled = true) const;

    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

private:
    friend class Sequence;

    std::weak_ptr<detail::Timeline> _timeline;
};

// Tweens, waits and calls, one after another. A tween that is put in follows the sequence's clock
// from then on, so set it up before.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

// Tweens run in game time, after the frame's updates, and end with their owner:
//
//     Tweens::Sequence(this)
//         .Append(Tweens::Scale(this, model, Vec3(1.2f), 0.1f).SetEase(Ease::OUT_BACK))
//         .AppendInterval(0.5f)
//         .AppendCallback([this] { RemoveSelf(); });
namespace Tweens {

// `begin` is called when the tween's turn comes, and gives the function that applies its progress.
Tween Start(OwnerRef owner, float seconds, std::function<std::function<void(float)>()> begin);

// Unlike Math::Lerp these let an ease overshoot.
template <class T>
T Mix(const T& from, const T& to, float share) {
    return static_cast<T>(from + (to - from) * share);
}
int Mix(int from, int to, float share);
Color Mix(const Color& from, const Color& to, float share);

// From what `get` gives when the tween's turn comes. Serves numbers, vectors and colours.
template <class Get, class Set>
Tween To(OwnerRef owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
         float seconds) {
    return Start(std::move(owner), seconds, [=]() -> std::function<void(float)> {
        return [=, from = get()](float share) { set(share == 1 ? to : Mix(from, to, share)); };
    });
}

template <class T, class Set>
Tween Value(OwnerRef owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return To(std::move(owner), [from] { return from; }, std::move(set), to, seconds);
}

// These leave a destroyed object alone.
Tween Move(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveY(OwnerRef owner, Ref<SceneObject> object, float to, float seconds);
Tween LocalMove(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds);
// To Euler angles, the short way round.
Tween Rotate(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds);
Tween LocalRotate(OwnerRef owner, Ref<SceneObject> object, Vec3 to, float seconds);

// Along straight pieces from the first point to the last, with the ease spread over the whole way.
Tween Path(OwnerRef owner, List<Vec3> points, float seconds, std::function<void(Vec3)> set);

tarnwick::Sequence Sequence(OwnerRef owner);

// Stops every tween and sequence of that owner.
void Kill(const OwnerRef& owner);
int Count();

}  // namespace Tweens
}  // namespace tarnwick
