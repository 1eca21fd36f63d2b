/*
 * Shows the settings and runs the cloud sync as a chain of callbacks: a tap locks the window,
 * signs in with Google if needed, fetches the metadata, settles on upload or download and starts
 * the transfer. Every end reached with the window still open goes through Unlock. Until then
 * isSyncing in RemoteSyncModel holds off closing by the button, the language window and a second
 * sync. The hidden tap sequences run beside this and show their result in the version text.
 */
#include "game/home/screens/SettingWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/data/screens/LangueSelectWindow.h"
#include "game/online/RemoteSyncModel.h"
#include "game/online/RmtCfg.h"
#include "game/online/ThirdSDK.h"
#include "game/tools/screens/GMVerifyCodeWindow.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

// How the analytics event numbers the ends of a sync.
enum SyncEnd {
    // These values go into the event as they are, so renumbering them would change what a recorded
    // end means.
    DONE = 0,
    SIGN_IN_FAILED = 1,
    METADATA_FAILED = 2,
    DOWNLOAD_FAILED = 3,
    UPLOAD_FAILED = 4
};

// A sync's progress while the metadata is fetched.
constexpr float METADATA_PROGRESS = 0.08f;

struct Tester {
    bool marked = false;
};

IZorvFirebaseAuth& Auth() { return *ThirdSDK::GetAuthInterface(); }

// An account without a provider list counts as not signed in.
bool SignedInWithGoogle() {
    const auto providers = Auth().GetProviderIds();
    return providers && providers->Contains(FIREBASE_PROVIDER_ID::GOOGLE);
}

void Tip(const std::string& text) { GameTool::ShowGameTip(text, GameTipBgStyle::Light); }

// The metadata is needed only for the refusal that names the remote game version. The text after
// the switch answers NONE and any value without a case of its own.
std::string RejectTip(RmtSyncDataReject reject, const RemoteSyncCustomMeta& meta) {
    using enum RmtSyncDataReject;
    switch (reject) {
        case ACCOUNT_REMOTE_NOT_EQUAL: return GameText::SYNC_ACCOUNT_REMOTE_NOT_EQUAL();
        case REMOTE_GAME_VERSION_HIGHER:
            return GameText::SYNC_REMOTE_GAME_VERSION_HIGHER(meta.gameVersion);
        case REMOTE_DATA_UPDATE_VERSION_HIGHER: return GameText::SYNC_REMOTE_DATA_VERSION_HIGHER();
        case ACCOUNT_LOCAL_CACHE_NOT_EQUAL: return GameText::SYNC_ACCOUNT_LOCAL_CACHE_NOT_EQUAL();
        case ONLY_PURCHASE_UNLOCK: return GameText::SYNC_DATA_NEED_PURCHASE();
        case CHAR_LEVEL_UNLOCK:
            return GameText::SYNC_DATA_CHAR_LEVEL_LIMIT(
                RmtCfg::FetchRmtValue<int64_t>(RmtCfgKey::REMOTE_SYNC_LIMIT_LEVEL));
        case NONE: break;
    }
    return "Unhandled reject type";
}

// The answers of a sync come to the window only while it is open. One that finds it gone ends the
// sync, so that the next window may start another.
template <class Result, class Handler>
ResultCallback<Result> ToWindow(SettingWindow* window, Handler handler) {
    // Tied to GameLifetime and not to the window, because the callback has work to do even when
    // the window has gone. The window is held as a Ref and tested when the answer arrives; a plain
    // pointer could not tell that it had been destroyed.
    return {GameLifetime(), [self = Ref<SettingWindow>(window), handler](const Result& result) {
                if (!self) {
                    RemoteSyncModel::inst()->isSyncing = false;
                    return;
                }
                handler(*self, result);
            }};
}

}  // namespace

SettingWindow::SettingWindow(bool playShowTransition)
    : WindowOf({.fitType = FitScreen::FullScreen, .modal = true}),
      playShowTransition(playShowTransition) {}

// The mark lives in global state and not in a member, so a window opened later still finds it.
bool SettingWindow::bSendTester() { return GlobalState<Tester>().marked; }

void SettingWindow::InitView() {
    RefreshVersionText();
    if (GameManager::inst()->cheat)
        skin()->txtUserId->SetText(Format("ID: {0}", Auth().GetUserId()));
    skin()->btnMusic->SetOn(!GameManager::inst()->MusicOff());
    skin()->btnSoundeffect->SetOn(!GameManager::inst()->SoundOff());
    skin()->btnLangue->SetText(LangueDef::GetLangueName(LangueModel::inst()->langueCode()));
    skin()->btnSyncData->frmSyncProgress->Reset();
    // Passing true also puts the platform and sync pages back to their first one, which later
    // refreshes leave alone.
    RefreshSyncBtn(true);
    (playShowTransition ? skin()->tShow : skin()->tInit)->Play();
}

void SettingWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &SettingWindow::OnCloseBtnClick);
    skin()->btnMusic->onClick.Add(this, &SettingWindow::OnMusicBtnClick);
    skin()->btnSoundeffect->onClick.Add(this, &SettingWindow::OnSoundEffectClick);
    skin()->btnLangue->onClick.Add(this, &SettingWindow::OnLangueBtnClick);
    skin()->btnSyncData->onClick.Add(this, &SettingWindow::OnSyncDataBtnClick);
    skin()->btnCheat->onClick.Add(this, &SettingWindow::OnCheatBtnClick);
    skin()->txtTester->onClick.Add(this, &SettingWindow::OnTesterBtnClick);
    skin()->txtVersion->onClick.Add(this, &SettingWindow::OnVersionBtnClick);
}

void SettingWindow::OnCloseBtnClick() {
    // Hiding the button in Lock is not relied on alone: the handler itself refuses while a sync
    // runs.
    if (RemoteSyncModel::inst()->isSyncing) return;
    Close();
}

// Must be called again after each change of the cheat flag, needVerify or the tester mark, since
// the text is built once from their current values. Cheat takes precedence over verify, so the two
// are not shown together.
void SettingWindow::RefreshVersionText() {
    const bool cheat = GameManager::inst()->cheat;
    skin()->txtVersion->SetText(
        Format("{0}_{1}_{2}   {3} {4}", Device::appVersion(), GameConfig::inst()->svnVersion,
               Prefs::GetInt(PrefsKey::DATA_UPDATE_VERSION), bSendTester() ? "tester" : "",
               cheat        ? "cheat"
               : needVerify ? "verify"
                            : ""));
}

void SettingWindow::RefreshSyncBtn(bool opening) {
    UISettingSyncBtn& button = *skin()->btnSyncData;
    const bool google = SignedInWithGoogle();
    button.ctrlSignin->SetSelectedIndex(google ? 1 : 0);
    if (google)
        button.txtUserName->SetPlainText(Auth().GetDisplayName(FIREBASE_PROVIDER_ID::GOOGLE));
    // Zero stands for no sync so far, and the time text is then left untouched. Otherwise the
    // value is taken as UTC seconds and shown in local time.
    const int64_t synced = Prefs::GetInt(PrefsKey::REMOTE_SYNC_TIMESTAMP);
    button.ctrlArchived->SetSelectedIndex(synced != 0 ? 1 : 0);
    if (synced != 0) {
        button.txtArchivedTime->SetText(
            TimeTool::GetDatetimeFromUtcsecond(static_cast<double>(synced)).ToLocalTime().ToText());
    }
    // Unlock comes here with false. After a transfer the sync page has to stay, so that the bar
    // can be seen running to its end; the ends without a transfer go back to page 0 themselves.
    if (!opening) return;
    button.ctrlPlatform->SetSelectedIndex(0);
    button.ctrlSyncData->SetSelectedIndex(0);
}

// The flag sits in the shared model, so it also holds off a sync from another settings window.
// Each Lock needs an Unlock on every way out, or the close button stays hidden.
void SettingWindow::Lock() {
    RemoteSyncModel::inst()->isSyncing = true;
    skin()->btnClose->SetVisible(false);
}

void SettingWindow::Unlock() {
    RemoteSyncModel::inst()->isSyncing = false;
    skin()->btnClose->SetVisible(true);
    // The account or the sync time may have changed while the window was locked.
    RefreshSyncBtn(false);
}

void SettingWindow::OnMusicBtnClick() {
    EventCenter::Broadcast(SelfEventType::BACKMUSIC, !GameManager::inst()->MusicOff());
    // The switch is set from GameManager and not from the tap, so it shows the new state only if
    // the listeners have applied it by the time the broadcast returns.
    skin()->btnMusic->SetOn(!GameManager::inst()->MusicOff());
}

void SettingWindow::OnSoundEffectClick() {
    EventCenter::Broadcast(SelfEventType::SOUNDMUSIC, !GameManager::inst()->SoundOff());
    skin()->btnSoundeffect->SetOn(!GameManager::inst()->SoundOff());
}

void SettingWindow::OnLangueBtnClick() {
    if (RemoteSyncModel::inst()->isSyncing) return;
    WindowManager::Open<LangueSelectWindow>();
}

// The gap is measured from the last tap, not from the first. Taps at 5.0, 5.15 and 5.3 seconds
// count 1, 2 and 3; one at 5.6 comes 0.3 later and starts again at 1, being itself the first of a
// new sequence.
bool SettingWindow::CountClick(int& count, float& lastTime, int limit) {
    const float now = Time::Now();
    count = now - lastTime > CONSECUTIVE_CLICK_TIME ? 1 : count + 1;
    lastTime = now;
    if (count < limit) return false;
    // Without this the very next quick tap would reach the limit again.
    count = 0;
    return true;
}

void SettingWindow::OnTesterBtnClick() {
    // Once marked, further taps are not even counted, so the analytics event is not repeated from
    // here in the same run.
    if (bSendTester()) return;
    if (!CountClick(consecutiveClickVersionCount, lastClickVersionTime, TESTER_CLICK_COUNT)) return;
    AnalysticsUtil::NotifyMarkTester();
    GlobalState<Tester>().marked = true;
    RefreshVersionText();
}

// A full sequence either switches cheat off at once or, where the GM button may be opened, arms
// the verification. It does not switch cheat on: that takes a tap on the version text and the code
// window.
void SettingWindow::OnCheatBtnClick() {
    if (!CountClick(consecutiveClickCheatCount, lastClickCheatTime, CHEAT_CLICK_COUNT)) return;
    needVerify = false;
    if (GameManager::inst()->cheat) {
        GameManager::inst()->cheat = false;
        GameManager::inst()->CheckGMBtnVisible();
    } else if (GameTool::CanOpenGMBtn()) {
        needVerify = true;
    } else {
        return;
    }
    RefreshVersionText();
}

void SettingWindow::OnVersionBtnClick() {
    // The version text does nothing when tapped until the cheat sequence has armed it.
    if (!needVerify) return;
    const Ref<GMVerifyCodeWindow> window = WindowManager::Open<GMVerifyCodeWindow>();
    // Opening may yield no window, in which case there is nothing to listen to.
    if (window) window->onClosed.Add(this, &SettingWindow::OnVerifyCodeWindowClosed);
}

void SettingWindow::OnVerifyCodeWindowClosed() {
    // The code window hands over no result; its outcome is read from the cheat flag once it has
    // closed. If the flag is still off, needVerify stays set and another tap on the version opens
    // the window again.
    if (GameManager::inst()->cheat) {
        needVerify = false;
        AnalysticsUtil::NotifyMarkTester();
    }
    GameManager::inst()->CheckGMBtnVisible();
    RefreshVersionText();
}

void SettingWindow::OnSyncDataBtnClick() {
    if (RemoteSyncModel::inst()->isSyncing) return;
    // Locked before the sign-in starts, so that a second tap during it is refused by the check
    // above.
    Lock();
    AnalysticsUtil::CollectRemoteSyncDataStart();
    if (SignedInWithGoogle()) return PrepareSyncData();
    RemoteSyncTool::SignInForSync(ToWindow<FirebaseAuthResult>(
        this, [](SettingWindow& window, const auto& result) { window.OnSignedIn(result); }));
}

// A failed sign-in ends the sync here; a successful one goes on to the same PrepareSyncData that a
// player already signed in reaches directly.
void SettingWindow::OnSignedIn(const FirebaseAuthResult& result) {
    const char* provider = FIREBASE_PROVIDER_ID::GOOGLE;
    if (!result.succeed) {
        // A sign-in the player cancels comes back as a failure with code -1 ("google login
        // canceled"), and is told as one: this window has one answer for every refused sign-in.
        Log::Warning("{0} Login failed. errCode {1}, {2}", provider, result.errCode, result.errMsg);
        skin()->btnSyncData->ctrlSyncData->SetSelectedIndex(0);
        Unlock();
        AnalysticsUtil::CollectRemoteSyncDataEnd(SIGN_IN_FAILED, result.errCode, result.errMsg);
        return Tip(GameText::SYNC_LOGIN_FAILED(result.errCode));
    }
    const std::string name = Auth().GetDisplayName(provider);
    Log::Info("{0} LoginOk, userId: {1}, DisplayName: {2}, email: {3}", provider,
              Auth().GetUserId(), name, Auth().GetUserEmail());
    // The account is shown right away, as the refresh in Unlock comes only at the end of the sync.
    skin()->btnSyncData->ctrlSignin->SetSelectedIndex(1);
    skin()->btnSyncData->txtUserName->SetPlainText(name);
    PrepareSyncData();
    AnalysticsUtil::CollectLoginFirebase(Auth().GetUserId(), name, Auth().GetUserEmail());
}

void SettingWindow::PrepareSyncData() {
    // Both ways here have locked already. Locking sets plain values and keeps no count, so one
    // Unlock is enough.
    Lock();
    UISettingSyncBtn& button = *skin()->btnSyncData;
    button.ctrlSyncData->SetSelectedIndex(1);
    button.frmSyncProgress->Reset();
    // The bar takes 0.08 * 1.5 = 0.12 seconds to get there and then waits. An answer that comes
    // sooner carries it on from wherever it is.
    button.frmSyncProgress->Report(METADATA_PROGRESS);
    RemoteSyncTool::FetchMetaData(ToWindow<RemoteSyncMetaResult>(
        this, [](SettingWindow& window, const auto& result) { window.OnMetaData(result); }));
}

void SettingWindow::OnMetaData(const RemoteSyncMetaResult& result) {
    skin()->btnSyncData->frmSyncProgress->Report(UISyncProgressFrame::BEFORE_SYNC_PROGRESS);
    // Here and at a refusal no transfer ever starts, so the bar goes: left standing at a quarter
    // under the tip, it would read as a sync still under way.
    if (!result.succeed) {
        Log::Warning("firebase storage getmetadata failed. errCode: {0}, {1}", result.errCode,
                     result.errMsg);
        skin()->btnSyncData->ctrlSyncData->SetSelectedIndex(0);
        Unlock();
        Tip(Format("Fetch metadata failed. ErrCode {0}, {1}", result.errCode, result.errMsg));
        return AnalysticsUtil::CollectRemoteSyncDataEnd(METADATA_FAILED, result.errCode,
                                                        Format("meta: {0}", result.errMsg));
    }
    Log::Info("firebase storage getmetadata ok");
    DoSyncData(result.meta);
}

void SettingWindow::DoSyncData(const RemoteSyncCustomMeta& meta) {
    const RmtSyncDataType type = RemoteSyncTool::GetSyncType(meta);
    RmtSyncDataReject reject{};
    // On a refusal the call fills in the reason, which both the tip and the event need.
    if (!RemoteSyncTool::CanSyncData(meta, reject)) {
        Tip(RejectTip(reject, meta));
        skin()->btnSyncData->ctrlSyncData->SetSelectedIndex(0);
        Unlock();
        // A refusal shares its number with a failed metadata fetch. Code -1 and the text "reject
        // sync" tell it from the other, whose text begins with "meta".
        return AnalysticsUtil::CollectRemoteSyncDataEnd(
            METADATA_FAILED, -1, Format("reject sync: {0}", RemoteSyncTool::RejectName(reject)));
    }
    // Captured by value below, since the handler outlives this call. The bridge holds the frame by
    // Ref and drops reports that come after the frame has gone.
    const SyncProgressBridge bridge(skin()->btnSyncData->frmSyncProgress);
    const ProgressHandler progress{GameLifetime(), [bridge](float value) { bridge.Report(value); }};
    // Any type other than UPLOAD takes the download branch.
    const bool upload = type == RmtSyncDataType::UPLOAD;
    // One handler serves both transfers, as either result can be passed as a ServiceResult; the
    // captured flag keeps the direction for the messages.
    const auto end = [upload](SettingWindow& window, const ServiceResult& result) {
        window.OnSyncEnd(upload, result);
    };
    if (upload) {
        RemoteSyncTool::UploadData(meta, progress,
                                   ToWindow<FirebaseStorageUploadResult>(this, end));
    } else {
        RemoteSyncTool::DownloadData(meta, progress,
                                     ToWindow<FirebaseStorageDownloadResult>(this, end));
    }
}

void SettingWindow::OnSyncEnd(bool upload, const ServiceResult& result) {
    // Whatever the outcome, the transfer has ended: its bar runs to the end under the tip.
    skin()->btnSyncData->frmSyncProgress->Report(1);
    // Unlocks before the outcome is looked at, so success and failure both give the close button
    // back.
    Unlock();
    if (result.succeed) {
        Tip(GameText::SYNC_DATA_OK());
        return AnalysticsUtil::CollectRemoteSyncDataEnd(DONE, 0, "");
    }
    Tip(Format(upload ? "Upload failed. errCode: {0}, {1}" : "Download failed. errCode: {0}, {1}",
               result.errCode, result.errMsg));
    AnalysticsUtil::CollectRemoteSyncDataEnd(upload ? UPLOAD_FAILED : DOWNLOAD_FAILED,
                                             result.errCode, result.errMsg);
}

}  // namespace tarnwick
