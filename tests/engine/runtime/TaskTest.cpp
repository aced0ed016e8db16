#include "engine/runtime/Task.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace {

using Engine::CancellationTokenSource;
using Engine::Dispatcher;
using Engine::Task;
using Engine::TaskCompletionSource;

// Sets a flag when destroyed: shows that a coroutine frame's locals were released.
struct DestroyFlag {
  std::shared_ptr<bool> destroyed;
  ~DestroyFlag() {
    if (destroyed) *destroyed = true;
  }
};

// Collects what reaches the unobserved-exception handler.
class UnobservedLog {
 public:
  UnobservedLog() {
    Engine::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        messages.push_back(e.what());
      }
      threads.push_back(std::this_thread::get_id());
    });
  }
  ~UnobservedLog() { Engine::SetUnobservedExceptionHandler(nullptr); }
  std::vector<std::string> messages;
  std::vector<std::thread::id> threads;
};

Task<int> AwaitSource(TaskCompletionSource<int> source, std::vector<std::string>* trace) {
  trace->push_back("before");
  int value = co_await source.GetTask();
  trace->push_back("after");
  co_return value * 2;
}

Task<int> Immediate(int value) { co_return value; }

TEST(Task, StartsEagerlyAndRunsToItsFirstSuspensionInsideTheCall) {
  std::vector<std::string> trace;
  TaskCompletionSource<int> source;
  Task<int> task = AwaitSource(source, &trace);
  EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
  EXPECT_FALSE(task.IsCompleted());

  Task<int> done = Immediate(5);
  ASSERT_TRUE(done.IsCompleted());
  EXPECT_EQ(done.Result(), 5);
  source.SetResult(0);
}

TEST(Task, CompletionOnTheMainThreadResumesTheAwaiterInsideTheCompletingCall) {
  std::vector<std::string> trace;
  TaskCompletionSource<int> source;
  Task<int> task = AwaitSource(source, &trace);
  source.SetResult(21);
  EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 42);
  EXPECT_EQ(Dispatcher::RunPending(), 0u);
}

Task<std::thread::id> ResumeThreadAfter(TaskCompletionSource<int> source) {
  co_await source.GetTask();
  co_return std::this_thread::get_id();
}

TEST(Task, ATaskResumedFromAnotherThreadContinuesOnTheMainThread) {
  TaskCompletionSource<int> source;
  Task<std::thread::id> task = ResumeThreadAfter(source);
  std::thread worker([source] { source.SetResult(1); });
  worker.join();
  // The worker completed the awaited task, but the continuation waits for the main thread.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(Dispatcher::RunPending(), 1u);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

TEST(Task, ResultAndQueriesReportMisuseWithTheirKinds) {
  TaskCompletionSource<int> source;
  Task<int> pending = source.GetTask();
  EXPECT_THROW(pending.Result(), Engine::InvalidOperationError);

  Task<int> empty;
  EXPECT_THROW(empty.IsCompleted(), Engine::NullReferenceError);
  EXPECT_THROW(empty.Result(), Engine::NullReferenceError);
  Task<int> moved = std::move(pending);
  EXPECT_THROW(pending.IsCompleted(), Engine::NullReferenceError);  // NOLINT: use after move
  EXPECT_FALSE(moved.IsCompleted());
  source.SetResult(1);
}

// ---- Exceptions ----

Task<int> Leaf(TaskCompletionSource<int> source) {
  int value = co_await source.GetTask();
  if (value < 0) throw Engine::FormatError("leaf: negative value " + std::to_string(value));
  co_return value;
}

Task<int> Middle(TaskCompletionSource<int> source) {
  int value = co_await Leaf(source);
  co_return value + 1;
}

Task<std::string> Top(TaskCompletionSource<int> source) {
  try {
    co_await Middle(source);
  } catch (const Engine::FormatError& e) {
    co_return std::string("caught: ") + e.what();
  }
  co_return "no error";
}

TEST(Task, AnExceptionTravelsUpAChainOfAwaitsWithItsKindAndMessage) {
  TaskCompletionSource<int> source;
  Task<std::string> top = Top(source);
  Task<int> middle = Middle(source);
  source.SetResult(-3);

  ASSERT_TRUE(top.IsCompleted());
  EXPECT_EQ(top.Result(), "caught: leaf: negative value -3");
  ASSERT_TRUE(middle.IsFaulted());
  EXPECT_FALSE(middle.IsCanceled());
  EXPECT_THROW(middle.Result(), Engine::FormatError);
  EXPECT_THROW(middle.Result(), Engine::FormatError);  // rethrown every time
}

Task<void> ThrowsBeforeAnySuspension() {
  throw Engine::ArgumentError("at once");
  co_return;
}

Task<void> Canceled() {
  co_await Engine::CompletedTask();
  throw Engine::OperationCanceledError("stopped");
}

TEST(Task, AFailureBeforeTheFirstSuspensionIsStoredNotThrownToTheCaller) {
  Task<void> task = ThrowsBeforeAnySuspension();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), Engine::ArgumentError);
}

TEST(Task, AnOperationCanceledErrorMakesTheTaskCanceledNotFaulted) {
  Task<void> task = Canceled();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_THROW(task.Result(), Engine::OperationCanceledError);
}

// ---- Long chains ----

Task<int> Link(Task<int> previous) { co_return co_await std::move(previous) + 1; }

TEST(Task, ALongChainOfCompletingAwaitsRunsInConstantStack) {
  // Each link waits for the previous one; completing the first finishes all of them, one
  // handing over to the next. A nested resume per link would overflow the stack here.
  constexpr int kLinks = 200000;
  TaskCompletionSource<int> source;
  Task<int> chain = source.GetTask();
  for (int i = 0; i < kLinks; ++i) chain = Link(std::move(chain));
  source.SetResult(0);
  ASSERT_TRUE(chain.IsCompleted());
  EXPECT_EQ(chain.Result(), kLinks);
}

TEST(Task, AwaitingManyCompletedTasksInALoopDoesNotGrowTheStack) {
  auto sum = []() -> Task<long> {
    long total = 0;
    for (int i = 0; i < 50000; ++i) total += co_await Immediate(1);
    co_return total;
  }();
  ASSERT_TRUE(sum.IsCompleted());
  EXPECT_EQ(sum.Result(), 50000);
}

// ---- Ownership ----

// Takes the task, not the source: a frame holding the only producer of what it awaits would
// wait forever (the one cycle ownership cannot break; see Task.h).
Task<void> HoldsAFlag(Task<int> awaited, std::shared_ptr<bool> destroyed,
                      std::shared_ptr<int> reached) {
  DestroyFlag flag{std::move(destroyed)};
  co_await std::move(awaited);
  *reached = 1;
}

TEST(Task, ATaskHandleDestroyedWhileItsCoroutineIsSuspendedLetsItRunToTheEnd) {
  auto destroyed = std::make_shared<bool>(false);
  auto reached = std::make_shared<int>(0);
  TaskCompletionSource<int> source;
  {
    Task<void> dropped = HoldsAFlag(source.GetTask(), destroyed, reached);
  }
  EXPECT_FALSE(*destroyed);
  source.SetResult(1);
  EXPECT_EQ(*reached, 1);
  EXPECT_TRUE(*destroyed);
}

TEST(Task, AFrameWaitingOnAnAbandonedSourceIsDestroyedAndItsTaskStaysIncomplete) {
  auto destroyed = std::make_shared<bool>(false);
  auto reached = std::make_shared<int>(0);
  Task<void> task;
  Task<void> outer;
  {
    TaskCompletionSource<int> source;
    task = HoldsAFlag(source.GetTask(), destroyed, reached);
    outer = [](Task<void>& inner) -> Task<void> { co_await inner; }(task);
  }
  // The last producer went away unfinished: the waiting frames were freed, their bodies
  // never continue, and the handles report an incomplete task.
  EXPECT_TRUE(*destroyed);
  EXPECT_EQ(*reached, 0);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_FALSE(outer.IsCompleted());
}

TEST(Task, AwaitingAnAlreadyAbandonedTaskFreesTheAwaiterAtTheNextPump) {
  Task<int> orphan = TaskCompletionSource<int>().GetTask();
  auto destroyed = std::make_shared<bool>(false);
  Task<void> waiter = [](Task<int>& task, std::shared_ptr<bool> flag) -> Task<void> {
    DestroyFlag guard{std::move(flag)};
    co_await task;
  }(orphan, destroyed);
  EXPECT_FALSE(*destroyed);
  Dispatcher::RunPending();
  EXPECT_TRUE(*destroyed);
  EXPECT_FALSE(waiter.IsCompleted());
}

TEST(Task, TheStaticResetFreesFramesWaitingOnTimersAndTheQueue) {
  auto onTimer = std::make_shared<bool>(false);
  auto onQueue = std::make_shared<bool>(false);
  [](std::shared_ptr<bool> flag) -> Task<void> {
    DestroyFlag guard{std::move(flag)};
    co_await Engine::Delay(10);
  }(onTimer).Forget();
  TaskCompletionSource<int> source;
  [](Task<int> awaited, std::shared_ptr<bool> flag) -> Task<void> {
    DestroyFlag guard{std::move(flag)};
    co_await std::move(awaited);
  }(source.GetTask(), onQueue).Forget();
  std::thread([source] { source.SetResult(1); }).join();  // queues the resumption

  Engine::StaticReset::ResetAll();
  EXPECT_TRUE(*onTimer);
  EXPECT_TRUE(*onQueue);
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  EXPECT_EQ(Dispatcher::RunPending(), 0u);
}

// ---- Forget ----

Task<void> FailsAfter(TaskCompletionSource<int> source, bool cancel) {
  co_await source.GetTask();
  if (cancel) throw Engine::OperationCanceledError("canceled on purpose");
  throw Engine::FormatError("forgotten failure");
}

TEST(Task, ForgetSendsAFailureToTheHandlerAndACancellationNowhere) {
  UnobservedLog log;
  TaskCompletionSource<int> failing, canceling;
  FailsAfter(failing, false).Forget();
  FailsAfter(canceling, true).Forget();
  failing.SetResult(0);
  canceling.SetResult(0);
  EXPECT_EQ(log.messages, (std::vector<std::string>{"forgotten failure"}));
}

TEST(Task, ForgettingAnAlreadyFailedTaskReportsAtOnce) {
  UnobservedLog log;
  Task<void> failed = ThrowsBeforeAnySuspension();
  EXPECT_TRUE(log.messages.empty());
  failed.Forget();
  EXPECT_EQ(log.messages, (std::vector<std::string>{"at once"}));
  EXPECT_THROW(failed.Forget(), Engine::NullReferenceError);  // the handle is now empty
}

TEST(Task, AForgottenFailureCompletedOnAnotherThreadIsReportedOnTheMainThread) {
  UnobservedLog log;
  TaskCompletionSource<int> source;
  Task<int> task = source.GetTask();
  task.Forget();
  std::thread([source] {
    source.SetException(std::make_exception_ptr(Engine::TimeoutError("worker failed")));
  }).join();
  EXPECT_TRUE(log.messages.empty());
  Dispatcher::RunPending();
  ASSERT_EQ(log.messages, (std::vector<std::string>{"worker failed"}));
  EXPECT_EQ(log.threads[0], std::this_thread::get_id());
}

// ---- TaskCompletionSource ----

TEST(TaskCompletionSource, ExactlyOneOfManyThreadsWinsTheCompletion) {
  TaskCompletionSource<int> source;
  std::atomic<int> wins{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&, i] {
      bool won = (i % 2 == 0)
                     ? source.TrySetResult(i)
                     : source.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
      if (won) ++wins;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(wins.load(), 1);
  EXPECT_TRUE(source.GetTask().IsCompleted());
  EXPECT_THROW(source.SetResult(99), Engine::InvalidOperationError);
  EXPECT_THROW(source.SetCanceled(), Engine::InvalidOperationError);
  EXPECT_FALSE(source.TrySetCanceled());
}

TEST(TaskCompletionSource, EveryAwaiterOfOneTaskResumesInTheOrderTheyAwaited) {
  TaskCompletionSource<void> source;
  std::vector<int> order;
  auto wait = [](TaskCompletionSource<void> s, std::vector<int>* out, int id) -> Task<void> {
    co_await s.GetTask();
    out->push_back(id);
  };
  Task<void> a = wait(source, &order, 1);
  Task<void> b = wait(source, &order, 2);
  Task<void> c = wait(source, &order, 3);
  source.SetResult();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
}

TEST(TaskCompletionSource, CanceledAndFailedCompletionsReachTheAwaiter) {
  TaskCompletionSource<int> canceled, failed;
  EXPECT_THROW(canceled.TrySetException(nullptr), Engine::ArgumentNullError);
  canceled.SetCanceled();
  failed.SetException(std::make_exception_ptr(Engine::KeyNotFoundError("no key")));
  EXPECT_TRUE(canceled.GetTask().IsCanceled());
  EXPECT_THROW(canceled.GetTask().Result(), Engine::OperationCanceledError);
  EXPECT_TRUE(failed.GetTask().IsFaulted());
  EXPECT_THROW(failed.GetTask().Result(), Engine::KeyNotFoundError);
}

TEST(Task, MoveOnlyResultsAreMovedOutOfAnAwaitedTask) {
  TaskCompletionSource<std::unique_ptr<int>> source;
  Task<int> task = [](Task<std::unique_ptr<int>> t) -> Task<int> {
    std::unique_ptr<int> p = co_await std::move(t);
    co_return *p;
  }(source.GetTask());
  source.SetResult(std::make_unique<int>(7));
  EXPECT_EQ(task.Result(), 7);
  Task<std::unique_ptr<int>> ready = Engine::FromResult(std::make_unique<int>(8));
  EXPECT_EQ(*std::move(ready).Result(), 8);
}

// ---- Tasks created completed ----

// What a copyable value's completed task must do, however it keeps the value: answer as
// completed, copy on lvalue reads and awaits, move on rvalue ones, and leave a moved-from
// or forgotten handle empty.
template <class T>
void ExpectActsAsACompletedTask(const T& value) {
  Task<T> task = Engine::FromResult(value);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_FALSE(task.IsCanceled());
  EXPECT_EQ(task.Result(), value);
  EXPECT_EQ(task.Result(), value);  // an lvalue read copies

  Task<T> awaited = [](const Task<T>& ready) -> Task<T> {
    T first = co_await ready;  // an lvalue await copies too
    T second = co_await ready;
    EXPECT_EQ(first, second);
    co_return second;
  }(task);
  ASSERT_TRUE(awaited.IsCompleted());
  EXPECT_EQ(awaited.Result(), value);

  Task<T> moved = std::move(task);
  EXPECT_THROW(task.IsCompleted(), Engine::NullReferenceError);  // NOLINT: use after move
  EXPECT_THROW(task.Result(), Engine::NullReferenceError);       // NOLINT: use after move
  Task<T> assigned = Engine::FromResult(T{});
  assigned = std::move(moved);
  EXPECT_THROW(moved.Forget(), Engine::NullReferenceError);  // NOLINT: use after move
  Task<T> taken = [](Task<T> ready) -> Task<T> {
    co_return co_await std::move(ready);
  }(std::move(assigned));
  EXPECT_EQ(std::move(taken).Result(), value);

  Task<T> forgotten = Engine::FromResult(value);
  forgotten.Forget();
  EXPECT_THROW(forgotten.IsCompleted(), Engine::NullReferenceError);
}

TEST(Task, ATaskCreatedCompletedActsAsAnyCompletedTaskWhateverTheSizeOfItsValue) {
  ExpectActsAsACompletedTask(7);
  ExpectActsAsACompletedTask(std::string("a text too long for the short-string buffer"));
  ExpectActsAsACompletedTask(std::make_shared<int>(3));
  // Larger than a handle keeps inline: held in a shared state instead.
  ExpectActsAsACompletedTask(std::array<std::string, 4>{"a", "b", "c", "d"});

  Task<void> done = Engine::CompletedTask();
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_FALSE(done.IsFaulted());
  EXPECT_NO_THROW(done.Result());
  Task<void> after = [](Task<void> ready) -> Task<void> { co_await ready; }(std::move(done));
  EXPECT_TRUE(after.IsCompleted());
  EXPECT_THROW(done.Result(), Engine::NullReferenceError);  // NOLINT: use after move
}

TEST(Task, AMoveOnlyValueOfACompletedTaskIsMovedOutOnceAndTheHandleStaysCompleted) {
  Task<std::unique_ptr<int>> ready = Engine::FromResult(std::make_unique<int>(4));
  Task<int> reader = [](const Task<std::unique_ptr<int>>& t) -> Task<int> {
    std::unique_ptr<int> p = co_await t;  // cannot be copied: moved out even from an lvalue
    co_return *p;
  }(ready);
  EXPECT_EQ(reader.Result(), 4);
  EXPECT_TRUE(ready.IsCompleted());
  EXPECT_FALSE(ready.Result());
}

TEST(Task, CompletedTasksGiveTheCombinatorsTheirValues) {
  std::vector<Task<std::string>> tasks;
  TaskCompletionSource<std::string> later;
  tasks.push_back(Engine::FromResult(std::string("first")));
  tasks.push_back(later.GetTask());
  tasks.push_back(Engine::FromResult(std::string("third")));
  EXPECT_EQ(Engine::WhenAny(tasks).Result(), 0u);
  EXPECT_EQ(tasks[0].Result(), "first");  // WhenAny leaves the value where it was
  Task<std::vector<std::string>> all = Engine::WhenAll(std::move(tasks));
  EXPECT_FALSE(all.IsCompleted());
  later.SetResult("second");
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<std::string>{"first", "second", "third"}));

  std::vector<Task<void>> none;
  none.push_back(Engine::CompletedTask());
  none.push_back(Engine::CompletedTask());
  EXPECT_TRUE(Engine::WhenAll(std::move(none)).IsCompleted());
}

// ---- Combinators ----

TEST(WhenAll, GivesTheValuesInListOrderWhateverTheCompletionOrder) {
  TaskCompletionSource<int> a, b, c;
  std::vector<Task<int>> tasks;
  tasks.push_back(a.GetTask());
  tasks.push_back(b.GetTask());
  tasks.push_back(c.GetTask());
  Task<std::vector<int>> all = Engine::WhenAll(std::move(tasks));
  c.SetResult(3);
  a.SetResult(1);
  EXPECT_FALSE(all.IsCompleted());
  b.SetResult(2);
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  Task<std::vector<int>> none = Engine::WhenAll(std::vector<Task<int>>{});
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_TRUE(none.Result().empty());
}

TEST(WhenAll, FailsWithTheFirstFaultInListOrderAndPrefersFaultsToCancellations) {
  TaskCompletionSource<void> canceled, first, second;
  std::vector<Task<void>> tasks;
  tasks.push_back(canceled.GetTask());
  tasks.push_back(first.GetTask());
  tasks.push_back(second.GetTask());
  Task<void> all = Engine::WhenAll(std::move(tasks));
  second.SetException(std::make_exception_ptr(Engine::TimeoutError("second")));
  canceled.SetCanceled();
  first.SetException(std::make_exception_ptr(Engine::FormatError("first")));
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_THROW(all.Result(), Engine::FormatError);

  TaskCompletionSource<void> onlyCanceled;
  std::vector<Task<void>> more;
  more.push_back(Engine::CompletedTask());
  more.push_back(onlyCanceled.GetTask());
  Task<void> canceledAll = Engine::WhenAll(std::move(more));
  onlyCanceled.SetCanceled();
  EXPECT_TRUE(canceledAll.IsCanceled());
}

TEST(WhenAny, GivesTheIndexOfTheFirstToFinishAndLeavesTheTasksReadable) {
  TaskCompletionSource<std::string> a, b;
  std::vector<Task<std::string>> tasks;
  tasks.push_back(a.GetTask());
  tasks.push_back(b.GetTask());
  Task<std::size_t> any = Engine::WhenAny(tasks);
  EXPECT_FALSE(any.IsCompleted());
  b.SetResult("b");
  a.SetResult("a");
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.Result(), 1u);
  EXPECT_EQ(tasks[1].Result(), "b");

  std::vector<Task<int>> done;
  TaskCompletionSource<int> never;
  done.push_back(never.GetTask());
  done.push_back(Engine::FromResult(5));
  done.push_back(Engine::FromResult(6));
  EXPECT_EQ(Engine::WhenAny(done).Result(), 1u);

  std::vector<Task<int>> empty;
  EXPECT_THROW(Engine::WhenAny(empty).Forget(), Engine::ArgumentError);
}

// ---- Delay and NextFrame ----

TEST(Delay, CompletesWhenTheClockReachesItsDeadline) {
  Dispatcher::AdvanceTo(1.0);
  Task<void> delay = Engine::Delay(0.5);
  Dispatcher::AdvanceTo(1.49);
  EXPECT_FALSE(delay.IsCompleted());
  Dispatcher::AdvanceTo(1.5);
  EXPECT_TRUE(delay.IsCompleted());
  EXPECT_FALSE(delay.IsFaulted());
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  EXPECT_TRUE(Engine::Delay(0).IsCompleted());
}

TEST(Delay, CancellingCompletesItAtTheCancelNotAtTheDeadline) {
  CancellationTokenSource cts;
  std::vector<std::string> trace;
  Task<void> waiter = [](Engine::CancellationToken token,
                         std::vector<std::string>* out) -> Task<void> {
    try {
      co_await Engine::Delay(100, token);
      out->push_back("elapsed");
    } catch (const Engine::OperationCanceledError&) {
      out->push_back("canceled at " + std::to_string(Dispatcher::Now()));
    }
  }(cts.Token(), &trace);
  Dispatcher::AdvanceTo(2);
  cts.Cancel();
  EXPECT_EQ(trace, (std::vector<std::string>{"canceled at " + std::to_string(2.0)}));
  EXPECT_TRUE(waiter.IsCompleted());
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  Dispatcher::AdvanceTo(200);
  EXPECT_EQ(trace.size(), 1u);
}

TEST(Delay, CancelledTokensAndBadDurations) {
  CancellationTokenSource cts;
  cts.Cancel();
  Task<void> canceled = Engine::Delay(1, cts.Token());
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  EXPECT_THROW(Engine::Delay(-1).Forget(), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Engine::Delay(std::nan("")).Forget(), Engine::ArgumentOutOfRangeError);
}

TEST(Delay, CancellationFromAnotherThreadResumesOnTheMainThread) {
  CancellationTokenSource cts;
  Task<std::thread::id> waiter = [](Engine::CancellationToken token) -> Task<std::thread::id> {
    try {
      co_await Engine::Delay(5, token);
    } catch (const Engine::OperationCanceledError&) {
    }
    co_return std::this_thread::get_id();
  }(cts.Token());
  std::thread([cts] { cts.Cancel(); }).join();
  EXPECT_FALSE(waiter.IsCompleted());
  Dispatcher::RunPending();
  ASSERT_TRUE(waiter.IsCompleted());
  EXPECT_EQ(waiter.Result(), std::this_thread::get_id());
}

TEST(NextFrame, CompletesAtTheNextFrameAndAwaitsStartedDuringAFrameWaitForTheOneAfter) {
  std::vector<int> frames;
  int frame = 0;
  Task<void> loop = [](int* current, std::vector<int>* seen) -> Task<void> {
    for (int i = 0; i < 3; ++i) {
      co_await Engine::NextFrame();
      seen->push_back(*current);
    }
  }(&frame, &frames);
  EXPECT_TRUE(frames.empty());
  for (frame = 1; frame <= 3; ++frame) Dispatcher::BeginFrame();
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(loop.IsCompleted());
}

// ---- Awaitables from elsewhere ----

// An awaiter that knows nothing of the engine and resumes its coroutine on its own thread.
struct ResumesOnAWorker {
  std::thread* worker;
  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    *worker = std::thread([handle] { handle.resume(); });
  }
  int await_resume() { return 11; }
};

TEST(Task, AForeignAwaiterResumingOnAnotherThreadStillContinuesOnTheMainThread) {
  std::thread worker;
  Task<std::thread::id> task = [](std::thread* w) -> Task<std::thread::id> {
    int value = co_await ResumesOnAWorker{w};
    EXPECT_EQ(value, 11);
    co_return std::this_thread::get_id();
  }(&worker);
  worker.join();
  EXPECT_FALSE(task.IsCompleted());
  Dispatcher::RunPending();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

}  // namespace

namespace {

// A shared-owned object whose member coroutine outlives the last outside owner.
class KeptAliveOwner : public std::enable_shared_from_this<KeptAliveOwner> {
 public:
  explicit KeptAliveOwner(Engine::TaskCompletionSource<int> source) : source_(std::move(source)) {}
  Engine::Task<int> AddLater(int extra) { co_return (co_await source_.GetTask()) + extra + field_; }
  static inline int destroyed = 0;
  ~KeptAliveOwner() { ++destroyed; }

 private:
  Engine::TaskCompletionSource<int> source_;
  int field_ = 100;
};

TEST(TaskMemberCoroutine, OwnerReleasedMidAwaitStaysReadableUntilTheCoroutineEnds) {
  KeptAliveOwner::destroyed = 0;
  Engine::TaskCompletionSource<int> source;
  auto owner = std::make_shared<KeptAliveOwner>(source);
  auto task = owner->AddLater(2);
  owner.reset();
  EXPECT_EQ(KeptAliveOwner::destroyed, 0);
  source.SetResult(1);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 103);
  EXPECT_EQ(KeptAliveOwner::destroyed, 1);
}

}  // namespace
