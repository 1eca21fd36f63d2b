/*
 * Runs a progress bar smoothly from the value it shows to each newly reported one. Callers stop
 * the running tween before they start another, and the new one sets out from fProgress, which
 * ShowProgress keeps at the value last drawn. SyncProgressBridge does the same after squeezing a
 * transfer's 0 to 1 into the middle share of the bar.
 */
#include "game/home/screens/SettingComponents.h"

#include <cmath>

#include "engine/core/Format.h"

namespace tarnwick {

void UISyncProgressFrame::OnConstructed() { _maskSize = barSyncProgress->imgMask->size(); }

void UISyncProgressFrame::Reset() {
    StopProgress();
    ShowProgress(0);
}

void UISyncProgressFrame::Report(float value) {
    StopProgress();
    AnimateProgress(fProgress, value);
}

void UISyncProgressFrame::StopProgress() { _tween.Kill(); }

void UISyncProgressFrame::AnimateProgress(float from, float to) {
    to = std::min(to, 1.f);
    // A report below the shown value does not move the bar back; it stays where the stopped tween
    // left it.
    if (from > to) return;
    // The duration follows the distance, which keeps the speed even: from 0.265 to 0.85 takes
    // 0.585 * 1.5 = 0.8775 seconds.
    _tween = Tweens::Value(this, from, to, (to - from) * TOTAL_TIME, [this](float value) {
                 ShowProgress(value);
             }).SetUnscaled();
}

void UISyncProgressFrame::ShowProgress(float value) {
    fProgress = value;
    // Rounds to two decimals of a percent: 0.26543 gives 2654.3, then 2654, then 26.54.
    const double percent = std::round(static_cast<double>(value) * 10000) / 100;
    txtProgress->SetText(Format("{0}%", percent));
    barSyncProgress->imgMask->SetX(fProgress * (_maskSize.x - _maskSize.y));
}

void SyncProgressBridge::Report(float value) const {
    if (!frmProgress) return;
    frmProgress->StopProgress();
    // A transfer that is half done lands at 0.265 + 0.585 * 0.5 = 0.5575.
    frmProgress->AnimateProgress(
        frmProgress->fProgress,
        UISyncProgressFrame::BEFORE_SYNC_PROGRESS +
            (UISyncProgressFrame::AFTER_SYNC_PROGRESS - UISyncProgressFrame::BEFORE_SYNC_PROGRESS) *
                value);
}

}  // namespace tarnwick
