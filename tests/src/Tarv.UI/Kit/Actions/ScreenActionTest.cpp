// The screen action runner's guards and clean-up, with calls the tests complete by hand:
// overlapping actions, an owner that goes while its action waits, the tracker's stale
// completions, the busy flag's generation, a lease scope handed on or not, and a clean-up
// that runs once, at the end and never at a suspension.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/Kit/Actions/PendingRequestTracker.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Player.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Runs screen actions whose calls are completed by hand, so that each test picks the moment a
// suspended action resumes. Start hands back the completion source, and setting its result runs
// the rest of the action before SetResult returns, which is why the tests assert straight after
// it. Busy flags, generations and trackers are locals that the options refer to, so they have to
// outlive the action. The last tests run no action and compare the fields that the option forms
// leave behind.
class ActionOwner final : public Engine::Behaviour {
  ENGINE_COMPONENT(ActionOwner, Engine::Behaviour)
};

class ScreenActionTest : public testing::Test {
 protected:
  // Asks with TryGetInstance so that the question itself creates no overlay; a missing overlay
  // counts as closed.
  static bool OverlayOpen() {
    Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }
  // Starts an action of owner whose call is the returned source's task.
  static Engine::TaskCompletionSource<int> Start(Engine::Ref<Engine::Behaviour> owner,
                                                 ScreenActionOptions options,
                                                 std::vector<int>* results = nullptr) {
    Engine::TaskCompletionSource<int> call;
    // The lambda keeps a copy of the source and the caller gets another. Both copies stand for the
    // same task, so a result set on the returned one completes the call the action awaits.
    ScreenAction::Run(
        std::move(owner), std::move(options), [call] { return call.GetTask(); },
        [results](int value) {
          // Runs when the call completes, long after Start has returned, so the vector must still
          // exist then. With null the value is dropped.
          if (results) results->push_back(value);
        })
        .Forget();
    return call;
  }

  // Must stay declared before the two owners: members are initialised in declaration order, and
  // both owners are created from this world.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<ActionOwner> first_ = world_.CreateWith<ActionOwner>("First");
  Engine::Ref<ActionOwner> second_ = world_.CreateWith<ActionOwner>("Second");
};

TEST_F(ScreenActionTest, TheOverlayStaysUpWhileSuspendedAndTheFirstEndToFinishHidesIt) {
  std::vector<int> results;
  Engine::TaskCompletionSource<int> a = Start(first_, ScreenActionOptions().Id("a"), &results);
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(30);
  EXPECT_TRUE(OverlayOpen()) << "a suspended action keeps the overlay";
  Engine::TaskCompletionSource<int> b = Start(second_, ScreenActionOptions().Id("b"), &results);
  a.SetResult(1);
  EXPECT_FALSE(OverlayOpen()) << "the overlay has no counter: the first to end hides it";
  b.SetResult(2);
  EXPECT_FALSE(OverlayOpen());
  // Losing the overlay does not cancel the second action: its success step still runs, and the
  // results arrive in the order of completion.
  EXPECT_EQ(results, (std::vector<int>{1, 2}));
}

TEST_F(ScreenActionTest, AnOwnerThatGoesUnderTheGuardedHideLeavesAnotherScreensOverlay) {
  Engine::TaskCompletionSource<int> guarded =
      Start(first_, ScreenActionOptions().Id("closing").HideIfOwnerLives());
  Engine::TaskCompletionSource<int> other = Start(second_, ScreenActionOptions().Id("other"));
  // The owner goes while its call is still pending, so the guard has to look at the owner when the
  // action ends, not when it starts.
  Engine::Object::DestroyImmediate(first_->GetGameObject());
  guarded.SetResult(1);
  EXPECT_TRUE(OverlayOpen()) << "the closed screen's action does not hide the other's overlay";
  other.SetResult(2);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ScreenActionTest, TheGuardedHideSkipsAnInactiveOwnerAndNeverCreatesAnOverlay) {
  // No overlay exists and the action shows none: the guarded hide makes none either.
  Engine::TaskCompletionSource<int> call =
      Start(first_, ScreenActionOptions().Id("read").NoOverlay().HideIfOwnerLives());
  call.SetResult(1);
  EXPECT_FALSE(Core::LoadingOverlay::TryGetInstance());

  Engine::TaskCompletionSource<int> shown =
      Start(first_, ScreenActionOptions().Id("shown").HideIfOwnerLives());
  // The owner still exists here and just its object is inactive, so the guard asks for more than
  // an owner that has not been destroyed.
  first_->GetGameObject()->SetActive(false);
  shown.SetResult(1);
  EXPECT_TRUE(OverlayOpen()) << "an inactive owner leaves the overlay";
}

TEST_F(ScreenActionTest, AnActionEndingWhileTheProgramQuitsHidesNothingAndRaisesNothing) {
  std::vector<int> results;
  Engine::TaskCompletionSource<int> call =
      Start(first_, ScreenActionOptions().Id("late"), &results);
  EXPECT_TRUE(OverlayOpen());
  // Quitting comes between the start and the completion, so the action resumes when the overlay
  // can no longer be reached and its hide step must cope with that.
  Engine::Player::RunQuitPath();
  call.SetResult(1);
  // One more frame passes before the log is read, so an exception that surfaces on the next step
  // is counted as well.
  world_.Step();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_FALSE(Core::LoadingOverlay::TryGetInstance());
}

TEST_F(ScreenActionTest, ARequestReBegunForItsKeyStaysBusyUntilTheNewerOneEnds) {
  // Both requests use key 7, so the second Begin makes the first token stale. The two orders of
  // completion must give the same reports, because in each of them just the newer request's end
  // counts.
  for (bool newerEndsFirst : {false, true}) {
    SCOPED_TRACE(newerEndsFirst);
    std::vector<bool> reports;
    auto tracker = PendingRequestTracker<int>::Create([&](bool busy) { reports.push_back(busy); });
    Engine::TaskCompletionSource<int> a =
        Start(first_, ScreenActionOptions().Id("a").NoOverlay().Tracked(tracker, 7));
    Engine::TaskCompletionSource<int> b =
        Start(first_, ScreenActionOptions().Id("b").NoOverlay().Tracked(tracker, 7));
    if (newerEndsFirst) {
      b.SetResult(2);
      EXPECT_FALSE(tracker.IsBusy());
      a.SetResult(1);  // stale: changes nothing
    } else {
      a.SetResult(1);
      EXPECT_TRUE(tracker.IsBusy()) << "the older request does not end the newer one's busy state";
      b.SetResult(2);
    }
    EXPECT_FALSE(tracker.IsBusy());
    // One idle report on construction, one busy report for each start, and one idle report for the
    // newer end; the stale end adds no entry in either order.
    EXPECT_EQ(reports, (std::vector<bool>{false, true, true, false}));
  }
}

TEST_F(ScreenActionTest, TheBusyFlagRefusesASecondStartAndClearsOnlyUnderItsGeneration) {
  bool busy = false;
  // The options keep a pointer to this variable, not its value, so the action can compare the
  // generation at its end with the one it started under.
  std::int64_t generation = 1;
  Engine::TaskCompletionSource<int> a =
      Start(first_, ScreenActionOptions().Id("a").Busy(busy, generation));
  EXPECT_TRUE(busy);
  Engine::TaskCompletionSource<int> refused =
      Start(first_, ScreenActionOptions().Id("refused").Busy(busy, generation));
  EXPECT_EQ(refused.GetTask().IsCompleted(), false);
  a.SetResult(1);
  EXPECT_FALSE(busy);

  // Starts because the first action cleared the flag when it ended under the unchanged generation
  // 1.
  Engine::TaskCompletionSource<int> b =
      Start(first_, ScreenActionOptions().Id("b").Busy(busy, generation));
  generation = 2;  // the screen was reset meanwhile: its new state is not this action's
  busy = true;
  // This action began under generation 1 and ends under 2, so it must leave the flag alone.
  // Clearing it would let a second request start while the reset screen's own one is still
  // running.
  b.SetResult(1);
  EXPECT_TRUE(busy);
}

TEST_F(ScreenActionTest, ARefusedGuardTouchesNothing) {
  float next = 10.0f;  // the throttle refuses until 10 s of unscaled time
  bool busy = false;
  auto tracker = PendingRequestTracker<int>::Create({});
  auto lease = Core::AssetLeaseScope::Create();
  // Counted by both calls and by the after-exit step, so zero at the end shows that a refusal runs
  // neither the call nor the clean-up.
  int calls = 0;
  ScreenAction::Run(first_,
                    ScreenActionOptions()
                        .Id("t")
                        .Throttle(next, 1.0f)
                        .Busy(busy)
                        .Tracked(tracker, 1)
                        .Lease(lease)
                        .AfterExit([&] { ++calls; }),
                    [&] {
                      ++calls;
                      return Engine::FromResult(1);
                    })
      .Forget();
  // The second refusal comes from a precondition instead of the throttle, and shares the lease to
  // show that this path does not dispose it either.
  ScreenAction::Run(first_, ScreenActionOptions().Id("p").When([] { return false; }).Lease(lease),
                    [&] {
                      ++calls;
                      return Engine::FromResult(1);
                    })
      .Forget();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(busy);
  EXPECT_FALSE(tracker.IsBusy());
  // The overlay was not even created, so the guards are checked before anything is shown.
  EXPECT_FALSE(Core::LoadingOverlay::TryGetInstance());
  EXPECT_FALSE(lease->IsDisposed());
  // A refused start does not move the throttle time, so repeated clicks cannot push the next
  // permitted start further away.
  EXPECT_FLOAT_EQ(next, 10.0f);
}

TEST_F(ScreenActionTest, TheCleanUpRunsOnceAtTheEndWithTheLeaseDisposedUnlessHandedOn) {
  for (bool handOn : {false, true}) {
    SCOPED_TRACE(handOn);
    // Each pass needs its own lease, since the pass without the hand-over leaves it disposed.
    auto lease = Core::AssetLeaseScope::Create();
    int afterExit = 0;
    Engine::TaskCompletionSource<int> call;
    ScreenAction::Run(
        first_, ScreenActionOptions().Id("lease").Lease(lease).AfterExit([&] { ++afterExit; }),
        [call] { return call.GetTask(); },
        [handOn](int, ScreenActionScope& scope) {
          // Takes the lease out of the action's clean-up. From here on the success step is
          // responsible for disposing it.
          if (handOn) scope.HandOnLease();
        })
        .Forget();
    world_.StepFrames(10);
    EXPECT_EQ(afterExit, 0) << "nothing of the clean-up runs while the action waits";
    EXPECT_FALSE(lease->IsDisposed());
    call.SetResult(1);
    EXPECT_EQ(afterExit, 1);
    EXPECT_EQ(lease->IsDisposed(), !handOn);
    // More frames after the end would expose a clean-up that runs a second time.
    world_.StepFrames(10);
    EXPECT_EQ(afterExit, 1);
  }
}

// With the inline form the success step is expected to hide the overlay, but here it throws before
// it could. The failure path must therefore hide it, or the screen would stay blocked.
TEST_F(ScreenActionTest, AFailingSuccessStepTakesTheFailurePathAndAnInlineHideStillHides) {
  int handled = 0;
  Engine::TaskCompletionSource<int> call;
  ScreenAction::Run(
      first_, ScreenActionOptions().Id("inline").HideInline().FailWith([&](std::exception_ptr) {
        ++handled;
      }),
      [call] { return call.GetTask(); },
      [](int) { throw std::runtime_error("the grant step broke"); })
      .Forget();
  EXPECT_TRUE(OverlayOpen());
  call.SetResult(1);
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(OverlayOpen());
  // The runner writes the exception's text to the log even though the screen's own handler took
  // the failure.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "the grant step broke"));

  // Inline: the success step decides when the overlay goes.
  Engine::TaskCompletionSource<int> second;
  bool openDuringSuccess = false;
  ScreenAction::Run(
      first_, ScreenActionOptions().Id("inline2").HideInline(),
      [second] { return second.GetTask(); },
      [&](int, ScreenActionScope& scope) {
        // Recorded inside the step because the overlay is already gone once SetResult returns, so
        // a later look could not tell when it went.
        openDuringSuccess = OverlayOpen();
        scope.HideOverlay();
      })
      .Forget();
  second.SetResult(1);
  EXPECT_TRUE(openDuringSuccess);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ScreenActionTest, AnOverlayShownByTheCallerIsHiddenByTheActionsHideForm) {
  // The caller's overlay (a screen's Init) is up before the action and the runner shows
  // no second one; the inline hide and the failure path take it down as if it were theirs.
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failure" : "success");
    // Shown anew in each pass, as the pass before ended with it hidden.
    Core::LoadingOverlay::Instance()->Show();
    Engine::TaskCompletionSource<int> call;
    bool openDuringSuccess = false;
    ScreenAction::Run(
        first_,
        ScreenActionOptions().Id("init").OverlayShownByCaller().HideInline().FailWith(
            [](std::exception_ptr) {}),
        [call] { return call.GetTask(); },
        [&](int, ScreenActionScope& scope) {
          openDuringSuccess = OverlayOpen();
          scope.HideOverlay();
        })
        .Forget();
    EXPECT_TRUE(OverlayOpen());
    if (fail) {
      call.SetException(std::make_exception_ptr(std::runtime_error("no answer")));
    } else {
      call.SetResult(1);
    }
    // On failure the success step does not run, so the flag keeps its initial false; on success
    // the overlay is still open when the step begins.
    EXPECT_EQ(openDuringSuccess, !fail);
    EXPECT_FALSE(OverlayOpen());
  }
  // Without a caller's overlay nothing is shown.
  Engine::TaskCompletionSource<int> call = Start(first_, ScreenActionOptions().OverlayShownByCaller());
  EXPECT_FALSE(OverlayOpen());
  // Completes the call so that no action is left suspended when the test ends.
  call.SetResult(1);
}

TEST_F(ScreenActionTest, AFailureBeforeTheCallIsAwaitedStillHidesTheOverlay) {
  // The lambda throws instead of returning a failed task, so there is nothing to await yet
  // although the overlay step has its turn first. The clean-up has to cover the making of the call
  // too, and the exception must reach the log exactly once.
  ScreenAction::Run(first_, ScreenActionOptions().Id("build").FailUnhandled(),
                    []() -> Engine::Task<int> { throw std::runtime_error("no request"); })
      .Forget();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
}

// What a named form leaves in the options, std::functions as whether they are set.
auto FieldsOf(const ScreenActionOptions& o) {
  // std::function has no comparison between two functions, so those fields are reduced to set or
  // not set, and a swapped handler goes unnoticed. The lease is compared by address. A new option
  // field has to be added here, and to the expected defaults at the same position, or the tests
  // below do not see it.
  return std::make_tuple(o.actionId, o.throttleNext, o.throttleInterval, o.busy, o.generation,
                         static_cast<bool>(o.precondition), static_cast<bool>(o.trackBegin),
                         static_cast<bool>(o.trackEnd), o.overlay, o.hide, o.lease.get(),
                         static_cast<bool>(o.afterExit), static_cast<bool>(o.currentWhile),
                         o.keepOverlayOnSuccess, o.hideOverlayAfterFailure, o.failure,
                         static_cast<bool>(o.screenFailure), static_cast<bool>(o.screenFailureAsync),
                         o.failureStatus, o.failureErrorCode, o.fallback, o.screenLogsFailure);
}

// A chain of named forms begun on a temporary is a temporary to its end (Run moves it in);
// each of its forms must leave what the same form leaves in named options.
template <class Chain>
void ExpectATemporaryChainLikeANamedOne(const char* forms, Chain chain) {
  SCOPED_TRACE(forms);
  ScreenActionOptions named;
  // Passing an lvalue changes the named options in place, so the returned reference is not needed.
  chain(named);
  // The chain may return a reference into the temporary, which dies at the end of this statement.
  // Storing the result by value keeps it valid for the comparisons.
  const ScreenActionOptions fromTemporary = chain(ScreenActionOptions());
  EXPECT_EQ(FieldsOf(fromTemporary), FieldsOf(named));
  // Without this check two chains that both did nothing would compare equal and pass.
  EXPECT_NE(FieldsOf(named), FieldsOf(ScreenActionOptions())) << "the chain set nothing";
}

// Options made in memory full of ones still start from every documented default: no field
// relies on the storage having been zeroed first.
TEST(ScreenActionOptionsTest, MadeOptionsStartFromTheDefaultsWhateverTheirMemoryHeld) {
  alignas(ScreenActionOptions) unsigned char storage[sizeof(ScreenActionOptions)];
  std::memset(storage, 0xff, sizeof(storage));
  auto* made = new (storage) ScreenActionOptions();
  // The values follow the order of FieldsOf. The null pointers and empty optionals are spelled
  // with their types so that the two tuples can be compared element by element.
  EXPECT_EQ(FieldsOf(*made),
            std::make_tuple(std::string(), static_cast<float*>(nullptr), 0.0f,
                            static_cast<bool*>(nullptr), static_cast<const std::int64_t*>(nullptr),
                            false, false, false, ActionOverlay::Show, ActionHide::AtExit,
                            static_cast<Core::AssetLeaseScope*>(nullptr), false, false, false,
                            false, ActionFailure::Handle, false, false,
                            std::optional<std::int32_t>(), std::optional<std::string>(),
                            ActionFailure::Handle, false));
  // Placement new leaves the destructor to the caller: the storage is a plain byte array, so
  // nothing else would release what the options' members hold.
  made->~ScreenActionOptions();
}

// Has just the two methods the Tracked form is given to work with here. No action runs with it, so
// ending a request can be empty.
struct CountingTracker {
  std::int32_t Begin(int) { return ++begun; }
  void EndIfCurrent(int, std::int32_t) {}
  std::int32_t begun = 0;
};

TEST(ScreenActionOptionsTest, EveryNamedFormSetsTheSameFieldsOnATemporaryAsOnNamedOptions) {
  float next = 0.0f;
  bool busy = false;
  const std::int64_t generation = 3;
  CountingTracker tracker;
  // Each chain runs twice, so both runs must see the same lease, flag and throttle variable: the
  // fields compare addresses, and objects made inside the chain would differ.
  const std::shared_ptr<Core::AssetLeaseScope> lease = Core::AssetLeaseScope::Create();
  const auto handler = [](std::exception_ptr) {};
  const auto asyncHandler = [](std::exception_ptr) { return Engine::CompletedTask(); };
  ExpectATemporaryChainLikeANamedOne(
      "guards, tracker, overlay, lease, after-exit, report", [&](auto&& o) -> decltype(auto) {
        // The forward keeps the difference between named and temporary options, and decltype(auto)
        // passes the chain's own return type on. Without the forward, o would be an lvalue in both
        // runs and the temporary's forms would go untested.
        return std::forward<decltype(o)>(o)
            .Id("buy")
            .Throttle(next, 1.5f)
            .Busy(busy, generation)
            .When([] { return true; })
            .Tracked(tracker, 7)
            .NoOverlay()
            .HideIfOwnerLives()
            .HideOnlyWhileCurrent([] { return true; })
            .KeepOverlayOnSuccess()
            .HideOverlayAfterFailure()
            .Lease(lease)
            .AfterExit([] {})
            .FailWithReport();
      });
  // The failure forms write the same fields, so they are spread over separate chains; in a single
  // chain a later form could hide what an earlier one left.
  ExpectATemporaryChainLikeANamedOne(
      "busy without generation, caller's overlay, inline hide, own log, narrowed",
      [&](auto&& o) -> decltype(auto) {
        return std::forward<decltype(o)>(o)
            .Busy(busy)
            .OverlayShownByCaller()
            .HideInline()
            .FailWithOwnLog(handler, ActionFailure::ReportQuiet)
            .FailWithOnly(409, std::string("taken"));
      });
  ExpectATemporaryChainLikeANamedOne("awaited handler", [&](auto&& o) -> decltype(auto) {
    return std::forward<decltype(o)>(o).FailWithAsync(asyncHandler, ActionFailure::HandleQuiet);
  });
  ExpectATemporaryChainLikeANamedOne("screen handler", [&](auto&& o) -> decltype(auto) {
    return std::forward<decltype(o)>(o).FailWith(handler, ActionFailure::ReportAndShow);
  });
  ExpectATemporaryChainLikeANamedOne("quiet handle", [](auto&& o) -> decltype(auto) {
    return std::forward<decltype(o)>(o).FailWithHandleWithoutLog();
  });
  ExpectATemporaryChainLikeANamedOne("bare report", [](auto&& o) -> decltype(auto) {
    return std::forward<decltype(o)>(o).FailWithBareReport();
  });
  ExpectATemporaryChainLikeANamedOne("unhandled", [](auto&& o) -> decltype(auto) {
    return std::forward<decltype(o)>(o).FailUnhandled();
  });
  // Handle is also the default failure form, so after FailWithHandle has replaced the unhandled
  // form the options could equal fresh ones. The id keeps them different, which the check that the
  // chain set something needs.
  ExpectATemporaryChainLikeANamedOne("handle after another form", [](auto&& o) -> decltype(auto) {
    return std::forward<decltype(o)>(o).FailUnhandled().FailWithHandle().Id("x");
  });
}

}  // namespace
}  // namespace Tarv::UI
