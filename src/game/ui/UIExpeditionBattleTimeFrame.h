#pragma once

#include "engine/core/Format.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The expedition's battle time: a bar for what the team has, and a marker for what it has used.
// All times are seconds.
class UIExpeditionBattleTimeFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionBattleTimeFrame, "Common/ExpeditionBattleTimeFrame");

    void SetHasBattleTime(float hasBattleTime, float timeLimit) {
        imgBar->SetFillAmount(hasBattleTime / timeLimit);
        imgHasBattleTime->SetX(MarkAt(hasBattleTime / timeLimit));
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
