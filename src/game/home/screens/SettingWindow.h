#pragma once

#include "game/home/screens/SettingComponents.h"
#include "game/online/RemoteSyncTool.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// Music and sound switches, the language, and the cloud sync of the whole save with its progress.
// Two hidden tap sequences mark a tester and arm the developer tools' verification.
class SettingWindow : public WindowOf<UISettingFrame> {
public:
    // Taps that count as one sequence come at most this far apart, in seconds of game time.
    static constexpr float CONSECUTIVE_CLICK_TIME = 0.2f;
    static constexpr int CHEAT_CLICK_COUNT = 10;
    static constexpr int TESTER_CLICK_COUNT = 12;

    explicit SettingWindow(bool playShowTransition = true);

    // Whether the device was marked as a tester in this run.
    static bool bSendTester();

private:
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void RefreshVersionText();
    void RefreshSyncBtn(bool opening);
    void Lock();
    void Unlock();

    void OnMusicBtnClick();
    void OnSoundEffectClick();
    void OnLangueBtnClick();
    void OnCheatBtnClick();
    void OnTesterBtnClick();
    void OnVersionBtnClick();
    void OnVerifyCodeWindowClosed();
    void OnSyncDataBtnClick();

    void OnSignedIn(const FirebaseAuthResult& result);
    void PrepareSyncData();
    void OnMetaData(const RemoteSyncMetaResult& result);
    void DoSyncData(const RemoteSyncCustomMeta& meta);
    void OnSyncEnd(bool upload, const ServiceResult& result);

    // A count of taps each at most CONSECUTIVE_CLICK_TIME after the last; true when it reaches
    // `limit`, which starts it again.
    static bool CountClick(int& count, float& lastTime, int limit);

    bool playShowTransition;
    bool needVerify = false;
    int consecutiveClickCheatCount = 0;
    float lastClickCheatTime = 0;
    int consecutiveClickVersionCount = 0;
    float lastClickVersionTime = 0;
};

}  // namespace tarnwick
