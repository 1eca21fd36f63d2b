/*
 * Puts given states and numbers into the buttons' controllers, motions and texts.
 */
#include "game/home/screens/MainButtons.h"

#include "game/data/GameText.h"

namespace tarnwick {

void AttentionBtn::SetAttention(bool on) {
    ctrlAttention->SetSelectedIndex(on);
    for (Transition* motion : {&*tAttention, &*tDot}) {
        if (!on) {
            motion->Stop();
        } else if (!motion->playing()) {
            // A motion that is already playing is left alone, so repeated calls do not restart it.
            motion->Loop();
        }
    }
}

void UIMatchTokenBtn::ShowMatchInfo(int matchCount, int matchLevel) {
    matchLevelCom->lblLevel->SetText(std::to_string(matchLevel));
    lblMatchDesc->SetText(GameText::MATCH_TOKEN_BTN_DESC(matchCount));
}

}  // namespace tarnwick
