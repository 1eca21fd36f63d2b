#include "engine/gui/Debugger.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/PlatformTool.h"
#include "game/tools/screens/GMComponents.h"
#include "game/tools/screens/InGameGMWindow.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr int GM_BTN_SORTING_ORDER = 2000;
constexpr float GM_BTN_SIZE = 100;
constexpr float GM_BTN_Y = 100;
constexpr float GM_BTN_Y_UNDER_NOTCH = 190;
constexpr const char* GM_BTN_TEXT = "GM";

// The log holds the account's id and address, so the console shows only to developers.
bool ConsoleAllowed(bool cheat) { return cheat || Settings::GetFlag("CONSOLE"); }

}  // namespace

void GameManager::CheckConsole() {
    const Ref<Debugger> console = object().Find<Debugger>();
    if (ConsoleAllowed(cheat) == static_cast<bool>(console)) return;
    if (console) return console->DestroyComponent();
    const Ref<Debugger> added = object().Add<Debugger>();
    added->environment = {"Tarnwick", Device::appVersion(), "Tarnwick",
                          Device::Current().uniqueId()};
}

void GameManager::CheckGMBtnVisible() {
    CheckConsole();
    if (cheat && GameTool::CanOpenGMBtn()) {
        if (!_btnGM) CreateGMBtn();
        _btnGM->SetVisible(true);
    } else if (_btnGM) {
        _btnGM->SetVisible(false);
    }
}

void GameManager::CreateGMBtn() {
    _btnGM = UIGMBtn::CreateInstance();
    _btnGM->name = "btnGM";
    _btnGM->SetSortingOrder(GM_BTN_SORTING_ORDER);
    _btnGM->SetText(GM_BTN_TEXT);
    _btnGM->SetSize({GM_BTN_SIZE, GM_BTN_SIZE});
    _btnGM->SetPosition({0, PlatformTool::hasBangs ? GM_BTN_Y_UNDER_NOTCH : GM_BTN_Y});
    _btnGM->onClick.Add(this, &GameManager::OnGMBtnClick);
    UiRoot::inst()->AddChild(_btnGM);
    // Its first glyphs take long to draw, and the panel is wanted at once in the middle of a fight.
    WindowManager::Prepare<InGameGMWindow>();
}

void GameManager::OnGMBtnClick() {
    if (WindowManager::IsOpenedOrOpening<InGameGMWindow>()) {
        WindowManager::Close<InGameGMWindow>();
    } else {
        WindowManager::Open<InGameGMWindow>();
    }
    _btnGM->SetText(GM_BTN_TEXT);
}

}  // namespace tarnwick
