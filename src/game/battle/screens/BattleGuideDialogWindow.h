#pragma once

#include "game/battle/runtime/BattleTypes.h"
#include "game/ui/UIGuideDialogFrame.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

class Animator;

// The guide says what the waiting lesson is about. It takes no touch, and leaves by itself.
class BattleGuideDialogWindow : public WindowOf<UIGuideDialogFrame> {
public:
    static constexpr const char* SHOW1_AUDIO_PATH =
        "Sound/Battle/BattleGuide/BattleGuideAngel_Show1";

    BattleGuideDialogWindow() : WindowOf({.fitType = FitScreen::FullScreen}) {}

    // Slides out first.
    void Close() override;

private:
    void InitModel() override;
    void InitView() override;
    void OnDialogShown();
    void OnBattleGuideStepChange();
    void TryClose();

    // The real time and the step at which it was built.
    float _showTime = 0;
    BattleGuideStep _battleGuideStep = BattleGuideStep::NONE;
    bool _closed = false;
    Ref<Animator> _animator;
};

}  // namespace tarnwick
