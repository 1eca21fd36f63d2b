/*
 * Keeps the completed steps in the saved preferences and tells listeners when the current step,
 * which is not saved, changes.
 */
#include "game/home/GuideModel.h"

#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

void GuideModel::LoadGuideInfo() {
    dicGuideInfo = LoadSavedOrNew<Map<std::string, bool>>(PrefsKey::GUIDE_INFO);
}

void GuideModel::SetGuideComplete(const std::string& key) {
    if (IsGuideComplete(key)) return;
    dicGuideInfo.Set(key, true);
    SaveJson(PrefsKey::GUIDE_INFO, dicGuideInfo);
}

void GuideModel::SetCurrGuideKey(std::string_view key) {
    // Checks run every second, so an unchanged key must stay silent.
    if (key == _currGuideKey) return;
    _currGuideKey = key;
    SendEvent(GuideEvent::CURR_GUIDE_CHANGE);
}

}  // namespace tarnwick
