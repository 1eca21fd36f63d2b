/*
 * Supplies what the base window's reveal needs for a section counted in maps: the tally, the
 * section label and the order in which the counter's surroundings appear.
 */
#include "game/battle/screens/ResultWindow.h"

#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/home/screens/EvaluateWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

ResultWindow::Tally ResultWindow::tally() const {
    return {banner().txtGrade, _battleResult.passMapCount,
            GameManager::inst()->GetSectionMapCount(_battleResult.section)};
}

void ResultWindow::InitView() {
    ResultWindowBase::InitView();
    const SectionData& row = Must(GameManager::inst()->GetSectionData(_battleResult.section));
    const bool isChapter = row.sectionGroup == SectionGroup::NORMAL_MODE;
    banner().txtSection->SetText(isChapter ? Format(GameText::SECTION(), row.section) : "");
}

void ResultWindow::RevealCounter() {
    ScaleIn(banner().imgStageLevel);
    // InitView leaves the label empty outside the normal chapters, and then its picture stays out
    // too.
    if (!banner().txtSection->text().empty()) {
        ScaleIn(banner().txtSection);
        ScaleIn(banner().imgSection);
    }
    ScaleIn(banner().txtGrade);
}

void ResultWindow::OnClickFrame() {
    if (!_battleResult.firstPass || Prefs::HasKey(PrefsKey::APP_EVALUATE)) {
        return ResultWindowBase::OnClickFrame();
    }
    // Stored before the rating opens, so it is asked for once. This tap sends no close message;
    // the next one finds the key and takes the base's path.
    Prefs::SetString(PrefsKey::APP_EVALUATE, "1");
    WindowManager::Open<EvaluateWindow>();
}

}  // namespace tarnwick
