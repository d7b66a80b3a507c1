/*
 * Checks what an App reports when it ends and what the engine's static reads return afterwards,
 * with a new App or with none. Two tests drop the app while objects, routines or tasks still exist
 * and look for the message about survivors. The other two disturb the state with DirtyEngineState,
 * end that game and compare with ExpectFreshEngineState, so a new piece of per-game state belongs
 * in both helpers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "EngineTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderQueue.h"

using engine::Application;
using engine::AudioListener;
using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Time;

namespace {

using AppTest = EngineTest;

engine::Routine EveryFrame() {
  while (true) co_await engine::Wait::NextFrame();
}

// Its condition stays false, so the task is still waiting whenever the app ends.
engine::Task<> Never() {
  co_await engine::Wait::Until([] { return false; });
}

class Runner : public engine::Component {
 public:
  void Start() override { StartRoutine(EveryFrame()); }
};

TEST_F(AppTest, ObjectsAndCoroutineFramesThatOutliveTheAppAreReported) {
  // The shared pointer keeps the object alive past the App. The routine below is created but never
  // started, so its coroutine frame belongs to the local and also still exists at the reset.
  const std::shared_ptr<engine::Object> kept = GameObject::Create("kept")->shared_from_this();
  const engine::Routine unstarted = EveryFrame();
  app.reset();
  // The object and its transform.
  EXPECT_TRUE(Logged("App ended with 2 live objects and 1 coroutine frames"));
}

TEST_F(AppTest, RunningRoutinesAndWaitingTasksEndWithTheApp) {
  GameObject::Create("runner")->AddComponent<Runner>();
  const engine::Task<> waiting = Never();
  // Gives the component's Start a chance to run, since the routine is started only there.
  Step(2);
  app.reset();
  // Ending the app must free the running routine and the waiting task even though the test still
  // has the task in hand. That task then reads as not completed, because it was cut off and did
  // not finish.
  EXPECT_FALSE(Logged("App ended with"));
  EXPECT_FALSE(waiting.IsCompleted());
}

// Leaves every per-game piece of engine state away from where a new game starts: clocks run,
// a pause held, keys and the pointer held, events waiting for the next frame, a small screen,
// the network gone, the game paused by the system, the sound turned down.
void DirtyEngineState(engine::PauseToken& pause) {
  // These frames run before the hold, which brings the time scale to 0, so that the game clock
  // moves off zero as well as the unscaled ones.
  for (int frame = 0; frame < 3; ++frame) engine::App::Get().Frame(0.25);
  pause.Hold();
  Time::SetTargetFrameRate(30);
  Input::PressKey(KeyCode::Return);
  Input::PointerPress({40, 50});
  Input::TypeText("held");
  // Splits the input in two: what was sent above is taken in by this frame, and what follows stays
  // queued. A restart has to clear both.
  engine::App::Get().Frame(0.25);
  Input::PressKey(KeyCode::Escape);
  Input::PointerMove({60, 70});
  Input::Scroll({0, 2});
  Input::TypeText("waiting");
  Input::SetScreen(320, 480, 96);
  Application::SetInternetReachable(false);
  Application::SendPause(true);
  AudioListener::SetVolume(0.25f);
}

// What a new game reads from the engine, before and after its first frames of no time.
void ExpectFreshEngineState(const char* when, std::uint64_t frames = 0) {
  SCOPED_TRACE(when);
  EXPECT_EQ(Time::time(), 0);
  EXPECT_EQ(Time::unscaledTime(), 0);
  EXPECT_EQ(Time::realtimeSinceStartup(), 0);
  EXPECT_EQ(Time::fixedTime(), 0);
  // The frame count moves even in a frame of no time, so it is a parameter: 0 for a new App, 1
  // after Frame(0).
  EXPECT_EQ(Time::frameCount(), frames);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Time::targetFrameRate(), -1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(0.0f));
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(0.0f));
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0.0f));
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::screenWidth(), 720);
  EXPECT_EQ(Input::screenHeight(), 1280);
  EXPECT_EQ(Input::screenDpi(), 320.0f);
  EXPECT_TRUE(Application::internetReachable());
  EXPECT_FALSE(Application::isPaused());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AppTest, ASecondAppStartsAFreshGameWhateverTheFirstLeft) {
  engine::PauseToken stale;
  DirtyEngineState(stale);
  const engine::UiDrawList queued;
  engine::RenderQueue::SubmitUi(&queued);
  RestartApp();
  ExpectFreshEngineState("new App");
  EXPECT_TRUE(engine::RenderQueue::uiLists().empty()) << "the first game's list reaches the render";
  // A frame of zero length leaves the clocks alone but still takes in queued input, so an Escape,
  // a scroll or text left over from the first game would show up here.
  app->Frame(0);
  ExpectFreshEngineState("its first frame, on a clock that has not moved", 1);
  // This hold was taken under the first App, so letting it go must leave the second game's time
  // scale at 1.
  stale.Release();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(AppTest, WithNoAppTheEngineReadsAsANewGameAndDropsWhatItIsTold) {
  engine::PauseToken pause;
  DirtyEngineState(pause);
  app.reset();
  ExpectFreshEngineState("no App");
  // With no App there is nothing to change: the hold does not take, and the setters leave the
  // defaults to be read again below.
  pause.Hold();
  Input::PointerPress({1, 2});
  Input::SetScreen(10, 10, 10);
  Time::SetTargetFrameRate(10);
  Application::SetInternetReachable(false);
  AudioListener::SetVolume(0);
  ExpectFreshEngineState("told things with no App");
  EXPECT_FALSE(pause.held());
  EXPECT_TRUE(Logged("No App runs: an input event is dropped"));
}

}  // namespace
