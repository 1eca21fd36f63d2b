#pragma once

#include "engine/tween/Tween.h"
#include "game/online/IZorvFirebaseStorage.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Image.h"
#include "widgets/RichText.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// A switch whose state the window sets: "ctrlIsOn" 1 is on.
class UISettingOnOffBtn : public Button {
public:
    UI_COMPONENT(UISettingOnOffBtn, "Setting/SettingOnOffBtn");

    void SetOn(bool on) { ctrlIsOn->SetSelectedIndex(on ? 1 : 0); }

    Child<Controller> ctrlIsOn{this, "ctrlIsOn"};
};

class UISyncProgressBar : public Container {
public:
    UI_COMPONENT(UISyncProgressBar, "Setting/SyncProgressBar");

    Child<Image> imgMask{this, "imgMask"};
};

// How far a cloud sync has come, from 0 to 1, shown as a bar that runs smoothly to each new report.
class UISyncProgressFrame : public Container {
public:
    UI_COMPONENT(UISyncProgressFrame, "Setting/SyncProgressFrame");

    // Where the transfer's own share of the bar begins and ends.
    static constexpr float BEFORE_SYNC_PROGRESS = 0.265f;
    static constexpr float AFTER_SYNC_PROGRESS = 0.85f;
    // Seconds for the whole bar.
    static constexpr float TOTAL_TIME = 1.5f;

    void Reset();
    void Report(float value);
    void StopProgress();
    void AnimateProgress(float from, float to);

    float fProgress = 0;

    Child<UISyncProgressBar> barSyncProgress{this, "barSyncProgress"};
    Child<TextField> txtProgress{this, "txtProgress"};

private:
    void OnConstructed() override;
    void ShowProgress(float value);

    Vec2 _maskSize;
    Tween _tween;
};

// Maps a transfer's progress into the middle of the bar.
class SyncProgressBridge {
public:
    explicit SyncProgressBridge(Ref<UISyncProgressFrame> frame) : frmProgress(std::move(frame)) {}

    void Report(float value) const;

    Ref<UISyncProgressFrame> frmProgress;
};

class UISettingSyncBtn : public Container {
public:
    UI_COMPONENT(UISettingSyncBtn, "Setting/SettingSyncBtn");

    Child<Controller> ctrlSignin{this, "ctrlSignin"};
    Child<Controller> ctrlArchived{this, "ctrlArchived"};
    Child<Controller> ctrlSyncData{this, "ctrlSyncData"};
    Child<Controller> ctrlPlatform{this, "ctrlPlatform"};
    Child<UISyncProgressFrame> frmSyncProgress{this, "frmSyncProgress"};
    Child<TextField> txtArchivedTime{this, "txtArchivedTime"};
    Child<TextField> txtUserName{this, "txtUserName"};
};

class UISettingFrame : public Container {
public:
    UI_COMPONENT(UISettingFrame, "Setting/SettingFrame");

    Child<UISettingOnOffBtn> btnMusic{this, "btnMusic"};
    Child<UISettingOnOffBtn> btnSoundeffect{this, "btnSoundeffect"};
    Child<Button> btnLangue{this, "btnLangue"};
    Child<UISettingSyncBtn> btnSyncData{this, "btnSyncData"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Container> btnCheat{this, "btnCheat"};
    Child<RichText> txtVersion{this, "txtVersion"};
    Child<TextField> txtUserId{this, "txtUserId"};
    Child<RichText> txtTester{this, "txtTester"};
    Child<Transition> tShow{this, "tShow"};
    Child<Transition> tInit{this, "tInit"};
};

}  // namespace tarnwick
