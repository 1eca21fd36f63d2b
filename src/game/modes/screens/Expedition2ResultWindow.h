#pragma once

#include "game/battle/screens/ResultWindowBase.h"

namespace tarnwick {

// The end of a summit run: the floors passed counted up, a new season record, and the rewards
// that were paid. It pays nothing itself.
class Expedition2ResultWindow : public ResultWindowBase {
public:
    Expedition2ResultWindow(int passFloorCount, bool success, bool newRecord,
                            DropList lstResultDropInfo);

    // Of the floors of a whole run, truncated.
    static int PercentOfFloors(int passFloorCount);

private:
    Ref<Container> CreateSkin() override { return _frmResult = UIResultFrame::CreateInstance(); }
    UIResultInfoFrame& banner() const override { return *_frmResult->frmResultInfo; }
    Tally tally() const override;
    void ShowCount(const std::string& count) override { banner().txtGrade->SetText(count); }
    void RevealCounter() override;
    void InitView() override;

    Ref<UIResultFrame> _frmResult;
};

}  // namespace tarnwick
