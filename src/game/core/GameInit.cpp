/*
 * Brings the game up in stages. Waking sets the frame rate and registers the windows; starting
 * prepares the timers and runs a routine that waits for storage permission before it initialises
 * the services, the UI, the game manager and the preload. A message later reports that the online
 * services are done, which starts the ads and login and lets the per-frame update reach the auth
 * interface.
 */
#include "game/core/GameInit.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "game/ads/AdAgent.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/core/Preload.h"
#include "game/core/TimeManager.h"
#include "game/data/GlobalDef.h"
#include "game/online/LoginController.h"
#include "game/online/ThirdInit.h"
#include "game/online/ThirdSDK.h"
#include "game/ui/FGUIInit.h"
#include "game/ui/WinTool.h"

namespace tarnwick {
namespace {

constexpr int RENDER_WIDTH = 720;
constexpr int RENDER_HEIGHT = 1280;

// Asks once, and then waits for as long as it takes.
Routine WaitForStoragePermission() {
    const auto granted = [] { return Permissions::IsGranted(GameInit::STORAGE_PERMISSION); };
    // Either the bundled resource or a permission already held skips the request.
    if (Resources::Exists("Data/PermissionCheckData") || granted()) co_return;
    Permissions::Request(GameInit::STORAGE_PERMISSION);
    co_await Until(granted);
}

}  // namespace

Vec2i GameInit::RenderSizeFor(Vec2i screen) {
    // A screen that is small in even one direction is left as it is.
    if (screen.x <= RENDER_WIDTH || screen.y <= RENDER_HEIGHT) return screen;
    const float ratio = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // Narrower than 9:16 fixes the width: 1080 by 2400 has ratio 0.45 and gives 720 by 1600.
    // Otherwise the height is fixed: 1536 by 2048 has ratio 0.75 and gives 960 by 1280.
    if (ratio < float{RENDER_WIDTH} / RENDER_HEIGHT) {
        return {RENDER_WIDTH, Math::RoundToInt(RENDER_WIDTH / ratio)};
    }
    return {Math::RoundToInt(ratio * RENDER_HEIGHT), RENDER_HEIGHT};
}

void GameInit::OnWake() {
    if (!ClaimInstance()) return;
    object().KeepAcrossScenes();
    Engine::SetTargetFrameRate(GlobalDef::FRAME_RATE);
    SetResolution();
    WinTool::RegisteWindows();
}

// The engine's logical screen has one size on every display, so it can only be checked.
void GameInit::SetResolution() {
    const Vec2i screen{Screen::WIDTH, Screen::HEIGHT};
    if (const Vec2i capped = RenderSizeFor(screen); capped != screen) {
        Log::Warning("The logical screen should be {0} by {1}", capped.x, capped.y);
    }
}

void GameInit::OnStart() {
    // Listens before InitGame runs, so that a message sent early in the start-up is not missed.
    Message::AddListener(MsgType::THIRD_DEPENDENCES_OVER, this, &GameInit::OnDependencesOver);
    TimeManager::Init();
    StartRoutine(InitGame());
}

Routine GameInit::InitGame() {
    // Nothing below runs until the permission is there, so a refusal holds up the whole start.
    co_await WaitForStoragePermission();
    AnalysticsUtil::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_THIRDSDK_INIT_START);
    ThirdInit::inst()->Init();
    FGUIInit::inst()->Init();
    GameManager::inst()->Init();
    Preload::inst()->Init();
}

void GameInit::OnDependencesOver() {
    AnalysticsUtil::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS::LOAD_THIRDSDK_INIT_END);
    GameModel::inst()->thirdDependencesOver = true;
    InitAdBroker();
    AnalysticsUtil::SendTempEvents();
    LoginController::inst()->OnDependencesOver();
}

void GameInit::InitAdBroker() {
    const Ref<AdAgent> agent = AdAgent::inst();
    if (!agent) return Log::Warning("there is no ad agent; no ads will show");
    // The start-up goes on without ads.
    Guard("InitAdBroker", [&] {
        agent->InitAd();
        agent->AppStart();
    });
}

void GameInit::OnUpdate() {
    // The auth interface is left alone until OnDependencesOver has set this flag.
    if (!GameModel::inst()->thirdDependencesOver) return;
    ThirdSDK::GetAuthInterface()->Update();
}

void GameInit::OnPause(bool paused) {
    // The engine reports both pausing and resuming here; only resuming matters.
    if (paused) return;
    ThirdInit::inst()->OnActive();
}

}  // namespace tarnwick
