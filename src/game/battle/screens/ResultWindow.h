#pragma once

#include "game/battle/screens/ResultWindowBase.h"

namespace tarnwick {

// The result of a section that is measured in maps. The player's first win asks for a rating.
class ResultWindow : public ResultWindowBase {
public:
    explicit ResultWindow(BattleResult battleResult) : ResultWindowBase(std::move(battleResult)) {}

private:
    Ref<Container> CreateSkin() override { return _frmResult = UIResultFrame::CreateInstance(); }
    UIResultInfoFrame& banner() const override { return *_frmResult->frmResultInfo; }
    Tally tally() const override;
    void ShowCount(const std::string& count) override { banner().txtGrade->SetText(count); }
    void RevealCounter() override;
    void InitView() override;
    void OnClickFrame() override;

    Ref<UIResultFrame> _frmResult;
};

}  // namespace tarnwick
