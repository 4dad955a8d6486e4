/*
 * Runs one launch of an application: the constructor installs the host and loads the first scene,
 * Frame moves each system on in a fixed order, and the destructor takes it all down. The systems
 * are reached through static functions and share the installed host, so the order of the calls
 * matters in each of these functions.
 */
#include "platform/Engine.h"

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/Device.h"
#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/MainThread.h"
#include "platform/core/NumberText.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/storage/PrefStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"

namespace {

void RunHooks(const AppDefinition::Steps& hooks) {
    for (const auto& hook : hooks) Guarded(hook);
}

// Pending starts come before every kind of tick, so that nothing enabled in mid-frame is ticked before it has started.
void PhysicsStep() {
    Lifecycle::RunStarts();
    Physics::BeginStep();
    DispatchedBehaviour::DispatchFixedStep();
    Physics::DeliverTriggers();
}

void FrameUpdates() {
    Lifecycle::RunStarts();
    DispatchedBehaviour::DispatchFrame();
    Lifecycle::RunUpdates();
}

void LateUpdates() {
    Lifecycle::RunStarts();
    DispatchedBehaviour::DispatchLateFrame();
    Lifecycle::RunLateUpdates();
}

}  // namespace

Engine::Engine(const AppDefinition& app, Host services) : host(std::move(services)) {
    // Both checks come before any shared state is touched, so a refused launch leaves a running
    // one as it was.
    if (Application::IsLaunched()) throw std::logic_error("only one launch can run at a time");
    if (app.scenes.empty()) throw std::logic_error("an application needs a scene");

    // What an earlier launch left behind goes first, before the lines below write state for this
    // one.
    PerLaunchBase::ResetAll();
    MainThread::DropPosted();
    Application::SetHost(&host);
    Log::SetEnabled(true);
    Random::Seed(host.seed);
    NumberText::SetDecimalSeparator(host.device.DecimalSeparator());
    Input::SetScreenSize(host.screenSize);

    Scenes::Open(app.scenes);
    RunHooks(app.atRegistration);
    RunHooks(app.beforeFirstScene);
    Scenes::LoadFirst();
    RunHooks(app.afterFirstScene);
}

Engine::~Engine() {
    // The scenes close while the host is still installed, and what they save in doing so is
    // included in the flush below.
    Scenes::Close();
    MainThread::DropPosted();
    host.prefs.Flush();
    Log::SetEnabled(false);
    Application::SetHost(nullptr);
    // Statics let go of what they hold of this host while it is still there.
    PerLaunchBase::ResetAll();
}

void Engine::Frame(double realSeconds) {
    if (paused) {
        Time::SkipRealTime(realSeconds);
        return;
    }

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    MainThread::RunPosted();
    Scenes::AdvanceLoads();
    // A frame may hold no physics step at all, so the starts cannot be left to PhysicsStep.
    Lifecycle::RunStarts();
    while (Time::TakeStep()) PhysicsStep();
    Guarded(Ui::Update);
    FrameUpdates();
    DelayedCalls::RunDue();
    RoutineRunner::ResumeDue();
    // Animators come after updates and routines, so a trigger set there acts in the same frame.
    // Tweens follow, so where both write the same property the tween's value stays.
    Guarded(Animator::AdvanceAll);
    Guarded(Tweens::AdvanceAll);
    LateUpdates();
    Lifecycle::DestroyDoomed();
    host.prefs.EndFrame(Time::RealNow());
}

void Engine::SetPaused(bool value) {
    if (value == paused) return;
    paused = value;
    host.audio.SetMuted(paused);
    // Whether a component is running is asked at its turn, as an earlier callback may have
    // disabled it.
    for (const Ref<Component>& component : Scenes::Components(false)) {
        if (component->IsRunning()) Guarded([&] { component->OnAppPause(paused); });
    }
    // The flush comes after the callbacks, so that it includes what they have just saved.
    if (paused) host.prefs.Flush();
}
