/*
 * Starts the bar's music according to a tune number kept in the saved settings.
 */
#include "game/bar/BarTool.h"

#include "engine/data/Prefs.h"
#include "game/core/EventCenter.h"
#include "game/core/SoundTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

void BarTool::PlayBarBGM() {
    constexpr float VOLUME = 0.4f;
    const int tune = Prefs::GetInt(PrefsKey::UNLOCK_BAR_BGM);
    if (tune == 0) return EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, true);
    // A saved 2, for example, plays "Sound/Bar/BGM2".
    SoundTool::inst()->PlayBGM(Format("Sound/Bar/BGM{0}", tune), VOLUME, true);
}

}  // namespace tarnwick
