/*
 * Follows the player from its start-up hooks through the phases of a frame to the quit path. Most
 * tests let hooks, callbacks and loop systems write to the shared journal and then compare its
 * lines, so the order of the lines is the result. World steps advance a virtual clock by hand,
 * while RunRealTime runs the real loop; tests that call it switch the system clock off again at
 * their end, since that choice is static.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Application.h"
#include "engine/scene/Player.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

// Start-up hooks of this test program. They run in every Player::Start of the program, so
// they write down what they see only while a PlayerTest runs.
bool recordHooks = false;
void ResetHook() {
  if (recordHooks) Journal::Note("hook reset");
}
// Off unless a test asks for it, so the hook below does nothing in the other starts of this
// program.
bool breakHook = false;
void BrokenHook() {
  if (breakHook) throw std::runtime_error("the broken hook broke");
}
void SetUpHook() {
  if (recordHooks) Journal::Note("hook set-up");
}
// Noting the active scene's name shows that the scene is already active when this phase runs, not
// merely built.
void AfterSceneHook() {
  if (recordHooks) {
    Journal::Note("hook after scene, active = " + SceneManager::GetActiveScene().Name());
  }
}
// The hooks are registered against the order of their phases, so a right journal can come only
// from sorting by phase. The broken hook stands before the set-up hook of the same phase, so it
// would be noticed if its error ended the phase.
ENGINE_STARTUP_HOOK(StartupPhase::AfterSceneLoad, &AfterSceneHook)
ENGINE_STARTUP_HOOK(StartupPhase::BeforeSceneLoad, &BrokenHook)
ENGINE_STARTUP_HOOK(StartupPhase::BeforeSceneLoad, &SetUpHook)
ENGINE_STARTUP_HOOK(StartupPhase::SubsystemRegistration, &ResetHook)

class PlayerTest : public testing::Test {
 protected:
  PlayerTest() {
    Journal::Clear();
    recordHooks = true;
  }
  // This body runs before world_ is destroyed and also after a failed assertion, so the flags do
  // not leak into other tests.
  ~PlayerTest() override {
    recordHooks = false;
    breakHook = false;
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(PlayerTest, StartUpRunsTheHookPhasesInOrderAroundTheFirstScene) {
  SceneManager::RegisterBuiltInScene("First", [](Scene) { Journal::Note("first scene built"); });
  const std::size_t ran = world_.StartPlayer();
  // Compared with Count() and not with a number, because other parts of the test program may
  // register hooks too.
  EXPECT_EQ(ran, StartupHooks::Count());
  EXPECT_EQ(Journal::Lines(), (Lines{"hook reset", "hook set-up", "first scene built",
                                     "hook after scene, active = First"}));
  EXPECT_THROW(Player::Start(), InvalidOperationError);
}

TEST_F(PlayerTest, AHookThatThrowsIsLoggedAndTheRestOfItsPhaseStillRuns) {
  SceneManager::RegisterBuiltInScene("First", [](Scene) { Journal::Note("first scene built"); });
  breakHook = true;
  // The hook that threw still counts as run, so the number is the same as in a start without
  // errors.
  EXPECT_EQ(world_.StartPlayer(), StartupHooks::Count());
  EXPECT_EQ(Journal::Lines(), (Lines{"hook reset", "hook set-up", "first scene built",
                                     "hook after scene, active = First"}));
  EXPECT_TRUE(
      world_.Logged(LogType::Error, "start-up hook &BrokenHook failed: the broken hook broke"));
}

TEST_F(PlayerTest, ObjectsMadeByStartUpHooksJoinTheFirstScene) {
  SceneManager::RegisterBuiltInScene("First", [](Scene) {});
  // No player has started yet, so "First" does not exist when the object is made. The scene count
  // of 1 below shows that no second scene remains for it.
  GameObject::Create("Made Early");  // as a BeforeSceneLoad hook would
  world_.StartPlayer();
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  Ref<GameObject> early = GameObject::Find("Made Early");
  ASSERT_TRUE(early);
  EXPECT_EQ(early->GetScene().Name(), "First");
}

TEST_F(PlayerTest, AFrameRunsItsPhasesInTheDocumentedOrder) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  // Lets the recorder's creation and first frame pass, so that their notes can be cleared and do
  // not appear in the list below.
  world_.Step();
  Journal::Clear();
  std::vector<std::uint64_t> ids;
  // The phases are listed out of order, with render first, so the order in the journal cannot come
  // from the order of registration.
  for (auto [phase, name] :
       {std::pair{PlayerLoopPhase::Render, "render"},
        std::pair{PlayerLoopPhase::NetworkPoll, "network"},
        std::pair{PlayerLoopPhase::Animators, "animators"},
        std::pair{PlayerLoopPhase::Input, "input"}, std::pair{PlayerLoopPhase::Tweens, "tweens"},
        std::pair{PlayerLoopPhase::CanvasUpdate, "canvas update"},
        std::pair{PlayerLoopPhase::UiEvents, "ui events"}}) {
    const std::string label = name;
    ids.push_back(Player::AddLoopSystem(phase, label, [label] { Journal::Note(label); }));
  }
  Dispatcher::Post([] { Journal::Note("continuation"); });
  auto routine = []() -> Coroutine {
    // The first yield moves the next note into the coming frame, where coroutines resume between
    // Update and the tweens. The second yield holds the rest back until after render.
    co_yield nullptr;
    Journal::Note("coroutine");
    co_yield WaitForEndOfFrame();
    Journal::Note("end of frame");
  };
  recorder->StartCoroutine(routine());
  // The destroy is asked for in LateUpdate but carried out at the end of the frame, so OnDisable
  // and OnDestroy are the last lines.
  recorder->On("LateUpdate", [](Recorder& self) { Object::Destroy(self.GetGameObject()); });
  world_.Step();
  EXPECT_EQ(Journal::Lines(),
            (Lines{"network", "input", "continuation", "ui events", "R.Update", "coroutine",
                   "tweens", "animators", "R.LateUpdate", "canvas update", "render",
                   "end of frame", "R.OnDisable", "R.OnDestroy"}));
  // With the systems removed and the recorder destroyed, one more frame must leave no line.
  for (std::uint64_t id : ids) Player::RemoveLoopSystem(id);
  Journal::Clear();
  world_.Step();
  EXPECT_TRUE(Journal::Lines().empty());
}

TEST_F(PlayerTest, DelayedTasksResumeOnTheVirtualClock) {
  bool done = false;
  // The lambda is kept in a variable because the coroutine reaches its captures through it after
  // each suspension.
  auto wait = [&]() -> Task<void> {
    co_await Delay(1.0);
    done = true;
  };
  Task<void> task = wait();
  // 50 frames of 0.01 are 0.5 seconds, half of the delay. RunUntil then has up to one more second,
  // and the task must end within about a frame of 1.0, hence the tolerance of 0.011.
  world_.StepFrames(50, 0.01);
  EXPECT_FALSE(done);
  EXPECT_TRUE(world_.RunUntil([&] { return done; }, 1.0, 0.01));
  EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), 1.0, 0.011);
}

TEST_F(PlayerTest, TheQuitPathSendsQuitRaisesQuittingSavesAndTearsDown) {
  SceneManager::RegisterBuiltInScene("First", [](Scene) {});
  world_.StartPlayer();
  world_.CreateWith<Recorder>();
  bool quitting = false;
  Application::Quitting().Add([&] {
    quitting = true;
    Journal::Note("quitting");
  });
  PlayerPrefs::SetInt("saved at quit", 1);
  Journal::Clear();
  Application::Quit();
  // -1 sets no frame limit, so the loop can end only by a request to quit.
  EXPECT_EQ(Player::RunRealTime(-1), 0);  // the request is seen before any frame
  EXPECT_TRUE(Player::HasQuit());
  EXPECT_TRUE(quitting);
  EXPECT_EQ(Journal::Lines(),
            (Lines{"R.OnApplicationQuit", "quitting", "R.OnDisable", "R.OnDestroy"}));
  EXPECT_FALSE(Object::FindAnyObjectByType<Recorder>(FindObjectsInactive::Include));
  Time::UseSystemClock(false);
}

TEST_F(PlayerTest, TheRealTimeLoopStopsAfterItsFrameLimitOrASignal) {
  world_.CreateWith<Recorder>();
  // The result is the number of frames run. Reaching the limit also takes the quit path, as the
  // single OnApplicationQuit shows.
  EXPECT_EQ(Player::RunRealTime(3), 3);
  EXPECT_EQ(Journal::Of("R.Update").size(), 3u);
  EXPECT_EQ(Journal::Of("R.OnApplicationQuit").size(), 1u);
  Time::UseSystemClock(false);
}

TEST_F(PlayerTest, ASteppedLoopGivesEveryFrameOnePeriodOfGameTimeHoweverLongItTook) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  std::vector<float> deltas;
  recorder->On("Update", [&](Recorder&) {
    deltas.push_back(Time::UnscaledDeltaTime());
    // A frame far slower than its period (a scene load): the next one still lasts a period.
    if (deltas.size() == 2) std::this_thread::sleep_for(std::chrono::milliseconds(30));
  });
  // 500 frames a second make a period of 0.002 seconds, far below the 30 milliseconds slept in the
  // second frame.
  Application::SetTargetFrameRate(500);
  Player::SetSteppedFrames(true);
  EXPECT_EQ(Player::RunRealTime(4), 4);
  // The comparison is exact, so the expected value is divided as double and then narrowed to
  // float.
  EXPECT_EQ(deltas, std::vector<float>(4, static_cast<float>(1.0 / 500.0)));
  EXPECT_GE(Time::RealtimeSinceStartupAsDouble(), 0.03);  // real time followed the clock
  Time::UseSystemClock(false);
  // The frame rate is static as well and would otherwise stay at 500 for later tests.
  Application::SetTargetFrameRate(-1);
}

TEST_F(PlayerTest, ASignalEndsTheLoopThroughTheQuitPath) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  int frames = 0;
  recorder->On("Update", [&](Recorder&) {
    // The request comes in the middle of the second frame; that frame still counts, so the loop
    // returns 2.
    if (++frames == 2) Player::RequestQuitFromSignal();
  });
  EXPECT_EQ(Player::RunRealTime(-1), 2);
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Journal::Of("R.OnApplicationQuit").size(), 1u);
  Time::UseSystemClock(false);
}

TEST_F(PlayerTest, ALoopSystemThatThrowsIsLoggedAndTheFrameGoesOn) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  // This phase runs before Update in a frame, so the one R.Update below proves that the frame went
  // on after the error.
  Player::AddLoopSystem(PlayerLoopPhase::NetworkPoll, "broken",
                        [] { throw InvalidOperationError("poll failed"); });
  world_.Step();
  EXPECT_TRUE(world_.Logged(LogType::Error, "poll failed"));
  EXPECT_EQ(Journal::Of("R.Update").size(), 1u);
}

}  // namespace
}  // namespace Engine::SceneTests
