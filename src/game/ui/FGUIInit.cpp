/*
 * Hooks the UI toolkit up to the game's fonts, sounds and clicks. The font is set on waking and
 * again at each language change, while Init has to be called from outside before buttons sound.
 */
#include "game/ui/FGUIInit.h"

#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"
#include "widgets/UiSettings.h"

namespace tarnwick {

void FGUIInit::OnWake() {
    // A second instance stops here, so it neither outlives its scene nor listens for the language.
    if (!ClaimInstance()) return;
    object().KeepAcrossScenes();
    RefreshDefaultFont();
    EventCenter::AddListener(SelfEventType::UPDATELANGUAGE, this, &FGUIInit::OnLangueChange);
}

void FGUIInit::OnStart() { UiRoot::inst()->onClickCapture.Add(this, &FGUIInit::OnRootClick); }

void FGUIInit::Init() {
    UiSettings::inst()->buttonSound = "Sound/Common/CommonClick";
    UiSettings::inst()->playSound = {
        this, [](const std::string& path) { SoundTool::inst()->PlaySoundEffect(path); }};
}

void FGUIInit::RefreshDefaultFont() {
    const LangueConfig* language = LangueDefine::Find(LangueModel::inst()->langueCode());
    // A language code without a config gives an empty font name.
    UiSettings::inst()->defaultFont = language ? language->fontName : "";
}

void FGUIInit::OnLangueChange() {
    GameTool::DestroyGameTip();
    RefreshDefaultFont();
}

void FGUIInit::OnRootClick() {
    const auto window = UiRoot::inst()->GetTopWindow().As<WindowExtend>();
    // Only the top window is looked at, so one tap closes at most one window.
    if (!window || !window->closeWhenClickBlank) return;
    if (!Stage::inst()->touchTarget()->IsInside(window)) window->Close();
}

}  // namespace tarnwick
