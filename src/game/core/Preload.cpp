/*
 * Drives the start of the game as a chain of coroutines, each awaited before the next, that share
 * one loading bar. Tables come first, then the shared UI packages, the islands and the bar room,
 * and the music, whose decoding was started at the outset. The chain ends by entering the tutorial
 * battle or activating the main scene, while a second routine beside it changes the tip. The bar
 * is cut into phases, so a step reports its own progress from 0 to 1.
 */
#include "game/core/Preload.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scenes.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarScene.h"
#include "game/core/AssetManager.h"
#include "game/core/Extensions.h"
#include "game/core/GameAudioControl.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/home/screens/Island.h"
#include "game/ui/UITool.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using enum NEW_PLAYER_LOAD_PROGRESS;

// Shares of the bar.
struct Weights {
    float data;
    float packages;
    float music;
    float mainScene;
};
// Each set adds up to 1, so the last phase ends with a full bar. A new player goes to the tutorial
// without loading the main scene here, so that share is 0.
constexpr Weights RETURNING_PLAYER{0.5f, 0.1f, 0.2f, 0.2f};
constexpr Weights NEW_PLAYER{0.6f, 0.15f, 0.25f, 0};

constexpr const char* PACKAGE = "Preload";
constexpr int TUTORIAL_SECTION = 0;
constexpr float GLIDE_SECONDS = 0.2f;
constexpr float TIP_SECONDS = 2.5f;

struct SharedPackage {
    const char* name;
    // It survives a change of language.
    bool persistent = false;
    // The tutorial battle does without it.
    bool forMainScreen = false;
};
constexpr SharedPackage SHARED_PACKAGES[] = {
    {"Common"},
    {"ItemIcon", true},
    {"HeroHeadIcon", true},
    {"HeroSkillIcon", true},
    {"BattleSkillIcon", true},
    {"GM", true},
    {"Main", false, true},
    {"Equip", false, true},
    {"Talent", false, true},
    {"Store", false, true},
    {"ActivitySection", false, true},
};

float Share(int done, int count) { return static_cast<float>(done) / static_cast<float>(count); }

// A held scene stops at 0.9, which has to look like the end; the start is hurried to match.
float ShownSceneProgress(float progress) {
    constexpr float HURRIED_UNTIL = 0.3f;
    constexpr float HELD_AT = 0.9f;
    if (progress >= HELD_AT) return 1;
    if (progress <= HURRIED_UNTIL) return 2 * progress;
    // From 0.6 on the bar moves at half the speed of the load: 0.6 shows as 0.75, and just under
    // 0.9 shows as almost 0.9, from where it jumps to 1.
    return 2 * HURRIED_UNTIL + (progress - HURRIED_UNTIL) / 2;
}

}  // namespace

void Preload::Init() {
    ShowFrame();
    StartRoutine(PreloadAssets());
    StartRoutine(ShowGameTip());
}

void Preload::OnDestroy() {
    if (_frmPreload) _frmPreload->Dispose();
    UITool::RemovePackage(PACKAGE);
}

void Preload::ShowFrame() {
    UITool::LoadUIPackage(PACKAGE);
    _frmPreload = UIPreloadFrame::CreateInstance();
    _frmPreload->MakeFullScreen();
    // Index 0 puts the frame beneath the root's other children.
    UiRoot::inst()->AddChildAt(_frmPreload, 0);
    _frmPreload->pgbLoading->SetMax(1);
    _frmPreload->pgbLoading->SetValue(0);
}

Routine Preload::PreloadAssets() {
    AnalysticsUtil::CollectNewPlayerLoadEvent(LOAD_PROGRESS_BAR_START);
    StartDecodingBGMs();
    co_await NextFrame();

    const bool isNewPlayer = GameManager::inst()->GetNewPlayers() == 0;
    const Weights weights = isNewPlayer ? NEW_PLAYER : RETURNING_PLAYER;
    // A returning player gets 0 to 0.5 for data, 0.5 to 0.6 for packages, 0.6 to 0.8 for music and
    // 0.8 to 1 for the scene. Half the packages then show as 0.5 + 0.1 * 0.5 = 0.55.
    const Phase data{0, weights.data};
    const Phase packages = data.Next(weights.packages);
    const Phase music = packages.Next(weights.music);

    co_await PreloadDatas(data);
    co_await NextFrame();
    co_await PreloadCommonUIPackages(packages, isNewPlayer);
    GameManager::inst()->CheckGMBtnVisible();
    co_await NextFrame();
    LoadIslands();
    BarManager::LoadRoom();
    co_await PreloadBGMs(music);
    co_await NextFrame();
    if (isNewPlayer) {
        co_await EnterTutorial();
    } else {
        co_await PreloadAndEnterMainScene(music.Next(weights.mainScene));
    }
}

Routine Preload::PreloadDatas(Phase phase) {
    while (!GameManager::inst()->dataLoadedComplete) {
        _frmPreload->pgbLoading->SetValue(phase.At(GameManager::inst()->dataLoadProgress));
        co_await NextFrame();
    }
}

Routine Preload::PreloadCommonUIPackages(Phase phase, bool isNewPlayer) {
    List<SharedPackage> packages;
    for (const SharedPackage& package : SHARED_PACKAGES) {
        // For a new player 6 of the 11 packages remain. Progress is counted over this filtered
        // list, so the phase still ends full.
        if (!isNewPlayer || !package.forMainScreen) packages.Add(package);
    }
    for (int i = 0; i < packages.Count(); ++i) {
        UITool::LoadUIPackage(packages[i].name, !packages[i].persistent);
        _frmPreload->pgbLoading->SetValue(phase.At(Share(i + 1, packages.Count())));
        co_await NextFrame();
    }
}

// The music decodes on worker threads while the tables and packages load.
void Preload::StartDecodingBGMs() {
    for (const char* name : GameAudioControl::ARR_BGM_NAME) {
        _music.push_back(AudioClip::StartLoad(Format("Sound/BGM/{0}", name)));
    }
}

// One piece a frame, whether or not its thread has ended sooner, keeps the bar moving and a
// replayed script's frames the same.
Routine Preload::PreloadBGMs(Phase phase) {
    const int count = static_cast<int>(_music.size());
    for (int i = 0; i < count; ++i) {
        const AudioClip* clip = _music[i].Take();
        if (!clip) AssetManager::WarnMissing(_music[i].path());
        // The slot is the track's place in ARR_BGM_NAME, as _music was filled in that order. A
        // track that failed to load leaves a null there, and loading goes on.
        GameAudioControl::inst()->BackMusic[i] = clip;
        GlideBarTo(phase.At(Share(i + 1, count)));
        co_await NextFrame();
    }
    _music.clear();
}

Routine Preload::EnterTutorial() {
    co_await BarAtRest();
    co_await NextFrame();
    AnalysticsUtil::CollectNewPlayerLoadEvent(LOAD_PROGRESS_BAR_END);
    GameTool::EnterBattle(TUTORIAL_SECTION);
}

Routine Preload::PreloadAndEnterMainScene(Phase phase) {
    const Shared<SceneLoad> load = Scenes::LoadAsync("MainScene");
    // Held back so that the new scene can't replace this one before the bar has reached its end.
    load->allowActivation = false;
    while (true) {
        const float shown = ShownSceneProgress(load->progress);
        GlideBarTo(phase.At(shown));
        // The exact comparison works because ShownSceneProgress returns a literal 1 from 0.9 on.
        // An open GameStartAnimationWindow holds the scene back as well.
        if (shown == 1 && !WindowManager::IsOpenedOrOpening("GameStartAnimationWindow")) break;
        co_await NextFrame();
    }
    co_await BarAtRest();
    // Reported first, as the new scene ends this routine.
    AnalysticsUtil::CollectNewPlayerLoadEvent(LOAD_PROGRESS_BAR_END);
    load->allowActivation = true;
}

Routine Preload::ShowGameTip() {
    List<GameTipData>& tips = GameModel::inst()->lstGameTipData;
    // With an empty list the modulo below would divide by zero. The shuffle then reorders the
    // model's own list, not a copy.
    co_await Until([&tips] { return !tips.empty(); });
    Extensions::Shuffle(tips);
    for (int index = 0;; index = (index + 1) % tips.Count()) {
        _frmPreload->txtTip->SetText(tips[index].tipContent_t());
        co_await Seconds(TIP_SECONDS);
    }
}

void Preload::GlideBarTo(float value) {
    // Set here and cleared when the tween ends. BarAtRest polls it, so that the bar is seen to
    // arrive before the scene changes.
    _barGliding = true;
    _frmPreload->pgbLoading->TweenValue(value, GLIDE_SECONDS,
                                        {this, [this] { _barGliding = false; }});
}

Wait Preload::BarAtRest() {
    return Until([this] { return !_barGliding; });
}

}  // namespace tarnwick
