#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "widgets/ProgressBar.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The title screen, with the loading bar and a tip.
class UIPreloadFrame : public Container {
public:
    UI_COMPONENT(UIPreloadFrame, "Preload/PreloadFrame");

    Child<ProgressBar> pgbLoading{this, "pgbLoading"};
    Child<TextField> txtTip{this, "txtTip"};
};

// Shows the title screen while the tables, the shared packages and the music load, and then leaves
// for the main screen or, until that has been finished once, the tutorial battle. It ends with the
// first scene.
class Preload : public Behaviour, public SceneSingleton<Preload> {
public:
    void Init();

private:
    // The stretch of the bar that belongs to one kind of loading.
    struct Phase {
        float At(float progress) const { return start + weight * progress; }
        Phase Next(float nextWeight) const { return {start + weight, nextWeight}; }

        float start;
        float weight;
    };

    void OnWake() override { BecomeInstance(); }
    void OnDestroy() override;

    void ShowFrame();
    Routine PreloadAssets();
    Routine PreloadDatas(Phase phase);
    Routine PreloadCommonUIPackages(Phase phase, bool isNewPlayer);
    void StartDecodingBGMs();
    Routine PreloadBGMs(Phase phase);
    Routine EnterTutorial();
    Routine PreloadAndEnterMainScene(Phase phase);
    Routine ShowGameTip();
    void GlideBarTo(float value);
    Wait BarAtRest();

    Ref<UIPreloadFrame> _frmPreload;
    bool _barGliding = false;
    // In the order of the names of the tracks.
    std::vector<AudioClip::Loading> _music;
};

}  // namespace tarnwick
