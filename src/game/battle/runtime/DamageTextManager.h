#pragma once

#include <optional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "game/battle/runtime/DamageTextType.h"

namespace tarnwick {

class Container;
class UIDamageTextFrame;

// The numbers and words that float over whoever is hit or healed. The texts are reused, and there
// come to be as many as ever flew at once.
class DamageTextManager : public Global<DamageTextManager> {
public:
    static constexpr int DAMAGE_TEXT_POOL_INIT_COUNT = 20;

    DamageTextManager();

    // Makes some texts ahead of the first hits.
    void Init();
    // Ends every text, flying or idle.
    void Dispose();
    void ShowDamageText(Vec3 position, const std::string& content, DamageTextType damageTextType);

    // The parent of the texts in flight.
    const Container& layer() const { return *_damageTextParent; }
    int idleCount() const { return _stkDamageTextPool.Count(); }

private:
    Ref<UIDamageTextFrame> TakeText();
    void PutAway(Ref<UIDamageTextFrame> text);
    // Once a frame, after the flights have moved them.
    void KeepApart();

    // A text in flight, and the point it was shown at.
    struct Flying {
        Ref<UIDamageTextFrame> text;
        Vec2 at;
        // Where its letters stand this frame; none while it waits for room.
        std::optional<Rect> letters;
    };

    List<Ref<UIDamageTextFrame>> _stkDamageTextPool;
    // The first shown first.
    List<Flying> _flying;
    Ref<Container> _damageTextParent;
};

}  // namespace tarnwick
