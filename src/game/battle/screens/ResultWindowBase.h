#pragma once

#include "game/battle/runtime/BattleResult.h"
#include "game/battle/screens/ResultFrames.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// Reveals the outcome of a section battle step by step: how far the hero came, the player's level,
// a new record, and the rewards. Only then does it take the tap that moves the result queue on.
class ResultWindowBase : public WindowExtend {
protected:
    // What the window counts up, and how many of them the whole section has.
    struct Tally {
        Ref<Widget> counter;
        int passed = 0;
        int whole = 0;
    };

    explicit ResultWindowBase(BattleResult battleResult)
        : WindowExtend(FULL_SCREEN), _battleResult(std::move(battleResult)) {}

    virtual UIResultInfoBase& banner() const = 0;
    virtual Tally tally() const = 0;
    virtual void ShowCount(const std::string& count) = 0;
    // Brings in the counter and what surrounds it.
    virtual void RevealCounter() { ScaleIn(tally().counter); }

    void InitView() override;
    virtual void OnClickFrame();
    void ScaleIn(const Ref<Widget>& widget);

    const BattleResult _battleResult;

private:
    void InitControl() override;
    UIResultFrameBase& page() const { return *contentAs<UIResultFrameBase>(); }
    void After(float seconds, std::function<void()> step);
    void RevealBanner();
    void CountUp(int count);
    void OnCounterArrived();
    void RevealRewards();
};

}  // namespace tarnwick
