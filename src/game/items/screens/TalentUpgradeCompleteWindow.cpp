/*
 * Shows the result of a talent upgrade that has already been made: the card at its new level, and
 * the attribute bonus before and after. Both levels come in through the constructor, because by
 * then the model holds only the new one; nothing is changed here. A click anywhere on the skin
 * closes the window.
 */
#include "game/items/screens/TalentUpgradeCompleteWindow.h"

#include "game/battle/hero/AttributeTool.h"
#include "game/core/SoundTool.h"
#include "game/items/TalentModel.h"

namespace tarnwick {

TalentUpgradeCompleteWindow::TalentUpgradeCompleteWindow(int talentIndex, int oldLevel,
                                                         int newLevel)
    : WindowOf(FULL_SCREEN), _talentIndex(talentIndex), _oldLevel(oldLevel), _newLevel(newLevel) {}

void TalentUpgradeCompleteWindow::InitView() {
    const TalentData& talent = TalentModel::inst()->lstTalentData[_talentIndex];
    UITalentGrid& grid = *skin()->frmTalentGrid;
    grid.ctrlTalentIndex->SetSelectedIndex(_talentIndex);
    grid.ShowLevel(_newLevel);
    grid.ctrlUnlock->SetSelectedIndex(1);

    UITalentUpgradeAttribute& attribute = *skin()->frmAttribute;
    const AttributeType type = talent.attributeType;
    attribute.txtAttributeType->SetText(AttributeTool::GetAttributeTypeDesc(type));
    // Both values come from GetBonus on the same talent, so only the level differs.
    attribute.txtOldAttributeValue->SetText(
        "+" + AttributeTool::GetAttributeValueDesc(type, talent.GetBonus(_oldLevel)));
    attribute.txtNewAttributeValue->SetText(
        "+" + AttributeTool::GetAttributeValueDesc(type, talent.GetBonus(_newLevel)));
}

void TalentUpgradeCompleteWindow::InitControl() {
    skin()->onClick.Add(this, &TalentUpgradeCompleteWindow::OnCloseBtnClick);
    SoundTool::inst()->PlaySoundEffect("Sound/Common/ShowWindow");
}

}  // namespace tarnwick
