/*
 * Picks the portrait by the hero's resource name, then plays one transition whose "End" label
 * closes the window.
 */
#include "game/battle/screens/HeroSuperSkillTachieWindow.h"

#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/core/SoundTool.h"
#include "game/heroes/HeroModel.h"

namespace tarnwick {

void HeroSuperSkillTachieWindow::InitView() {
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(_battleHeroInfo->heroId));
    skin()->imgHeroTachie->SetUrl("ui://HeroSuperSkillTachie/" + hero.resourceName);
    // Hooked before Play, so that the label cannot pass unheard.
    skin()->tShow->SetHook("End", {this, &HeroSuperSkillTachieWindow::Close});
    skin()->tShow->Play();
    SoundTool::inst()->PlaySoundEffect("Sound/Battle/SuperSkill/SuperSkillTachie");
}

}  // namespace tarnwick
