/*
 * Fills a full-screen window with a merged piece and its gains over a second piece that serves as
 * the "before" side. InitView draws the backdrop, the piece and its texts from the two stored
 * pieces, and InitControl connects the one button, which plays a sound and closes the window.
 */
#include "game/equipment/screens/EquipCompoundSuccessWindow.h"

#include "engine/draw/Template.h"
#include "game/core/SoundTool.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/screens/EquipTexts.h"
#include "game/ui/RarityBackdrop.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr const char* GRID_EFFECT = "Perfabs/Wyv_kuang01";
constexpr float GRID_EFFECT_SCALE = 140;

}  // namespace

// Both pieces must be set, as InitView and ShowGains dereference them without a check.
EquipCompoundSuccessWindow::EquipCompoundSuccessWindow(Shared<EquipInfo> baseEquipInfo,
                                                       Shared<EquipInfo> compoundEquipInfo)
    : WindowOf(FULL_SCREEN),
      _baseEquipInfo(std::move(baseEquipInfo)),
      _compoundEquipInfo(std::move(compoundEquipInfo)) {}

void EquipCompoundSuccessWindow::InitView() {
    ShowRarityBackdrop(skin()->fullScreenEffectHolder, _compoundEquipInfo->quality(),
                       skin()->height());
    ShowInHolder(skin()->gridEffectHolder, Template::Load(GRID_EFFECT), GRID_EFFECT_SCALE);
    skin()->frmEquipGrid->UpdateEquipInfo(_compoundEquipInfo);
    EquipTexts::ShowNameAndQuality(*_compoundEquipInfo, *skin()->txtEquipName,
                                   *skin()->txtEquipQuality);
    ShowGains();
}

void EquipCompoundSuccessWindow::InitControl() {
    skin()->btnGet->onClick.Add(this, &EquipCompoundSuccessWindow::OnBtnGetClick);
}

void EquipCompoundSuccessWindow::ShowGains() {
    const EquipInfo& before = *_baseEquipInfo;
    const EquipInfo& after = *_compoundEquipInfo;
    skin()->txtLevelLimit->SetText(EquipTexts::LevelCapChange(before, after));
    skin()->txtBaseAttribute->SetText(EquipTexts::BaseAttributeChange(before, after));

    const List<Ref<TextField>> fields = {skin()->txtExtraAttribute1, skin()->txtExtraAttribute2,
                                         skin()->txtExtraAttribute3};
    const List<std::string> lines = EquipTexts::NewExtraAttributes(before.data(), after.data());
    // One field per new attribute, filled from the first. The list may have at most three lines,
    // as there are three fields; with fewer, the remaining fields are left untouched.
    for (int index = 0; index < lines.Count(); ++index) fields[index]->SetText(lines[index]);
}

// Grants nothing: EquipCompoundWindow has carried out the merge before it opens this window.
void EquipCompoundSuccessWindow::OnBtnGetClick() {
    SoundTool::inst()->PlaySoundEffect("Sound/Common/GetReward");
    Close();
}

}  // namespace tarnwick
