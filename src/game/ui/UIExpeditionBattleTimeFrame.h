#pragma once

#include <algorithm>

#include "engine/core/Format.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The expedition's battle time: a bar for what the team has, and a marker for what it has used.
// All times are seconds. The bar's whole length is the most a stage can hold, so a stage that has
// just begun fills only a small part of it, and each reward visibly lengthens it.
class UIExpeditionBattleTimeFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionBattleTimeFrame, "Common/ExpeditionBattleTimeFrame");

    // More time than the bar holds, as a run saved under older tables may have, fills it.
    void SetHasBattleTime(float hasBattleTime, float timeLimit) {
        const float share = std::min(hasBattleTime / timeLimit, 1.f);
        imgBar->SetFillAmount(share);
        imgHasBattleTime->SetX(MarkAt(share));
    }

    void SetUsedBattleTime(float usedBattleTime, float timeLimit) {
        const int seconds = Math::TruncateToInt(usedBattleTime);
        txtUsedBattleTime->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
        imgUsedBattleTime->SetX(MarkAt(std::min(usedBattleTime / timeLimit, 1.f)));
        txtUsedBattleTime->SetX(imgUsedBattleTime->x());
    }

    Child<Image> imgBar{this, "imgBar"};
    Child<Image> imgHasBattleTime{this, "imgHasBattleTime"};
    Child<Image> imgUsedBattleTime{this, "imgUsedBattleTime"};
    Child<TextField> txtUsedBattleTime{this, "txtUsedBattleTime"};

private:
    float MarkAt(float share) const { return imgBar->x() + share * imgBar->width(); }
};

}  // namespace tarnwick
