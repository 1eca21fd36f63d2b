/*
 * Runs one frame in a fixed order, alternating behaviour passes with the phase signals that other
 * systems connect to through On. Work from other threads waits in a locked mailbox until Step runs
 * it on the main thread. Pausing, the frame rate and the quit request are only state here, for the
 * owner of the loop to act on or read.
 */
#include "engine/scene/Engine.h"

#include <mutex>

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/scene/BehaviourLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace tarnwick::Engine {
namespace {

constexpr std::array PHASE_NAMES{"input",           "the start of a fixed step",
                                 "a fixed step",    "physics",
                                 "behaviour trees", "tweens",
                                 "animation",       "effects",
                                 "the UI",          "audio"};
// Catches a phase added without a name, but not two names in the wrong order.
static_assert(PHASE_NAMES.size() == static_cast<size_t>(Phase::COUNT));

struct State {
    std::array<Signal<>, PHASE_NAMES.size()> phases;
    int targetFrameRate = 60;
    std::optional<int> exitStatus;
    bool paused = false;
};

State& The() { return GlobalState<State>(); }

// Other threads reach this, so it cannot live among the globals.
class Mailbox {
public:
    static Mailbox& Instance() {
        // Never deleted, so a thread that still posts while the program's statics are destroyed
        // finds it intact.
        static Mailbox& mailbox = *new Mailbox;
        return mailbox;
    }
    void Put(std::function<void()> work) {
        const std::scoped_lock lock(_lock);
        _waiting.push_back(std::move(work));
    }
    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(_lock);
        // The batch leaves under the lock but runs after it is released, so work may itself call
        // Post without deadlock.
        return std::exchange(_waiting, {});
    }

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _waiting;
};

// What is posted meanwhile runs in the same pass.
void RunPostedWork() {
    // Ends only on an empty batch: work that posts itself again every time would hold up the frame
    // for good.
    while (true) {
        const auto batch = Mailbox::Instance().TakeAll();
        if (batch.empty()) return;
        for (const auto& work : batch) Guard("posted work", work);
    }
}

void Run(Phase phase) { On(phase).SendGuarded(PHASE_NAMES[static_cast<size_t>(phase)]); }

}  // namespace

void Step(double realSeconds) {
    BehaviourLoop& behaviours = *BehaviourLoop::inst();
    Time::BeginFrame(realSeconds);
    Scenes::AdvanceLoading();
    behaviours.StartNew();
    RunPostedWork();
    Run(Phase::INPUT);

    // May run several times in a frame or not at all, so whatever must happen once per frame
    // belongs outside.
    while (Time::NextFixedStep()) {
        Run(Phase::BEFORE_FIXED_STEP);
        behaviours.FixedStep();
        Run(Phase::FIXED_STEP);
        Run(Phase::PHYSICS);
        Routines::ResumeAfterFixedStep();
    }

    behaviours.Update();
    Run(Phase::TREES);
    Run(Phase::TWEENS);
    Routines::ResumeAfterUpdate();
    Run(Phase::ANIMATION);
    behaviours.LateUpdate();
    Run(Phase::EFFECTS);
    Run(Phase::UI);
    Run(Phase::AUDIO);

    // Compact renumbers the slots by which a pass walks, so it comes after the last pass.
    behaviours.Compact();
    FreeDestroyed();
    Prefs::Commit();
}

Signal<>& On(Phase phase) { return The().phases.at(static_cast<size_t>(phase)); }

void Post(std::function<void()> work) { Mailbox::Instance().Put(std::move(work)); }

void SetPaused(bool paused) {
    // Only a real change goes on, so a repeated call sends no second OnPause.
    if (std::exchange(The().paused, paused) == paused) return;
    BehaviourLoop::inst()->Pause(paused);
    Prefs::Commit();
}

int TargetFrameRate() { return The().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { The().targetFrameRate = framesPerSecond; }

// The highest status wins: 2 followed by 0 stays 2, and a negative one becomes 0.
void RequestQuit(int status) { The().exitStatus = std::max(status, ExitStatus()); }
bool IsQuitRequested() { return The().exitStatus.has_value(); }
int ExitStatus() { return The().exitStatus.value_or(0); }

void Shutdown() {
    // Quit goes first, while the objects that OnQuit may use still exist.
    BehaviourLoop::inst()->Quit();
    World::inst()->DestroyAll();
    TearDownGlobals();
    // The mailbox is not among the globals, so it is emptied separately; the work taken is
    // discarded without running.
    Mailbox::Instance().TakeAll();
    Prefs::Commit();
}

}  // namespace tarnwick::Engine
