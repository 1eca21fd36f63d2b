/*
 * Fits the shared result window to a count of waves by overriding its hooks for the skin, the
 * banner, the tally and the count text.
 */
#pragma once

#include "game/battle/screens/ResultWindowBase.h"

namespace tarnwick {

// The result of a section that is measured in waves.
class ResultChallengeWindow : public ResultWindowBase {
public:
    explicit ResultChallengeWindow(BattleResult battleResult)
        : ResultWindowBase(std::move(battleResult)) {}

private:
    Ref<Container> CreateSkin() override {
        // The assignment also keeps a typed reference, which banner() dereferences, so CreateSkin
        // has to run first.
        return _frmResultChallenge = UIResultChallengeFrame::CreateInstance();
    }
    UIResultChallengeInfoFrame& banner() const override {
        return *_frmResultChallenge->frmResultChallengeInfo;
    }
    Tally tally() const override;
    void ShowCount(const std::string& count) override { banner().txtRound->SetVar("count", count); }

    Ref<UIResultChallengeFrame> _frmResultChallenge;
};

}  // namespace tarnwick
